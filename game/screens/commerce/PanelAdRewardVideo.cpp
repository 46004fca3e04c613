/*
 * Plays one rewarded video with two ways out, the facade's answer in OnComplete and the player's
 * press in OnClick_Cancel. Both end in Finish, where the first one decides.
 */
#include "game/screens/commerce/PanelAdRewardVideo.h"

#include "framework/services/AdControl.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelAdRewardVideo);

void PanelAdRewardVideo::Init(AnalyticHelper::RewardAdLocations value) {
    PanelAdBase::Init(AnalyticHelper::Name(value));
}

void PanelAdRewardVideo::OnStart() {
    AnalyticHelper::ReportRewardAdClick(locationText());
    // The button is optional, and is wired before the request so that it already works when the
    // wait begins.
    if (Engine::UIButton* cancel = btnCancel.Get())
        cancel->onClick.Add(this, &PanelAdRewardVideo::OnClick_Cancel);
    Korvo::AdControl::instance().ShowRewardVideo(
        Korvo::AdControl::CompleteHandler::Bind(this, &PanelAdRewardVideo::OnComplete), timeout);
}

void PanelAdRewardVideo::OnComplete(bool success) {
    if (willDispose())
        return;
    // The timeout is asked about only after a failure; a failure without one closes without
    // swapping the widgets.
    if (success)
        AnalyticHelper::ReportRewardAdEnd(locationText());
    else if (Korvo::AdControl::instance().isRequestVideoTimeout())
        ShowFailed();
    Finish(success);
}

void PanelAdRewardVideo::OnClick_Cancel() {
    if (willDispose())
        return;
    Korvo::AdControl::instance().CancelRewardVideo();
    Finish(false);
}

}  // namespace Tallyplunk
