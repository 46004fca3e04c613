/*
 * Shifts a widget group away from its screen edge, always measured from the recorded origin, so
 * applying it again doesn't add up. Enabling the component applies it at once if purchases are
 * ready, or starts a routine that retries each frame; disabling stops that wait.
 */
#include "framework/ui/layout/UISpan.h"

#include <cmath>

#include "framework/services/IAPControl.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"
#include "platform/host/Screen.h"
#include "platform/scene/Transform.h"

namespace Korvo {

ENGINE_COMPONENT(UISpan);

UISpan::HasBannerDelegate UISpan::hasBanner = [] { return true; };

void UISpan::RecordOrigin() {
    // NaN marks an origin not taken yet; reading it again after a move would include the old
    // offset.
    if (std::isnan(originY))
        originY = transform().localPosition().y;
}

void UISpan::Awake() {
    RecordOrigin();
}

void UISpan::OnEnable() {
    RecordOrigin();
    Apply();
}

void UISpan::OnDisable() {
    waiting.Stop();
}

void UISpan::CalcOffset() {
    RecordOrigin();
    offsetY = extraSpan;
    const float ratio =
        static_cast<float>(Engine::Screen::height()) / static_cast<float>(Engine::Screen::width());
    // 2340 by 1080 is about 2.17 and counts as tall; exactly 2 doesn't.
    if (ratio > 2.0f)
        offsetY += (type == SpanType::top ? DEVICE_TALL.top : DEVICE_TALL.bottom) + aosWideExtraSpan;
}

void UISpan::Apply(bool banner) {
    enabledBanner = banner;
    CalcOffset();
    if (isBannerLocation && banner)
        offsetY += type == SpanType::top ? AD_BANNER.top : AD_BANNER.bottom;
    // A bottom banner span with `extraSpan` 10 on an ordinary screen moves up by 10 + 144 = 154.
    const float y = type == SpanType::top ? originY - offsetY : originY + offsetY;
    transform().SetLocalPosition({0.0f, y, 0.0f});
}

bool UISpan::ApplyWhenReady() {
    if (!IAPControl::instance().isInitialized)
        return false;
    const bool banner = isBannerLocation && hasBanner && hasBanner();
    Apply(banner);
    return true;
}

void UISpan::Apply() {
    // Ends an earlier wait first, so at most one routine is pending.
    waiting.Stop();
    if (!ApplyWhenReady())
        waiting =
            Engine::Scheduler::Start(WaitForPurchases(Engine::Ref<UISpan>(this)), Engine::Ref<Object>(this));
}

Engine::Routine UISpan::WaitForPurchases(Engine::Ref<UISpan> self) {
    for (;;) {
        co_await Engine::WaitForNextFrame{};
        UISpan* span = self.Get();
        if (span == nullptr || span->ApplyWhenReady())
            co_return;
    }
}

}  // namespace Korvo
