#pragma once

#include <cstdint>

#include "framework/services/AdServiceImpl.h"
#include "platform/async/TaskHandle.h"

namespace Korvo {

/// A simulated ad back-end for running without any ad network: it is ready as soon as it
/// is started, every show succeeds half a second of real time later, and the banner honours
/// the first-banner delay. Nothing in the game installs it.
class AdServiceEditor final : public AdServiceImpl {
public:
    ~AdServiceEditor() override;

    bool isInited() const override { return inited; }
    void isInited(bool value) override { inited = value; }
    void Init(const Options& options, bool isPurchasedNoAds, bool checkGDPRConsent) override;
    bool isVisibleBanner() const override { return bannerVisible; }
    /// The banner may show from `duration` seconds after now.
    void SetFirstBannerDelay(int duration) override;
    void ShowBanner(bool forceReload) override;
    void HideBanner(bool forceDestroy) override;
    void ShowInterstitial(CompleteHandler onComplete, int timeout) override;
    void ShowRewardVideo(CompleteHandler onComplete, int timeout) override;
    /// Only stores the flag: a banner already shown stays.
    void SetNoAdsPurchased(bool purchased) override { isPurchasedNoAds = purchased; }
    void OpenTestSuite() override {}

private:
    /// Waits frame by frame until the banner may show, then shows it; ends with its back-end.
    static Engine::Routine LazyShowBanner(Engine::Ref<AdServiceEditor> service);
    bool BannerMayShow() const;
    void StopLazyShowBanner();
    void DelayedSuccess(const CompleteHandler& onComplete);

    bool inited = false;
    Options options;
    bool isPurchasedNoAds = false;
    bool bannerVisible = false;
    std::int32_t bannerAvailableTime = 0;
    Engine::TaskHandle taskLazyShowBanner;
};

}  // namespace Korvo
