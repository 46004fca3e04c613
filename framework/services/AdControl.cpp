/*
 * Forwards advertising calls to the AdServiceImpl it owns, which exists only after Init. Until
 * then the queries answer false, the commands do nothing and the two show calls report false to
 * their handler. Nothing is queued for later, so settings made before Init do not reach the
 * implementation.
 */
#include "framework/services/AdControl.h"

namespace Korvo {

ENGINE_COMPONENT(AdControl);

bool AdControl::available() const {
    return implementation && implementation->available();
}

bool AdControl::isInited() const {
    return implementation && implementation->isInited();
}

// Null before Init, so callers must test it. The link belongs to the current implementation; after
// another Init, fetch it again.
IRelayLink<bool>* AdControl::onInitialized() const {
    return implementation ? &implementation->onInitialized() : nullptr;
}

bool AdControl::GetGDPRConsent() const {
    return implementation && implementation->GetGDPRConsent();
}

// Consent given before Init is not remembered here and must be given again afterwards.
void AdControl::SetGDPRConsent(bool confirm) {
    if (implementation)
        implementation->SetGDPRConsent(confirm);
}

void AdControl::Init(std::unique_ptr<AdServiceImpl> impl, const Options& options, bool disabledDefaultAd,
                     bool checkGDPRConsent) {
    // The assignment destroys a former implementation before the new one is initialised. A null
    // `impl` brings back the state without one.
    implementation = std::move(impl);
    if (implementation)
        implementation->Init(options, disabledDefaultAd, checkGDPRConsent);
}

void AdControl::Init(const Options& options, bool disabledDefaultAd, bool checkGDPRConsent) {
    // The unique_ptr as first argument selects the other overload, so both forms share one path.
    Init(std::make_unique<AdServiceImpl>(), options, disabledDefaultAd, checkGDPRConsent);
}

bool AdControl::isVisibleBanner() const {
    return implementation && implementation->isVisibleBanner();
}

void AdControl::SetFirstBannerDelay(int duration) {
    if (implementation)
        implementation->SetFirstBannerDelay(duration);
}

void AdControl::ShowBanner(bool forceReload) {
    if (implementation)
        implementation->ShowBanner(forceReload);
}

void AdControl::HideBanner(bool forceDestroy) {
    if (implementation)
        implementation->HideBanner(forceDestroy);
}

// False also without an implementation, so it does not prove that a request is still in time.
bool AdControl::isRequestInterstitialTimeout() const {
    return implementation && implementation->isRequestInterstitialTimeout();
}

bool AdControl::CanShowInterstitial() const {
    return implementation && implementation->CanShowInterstitial();
}

void AdControl::ShowInterstitial(CompleteHandler onComplete, int timeout) {
    if (!implementation) {
        // The handler runs before this call returns, so a caller waiting for the outcome goes on
        // even without an implementation.
        onComplete(false);
        return;
    }
    implementation->ShowInterstitial(std::move(onComplete), timeout);
}

void AdControl::CancelInterstitial() {
    if (implementation)
        implementation->CancelInterstitial();
}

void AdControl::FetchInterstitial() {
    if (implementation)
        implementation->FetchInterstitial();
}

bool AdControl::isRequestVideoTimeout() const {
    return implementation && implementation->isRequestVideoTimeout();
}

bool AdControl::CanShowRewardVideo() const {
    return implementation && implementation->CanShowRewardVideo();
}

void AdControl::ShowRewardVideo(CompleteHandler onComplete, int timeout) {
    if (!implementation) {
        onComplete(false);
        return;
    }
    // Ownership of the handler passes on here; the early return above keeps it from being used on
    // both paths.
    implementation->ShowRewardVideo(std::move(onComplete), timeout);
}

void AdControl::CancelRewardVideo() {
    if (implementation)
        implementation->CancelRewardVideo();
}

void AdControl::FetchRewardVideo() {
    if (implementation)
        implementation->FetchRewardVideo();
}

void AdControl::FetchAll() {
    if (implementation)
        implementation->FetchAll();
}

// Like consent, a purchase reported before Init is dropped, so it must be reported once an
// implementation exists.
void AdControl::SetNoAdsPurchased(bool purchased) {
    if (implementation)
        implementation->SetNoAdsPurchased(purchased);
}

void AdControl::OpenTestSuite() {
    if (implementation)
        implementation->OpenTestSuite();
}

}  // namespace Korvo
