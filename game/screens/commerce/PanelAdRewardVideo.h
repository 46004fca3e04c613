#pragma once

#include "game/core/analytics/AnalyticHelper.h"
#include "game/screens/commerce/PanelAdBase.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The panel "ad_video", inside which every rewarded video of the game plays. It reports
/// "AD_CLICK" when it opens and "AD_END" when the video was watched to its end, and hands
/// the opener true in that case only. `btnCancel` lets the player give up waiting: the
/// facade's pending result is dropped and the opener receives false.
class PanelAdRewardVideo : public PanelAdBase {
public:
    static void Describe(Engine::Fields<PanelAdRewardVideo>& fields) {
        PanelAdBase::Describe(fields);
        fields.Add("btnCancel", &PanelAdRewardVideo::btnCancel);
        fields.Method("OnClick_Cancel", &PanelAdRewardVideo::OnClick_Cancel);
    }

    Engine::Ref<Engine::UIButton> btnCancel;

    using PanelAdBase::Init;
    /// The location as the name of the enumeration value.
    void Init(AnalyticHelper::RewardAdLocations location);

    void OnClick_Cancel();

protected:
    void OnStart() override;

private:
    void OnComplete(bool success);
};

}  // namespace Tallyplunk
