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

void AdServiceImpl::ShowInterstitial(CompleteHandler onComplete, int /*timeout*/) {
    onComplete(false);
}

void AdServiceImpl::ShowRewardVideo(CompleteHandler onComplete, int /*timeout*/) {
    onComplete(false);
}

void AdServiceImpl::FetchAll() {
    FetchInterstitial();
    FetchRewardVideo();
}

}  // namespace Korvo
