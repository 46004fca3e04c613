#include "framework/services/AdServiceImpl.h"

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/EncryptedPrefs.h"

namespace Korvo {

bool AdServiceImpl::GetGDPRConsent() const {
    return EncryptedPrefs::GetInt(PF_KEY_GDPR_CONSENT, 0) == 1;
}

bool AdServiceImpl::available() const {
    return isInited() && DeviceUtil::CanUseInternet();
}

void AdServiceImpl::SetGDPRConsent(bool confirm) {
    EncryptedPrefs::SetInt(PF_KEY_GDPR_CONSENT, confirm ? 1 : 0);
}

// A back-end takes the handler over to answer later; this base answers at once.
void AdServiceImpl::ShowInterstitial(
    CompleteHandler onComplete,  // NOLINT(performance-unnecessary-value-param)
    int /*timeout*/) {
    onComplete(false);
}

// A back-end takes the handler over to answer later; this base answers at once.
void AdServiceImpl::ShowRewardVideo(
    CompleteHandler onComplete,  // NOLINT(performance-unnecessary-value-param)
    int /*timeout*/) {
    onComplete(false);
}

void AdServiceImpl::FetchAll() {
    FetchInterstitial();
    FetchRewardVideo();
}

}  // namespace Korvo
