/*
 * Computes a camera's size from the world bounds of a sprite and the screen's aspect. `Awake` and
 * `Start` both check `startMode`, so just one of them runs `DoFit`, which picks the calculation by
 * `fitMode`.
 */
#include "framework/ui/viewport/ViewportSpriteBoundFit.h"

#include "platform/host/Screen.h"

namespace Korvo {

ENGINE_COMPONENT(ViewportSpriteBoundFit);
ENGINE_COMPONENT(ViewportSpriteBoundFitPerspective);

void ViewportSpriteBoundFit::Awake() {
    if (startMode == StartMode::WhenCreated)
        DoFit();
}

void ViewportSpriteBoundFit::Start() {
    if (startMode == StartMode::WhenStarted)
        DoFit();
}

void ViewportSpriteBoundFit::DoFit() {
    switch (fitMode) {
        case FitMode::Vertical:
            DoVerticalFit();
            break;
        case FitMode::Horizontal:
            DoHorizontalFit();
            break;
        case FitMode::Entire:
            DoEntireFit();
            break;
    }
}

float ViewportSpriteBoundFit::ScreenAspect() const {
    return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
}

glm::vec2 ViewportSpriteBoundFit::Bounds() const {
    const Engine::RectF bounds = cameraBoundSprite->WorldBounds();
    return {bounds.w, bounds.h};
}

void ViewportSpriteBoundFit::DoVerticalFit() {
    const glm::vec2 b = Bounds();
    // The size is half the visible height: a sprite 10 wide on a 1000 × 2000 screen needs a height
    // of 20, so the size is 10.
    cam->orthographicSize = b.x * static_cast<float>(Engine::Screen::height()) /
                            static_cast<float>(Engine::Screen::width()) * 0.5f;
}

void ViewportSpriteBoundFit::DoHorizontalFit() {
    cam->orthographicSize = Bounds().y * 0.5f;
}

void ViewportSpriteBoundFit::DoEntireFit() {
    const glm::vec2 b = Bounds();
    const float screen = ScreenAspect();
    const float sprite = b.x / b.y;
    // A screen at least as wide in shape as the sprite is limited by height. Otherwise the size
    // grows: a 12 × 8 sprite (1.5) on a 0.75 screen gives 1.5 / 0.75 × 8 × 0.5 = 8.
    cam->orthographicSize = screen >= sprite ? b.y * 0.5f : sprite / screen * b.y * 0.5f;
}

void ViewportSpriteBoundFitPerspective::DoEntireFit() {
    const glm::vec2 b = Bounds();
    const float screen = ScreenAspect();
    const float sprite = b.x / b.y;
    // The field of view grows in proportion to the height: 2 units at ratio 23.88 give 47.76.
    cam->fieldOfView = screen >= sprite ? b.y * perspectiveRatio : sprite / screen * b.y * perspectiveRatio;
}

}  // namespace Korvo
