#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/PanelBase.h"
#include "game/core/data/ProductInfo.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/scene/Component.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// One day of the attendance calendar: "DAY n", its one or two rewards ("X{0}" with the
/// item's art) and whether it was claimed, is today's, or is still locked.
class AttendItemCol : public Engine::Component {
public:
    enum class AttendState : std::int32_t { Claimed = 0, Opened = 1, Locked = 2 };

    static void Describe(Engine::Fields<AttendItemCol>& fields) {
        fields.Add("lblDay", &AttendItemCol::lblDay);
        fields.Add("sprReward", &AttendItemCol::sprReward);
        fields.Add("lblAmount", &AttendItemCol::lblAmount);
        fields.Add("sprReward2", &AttendItemCol::sprReward2);
        fields.Add("lblAmount2", &AttendItemCol::lblAmount2);
        fields.Add("widClaimed", &AttendItemCol::widClaimed);
        fields.Add("widOpened", &AttendItemCol::widOpened);
        fields.Add("widLocked", &AttendItemCol::widLocked);
    }

    std::vector<Engine::Ref<Engine::UILabel>> lblDay;
    std::vector<Engine::Ref<Engine::UISprite>> sprReward;
    std::vector<Engine::Ref<Engine::UILabel>> lblAmount;
    std::vector<Engine::Ref<Engine::UISprite>> sprReward2;
    std::vector<Engine::Ref<Engine::UILabel>> lblAmount2;
    Engine::Ref<Engine::UIWidget> widClaimed;
    Engine::Ref<Engine::UIWidget> widOpened;
    Engine::Ref<Engine::UIWidget> widLocked;

    /// Draws the day. A second reward's widgets are drawn only when the day has one; else
    /// they stay as the layout has them.
    void Init(std::int32_t day, const std::vector<ChestProduct>& rewards, AttendState state);

    bool WantsUpdates() const override { return false; }
};

/// The seven-day attendance calendar "attend": on the first visit of a day it shows the
/// cycle, queues the day's rewards and offers to double them for a video. Closing it (the
/// close button or the back key) shows the rewards once on "reward_attend"; a completed
/// video queues them a second time and shows them doubled. Either way the calendar closes
/// with the reward panel and applies the reward queue.
///
/// Opener contract: push it at most once a day, when the preference "_VISIT" differs from
/// today's key, with the day that follows the one last granted (the achievement progress
/// "visit_daily"): 1 on the first visit, one more each visit, 1 again after the last day.
class PanelAttend : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelAttend>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelAttend::btnClose);
        fields.Add("btnAd", &PanelAttend::btnAd);
        fields.Add("items", &PanelAttend::items);
        fields.Method("OnClick_Close", &PanelAttend::OnClick_Close);
    }

    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<WidgetProductBuy> btnAd;
    /// One column per day, in day order; at least the number of days of the cycle.
    std::vector<Engine::Ref<AttendItemCol>> items;
    /// Today's rewards.
    std::vector<ChestProduct> rewards;

    /// Grants day `visitCount` (1 to the cycle's length) of today, `today` being the UTC day
    /// key "yyyyMMdd": queues its rewards, draws the days, offers the video, stores the key
    /// under "_VISIT" and the day as the progress "visit_daily".
    void Init(std::int32_t visitCount, const std::string& today);

    /// The free claim: shows the rewards once.
    void OnClick_Close();
    /// After the doubling video: on success the rewards are queued again and shown doubled.
    void OnCompleteBuy(bool success);

    void GoBack() override { OnClick_Close(); }

protected:
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    void OnClickMore();
    void OnPurchasedMore(bool success);
    void ShowRewards(std::int32_t multiply);
    void OnRewardClosed();

    /// The rewards panel was pushed; nothing more is claimed.
    bool claimed = false;
};

}  // namespace Tallyplunk
