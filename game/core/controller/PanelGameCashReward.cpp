// The board's side of the cash-reward feature: the offer a turn earns, the reward for turns
// without a merge, the mark of a paid big number and the daily sign-in. The publisher's
// service may be closed or out of reach; then none of this shows and play goes on as without it.
// The cash-reward panels are pushed with their own backdrop, which keeps the board's buttons
// out of reach while they are open.
#include <algorithm>
#include <string>

#include "framework/foundation/TimeUtil.h"
#include "framework/foundation/TweenUtil.h"
#include "framework/services/AchieveControl.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/board/GameModel.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/Constants.h"
#include "game/core/units/UnitBase.h"
#include "game/screens/collection/PanelAttend.h"

namespace Tallyplunk {

namespace {

// Turns in a row without a merge before the board hands out a level-up-top.
constexpr std::int32_t DROP_ONLY_TURNS = 5;
// The offer waits this long after its turn, so that the merge can be seen before it.
constexpr float OFFER_DELAY = 0.2f;

}  // namespace

void PanelGame::CheckHalvorenReward(bool checkDropOnly) {
    HalvorenSDK& bridge = HalvorenSDK::instance();
    std::string_view event;
    if (ecBlockP > 0) {
        event = HalvorenSDK::EVT_DROP6;
    } else if (ecMergeT > 0) {
        event = HalvorenSDK::EVT_NUMBER4;
    } else if (ecBigNumber > 0) {
        event = HalvorenSDK::EVT_BIGNUMBER;
    } else if (ecCombo >= 3) {
        event = HalvorenSDK::EVT_MERGE3;
    } else if (ecCombo == 2) {
        event = HalvorenSDK::EVT_MERGE2;
    } else if (ecCombo == 1 && bridge.IsFirstMerge() && bridge.HasFreeCount()) {
        bridge.SetFirstMerge();
        event = HalvorenSDK::EVT_MERGE2;
    }
    if (!event.empty())
        OpenHalvorenPanelReward(std::string(event));

    if (!checkDropOnly)
        return;
    if (ecCombo != 0) {
        ecDropOnly = 0;
        return;
    }
    if (ecDropOnly++ != DROP_ONLY_TURNS - 1)
        return;
    ecDropOnly = 0;
    if (bridge.available())
        AddNextUnit(UnitData(UnitType::LevelUpTop, 1, 0, 0));
}

void PanelGame::OpenHalvorenPanelReward(std::string eventName) {
    Engine::Ref<PanelGame> self(this);
    Korvo::TweenUtil::DelayCall(OFFER_DELAY, [self, eventName = std::move(eventName)] {
        if (!self)
            return;
        self->AddPanelQueue([self, eventName]() -> Korvo::UIPanelController* {
            if (!self)
                return nullptr;
            AnalyticHelper::ReportHalvorenAction(AnalyticHelper::HalvorenActions::openReward, eventName,
                                                 std::nullopt);
            HalvorenSDK& bridge = HalvorenSDK::instance();
            if (bridge.available()) {
                bridge.PrepareReward(eventName);
                Korvo::UINavigationController* navigation = self->navigationController();
                if (bridge.rewardCash() > 0 && navigation != nullptr) {
                    if (Korvo::UIPanelController* panel = navigation->PushPanel("halvoren_reward")) {
                        panel->onClose.Add(
                            Engine::EventDelegate::Named(*self.Get(), "OnClosedHalvorenPanelReward", true));
                        return panel;
                    }
                }
            }
            self->OnClosedHalvorenPanelReward(false);
            return nullptr;
        });
    });
}

void PanelGame::OnClosedHalvorenPanelReward(bool success) {
    if (!success || HalvorenSDK::instance().GetEventNameOrigin() != HalvorenSDK::EVT_BIGNUMBER)
        return;
    // The block may have gone back to its pool and come out again as another unit since the
    // offer was raised; only a block still on the board is the one that earned it.
    if (!lastBigNumberUnit || !model ||
        std::find(model->units.begin(), model->units.end(), lastBigNumberUnit) == model->units.end())
        return;
    if (UnitBase* block = UnitBase::From(lastBigNumberUnit))
        block->SetCashReward();
}

void PanelGame::CheckVisit() {
    // Asked in this order on purpose: asking the bridge for the visit counts the day, which
    // must not happen while the player is still in the first stages or the service is away.
    if (needCheckTutorialFirstClear64)
        return;
    HalvorenSDK& bridge = HalvorenSDK::instance();
    if (!bridge.available() || bridge.CheckVisit() <= 0)
        return;
    Engine::Ref<PanelGame> self(this);
    AddPanelQueue([self]() { return self ? self->PushQueuedPanel("halvoren_sign") : nullptr; });
}

Korvo::UIPanelController* PanelGame::PushQueuedPanel(std::string_view id) {
    Korvo::UINavigationController* navigation = navigationController();
    Korvo::UIPanelController* panel = navigation != nullptr ? navigation->PushPanel(id) : nullptr;
    if (panel == nullptr)
        return nullptr;
    Engine::Ref<PanelGame> self(this);
    panel->onClose.Add(Engine::EventDelegate::Lambda(
                           [self] {
                               if (self)
                                   self->CheckPanelQueue();
                           },
                           this, nullptr, true),
                       true);
    return panel;
}

void PanelGame::CheckVisit_() {
    // The attendance calendar, kept for an edition that offers it instead of the sign-in.
    if (needCheckTutorialFirstClear64)
        return;
    const std::string today = Korvo::TimeUtil::GetYYYYMMDD();
    const std::string last = Korvo::EncryptedPrefs::GetString("_VISIT");
    if (!last.empty() && last == today)
        return;
    std::int32_t visitDaily = Korvo::AchieveControl::instance().Get("visit_daily", {}, {}, false) + 1;
    if (visitDaily > Constants::ATTEND_DAYS || visitDaily < 1)
        visitDaily = 1;
    Engine::Ref<PanelGame> self(this);
    AddPanelQueue([self, visitDaily, today]() -> Korvo::UIPanelController* {
        Korvo::UIPanelController* panel = self ? self->PushQueuedPanel("attend") : nullptr;
        if (auto* attend = dynamic_cast<PanelAttend*>(panel))
            attend->Init(visitDaily, today);
        return panel;
    });
}

}  // namespace Tallyplunk
