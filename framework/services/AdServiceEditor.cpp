/*
 * Simulates the ad back-end with flags and timers, so no ad network is involved. Init stores its
 * arguments and makes the object ready at once. A banner request either sets the visible flag or
 * starts one waiting routine, which comes back through ShowBanner when the first-banner delay has
 * passed. Hiding the banner or destroying the object stops that routine.
 */
#include "framework/services/AdServiceEditor.h"

#include "framework/foundation/TaskUtil.h"
#include "framework/foundation/TimeUtil.h"
#include "platform/async/Waits.h"

namespace Korvo {
// Looks the handle up again on each pass, because the back-end may be gone after a frame's wait.
// The time is also read afresh, so a delay changed meanwhile still counts.
Engine::Routine AdServiceEditor::LazyShowBanner(Engine::Ref<AdServiceEditor> service) {
    for (;;) {
        AdServiceEditor* self = service.Get();
        if (self == nullptr)
            co_return;
        if (self->bannerAvailableTime == 0 || TimeUtil::GetTimeStamp() >= self->bannerAvailableTime) {
            // This call stops the running routine through StopLazyShowBanner, so nothing after it
            // may use self.
            self->ShowBanner(true);
            co_return;
        }
        co_await Engine::WaitForNextFrame();
    }
}

AdServiceEditor::~AdServiceEditor() {
    StopLazyShowBanner();
}

void AdServiceEditor::Init(const Options& givenOptions, bool purchasedNoAds, bool /*checkGDPRConsent*/) {
    options = givenOptions;
    isPurchasedNoAds = purchasedNoAds;
    inited = true;
}

void AdServiceEditor::SetFirstBannerDelay(int duration) {
    // With a time stamp of 1000 and a duration of 30, the banner may show from 1030 on.
    bannerAvailableTime = TimeUtil::GetTimeStamp() + duration;
}

bool AdServiceEditor::BannerMayShow() const {
    return bannerAvailableTime <= 0 || TimeUtil::GetTimeStamp() >= bannerAvailableTime;
}

void AdServiceEditor::ShowBanner(bool forceReload) {
    if (!inited || isPurchasedNoAds)
        return;
    if (forceReload)
        bannerVisible = false;
    if (BannerMayShow()) {
        StopLazyShowBanner();
        bannerVisible = true;
        return;
    }
    // A request made while one is already waiting starts no second routine.
    if (!taskLazyShowBanner.Running())
        taskLazyShowBanner = Engine::TaskHandle::Start(LazyShowBanner(Engine::Ref<AdServiceEditor>(this)));
}

void AdServiceEditor::HideBanner(bool /*forceDestroy*/) {
    StopLazyShowBanner();
    bannerVisible = false;
}

void AdServiceEditor::StopLazyShowBanner() {
    // Dropping the handle first: stopping may end the routine that is calling in right now.
    Engine::TaskHandle running = taskLazyShowBanner;
    taskLazyShowBanner = Engine::TaskHandle();
    running.Stop();
}

void AdServiceEditor::DelayedSuccess(const CompleteHandler& onComplete) {
    if (!inited)
        return;
    // The lambda holds its own copy of the handler and nothing of this object.
    TaskUtil::DelayCall(0.5f, Engine::Delegate<void()>::Lambda([onComplete] { onComplete(true); }), true);
}

void AdServiceEditor::ShowInterstitial(CompleteHandler onComplete, int /*timeout*/) {
    DelayedSuccess(onComplete);
}

void AdServiceEditor::ShowRewardVideo(CompleteHandler onComplete, int /*timeout*/) {
    DelayedSuccess(onComplete);
}

}  // namespace Korvo
