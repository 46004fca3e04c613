/*
 * Scales the UI tree so that its active height in design units spans worldHeight, and keeps the
 * shared list of enabled roots. ScreenAspect feeds ActiveHeightFor, which sets both the scale and
 * LocalRect, so the two agree. The scale is refreshed on enable and in each LateUpdate, which
 * picks up a changed output size.
 */
#include "platform/widgets/core/UIRoot.h"

#include <algorithm>

#include "platform/render/scene/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/core/UIState.h"

namespace Engine {

ENGINE_COMPONENT_ORDERED(UIRoot, -50);

namespace {

std::vector<UIRoot*>& Roots() {
    return UIState::Get().roots;
}

}  // namespace

const std::vector<UIRoot*>& UIRoot::list() {
    return Roots();
}

float UIRoot::ScreenAspect() {
    const glm::ivec2 size = Camera::OutputSize();
    // Without a usable output size, a portrait aspect of 0.5625 stands in.
    if (size.x <= 0 || size.y <= 0)
        return 1080.0f / 1920.0f;
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

float UIRoot::ActiveHeightFor(float aspect) const {
    if (!(aspect > 0.0f))
        return manualHeight;
    const float widthFit = manualWidth / aspect;
    // The larger height fits both ways: with 1080 by 1920 and aspect 0.5, widthFit is 2160, which
    // leaves exactly 1080 units across.
    if (fitWidth && fitHeight)
        return std::max(manualHeight, widthFit);
    if (fitWidth)
        return widthFit;
    return manualHeight;
}

float UIRoot::activeHeight() const {
    return ActiveHeightFor(ScreenAspect());
}

RectF UIRoot::LocalRect() const {
    const float aspect = ScreenAspect();
    const float h = ActiveHeightFor(aspect);
    const float w = h * aspect;
    return {-w * 0.5f, -h * 0.5f, w, h};
}

void UIRoot::UpdateScale() {
    const float h = activeHeight();
    if (!(h > 0.0f))
        return;
    const float s = worldHeight / h;
    if (transform().localScale() != glm::vec3(s, s, s))
        transform().SetLocalScale({s, s, s});
}

void UIRoot::OnEnable() {
    auto& roots = Roots();
    if (std::find(roots.begin(), roots.end(), this) == roots.end())
        roots.push_back(this);
    // Comes before the base call, which may place anchors using this scale.
    UpdateScale();
    UIRect::OnEnable();
}

void UIRoot::OnDisable() {
    auto& roots = Roots();
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    UIRect::OnDisable();
}

void UIRoot::LateUpdate() {
    UpdateScale();
    UIRect::LateUpdate();
}

}  // namespace Engine
