/*
 * Measures the active scene's buttons in output pixels and turns poor placement or size into lines
 * of text. Each button passes a chain of filters first: enabled, visible, seen by a camera,
 * reached by a raycast and not a full-screen backdrop. Only then is its rectangle compared with
 * the screen edges, the banner strip and the least touch height. Pixel y grows downwards
 * throughout.
 */
#include "tools/gallery/LayoutNotes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/UICamera.h"

namespace Tools {
namespace {

struct PixelRect {
    float left, top, right, bottom;
};

// Gives the upright box around the widget's projected corners, or nothing when no camera is found
// for its layer.
std::optional<PixelRect> ScreenRect(const Engine::UIWidget& widget) {
    Engine::Camera* camera = Engine::UICamera::FindCameraForLayer(widget.entity().layer);
    if (camera == nullptr)
        return std::nullopt;
    // Starts inside out, so the first corner replaces all four sides.
    PixelRect rect{1e9f, 1e9f, -1e9f, -1e9f};
    for (const glm::vec3& corner : widget.WorldCorners()) {
        const glm::vec2 pixel = camera->WorldToScreenPoint({corner.x, corner.y});
        rect.left = std::min(rect.left, pixel.x);
        rect.right = std::max(rect.right, pixel.x);
        rect.top = std::min(rect.top, pixel.y);
        rect.bottom = std::max(rect.bottom, pixel.y);
    }
    return rect;
}

// Climbs from the hit entity to the root, so a hit on a child of the button counts as a hit on the
// button. A null hit gives false.
bool IsWithin(const Engine::Entity* hit, const Engine::Entity& button) {
    for (const Engine::Entity* at = hit; at != nullptr; at = at->parent())
        if (at == &button)
            return true;
    return false;
}

// Whether a touch at the middle of the part of the button on the screen reaches it.
bool Reachable(const Engine::UIButton& button, const PixelRect& rect) {
    const glm::vec2 middle{(std::max(rect.left, 0.0f) + rect.right) * 0.5f,
                           (std::max(rect.top, 0.0f) + rect.bottom) * 0.5f};
    const Engine::UIWidget* hit = Engine::UICamera::Raycast(middle);
    return hit != nullptr && IsWithin(&hit->entity(), button.entity());
}

}  // namespace

std::vector<std::string> LayoutNotes::Run(int width, int height) {
    std::vector<std::string> notes;
    // The UI is laid out on 1920 design units of height, more where 1080 must fit across.
    const float designHeight =
        std::max(1920.0f, 1080.0f * static_cast<float>(height) / static_cast<float>(width));
    // At 540 x 960 the design height is 1920, so a unit is 0.5 pixels; at 1080 x 2400 it grows to
    // 2400 and a unit is one pixel.
    const float pixelsPerUnit = static_cast<float>(height) / designHeight;
    // At 540 x 960 the strip is 72 pixels high and starts at y 888.
    const float bannerTop = static_cast<float>(height) - static_cast<float>(width) * bannerShare;
    for (Engine::UIButton* button : Engine::SceneManager::Active().FindObjectsOfType<Engine::UIButton>()) {
        if (!button->IsActiveAndEnabled() || !button->isEnabled())
            continue;
        const auto* widget = button->entity().GetComponent<Engine::UIWidget>();
        if (widget == nullptr || widget->finalAlpha() <= 0.0f)
            continue;
        const auto rect = ScreenRect(*widget);
        if (!rect)
            continue;
        // A button a touch cannot reach (scrolled out of its list, under another panel) is
        // not the player's to stumble on.
        if (!Reachable(*button, *rect))
            continue;
        // A backdrop that closes its panel covers the screen and more on purpose.
        if (rect->left <= 0.0f && rect->top <= 0.0f && rect->right >= static_cast<float>(width) &&
            rect->bottom >= static_cast<float>(height))
            continue;
        const std::string name = button->entity().Path();
        constexpr float slack = 1.0f;
        // Leaving the screen takes precedence over reaching into the banner, so a button gets at
        // most one of these two notes. The height test below is separate and can add a second.
        if (rect->left < -slack || rect->top < -slack || rect->right > static_cast<float>(width) + slack ||
            rect->bottom > static_cast<float>(height) + slack)
            notes.push_back(fmt::format("button {}: lies partly off the screen", name));
        else if (rect->bottom > bannerTop + slack)
            notes.push_back(
                fmt::format("button {}: reaches {:.0f} px into the banner", name, rect->bottom - bannerTop));
        const float units = (rect->bottom - rect->top) / pixelsPerUnit;
        // The half unit matches the rounding in the message: 109.5 units passes, while 109.4 is
        // noted and printed as 109, so no note shows the required 110.
        if (units + 0.5f < touchHeight)
            notes.push_back(fmt::format("button {}: is {:.0f} units high", name, units));
    }
    return notes;
}

}  // namespace Tools
