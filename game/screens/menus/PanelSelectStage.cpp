/*
 * Lets the player start from the beginning or pay to start at a skip point, and leads both choices
 * to the game scene. Waking fills in the goal pictures and texts; starting binds the buttons and
 * compares the last cleared goal with the goals of points 2 and 3. A purchase button gets two
 * callbacks, one that reports the click and one that receives the payment result. Only a
 * successful result reaches StartAt, which stores the paid skip before it sets the mode and
 * changes the scene.
 */
#include "game/screens/menus/PanelSelectStage.h"

#include <optional>
#include <string>
#include <vector>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"
#include "game/core/data/ProductInfo.h"
#include "game/core/startup/Game.h"
#include "game/core/units/UnitLabels.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/device/Log.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelSelectStage);

namespace {

// Bounds the loop over the goals in OnAwake, whose two local arrays must hold this many entries.
constexpr std::int32_t SKIP_POINTS = 3;

void Report(std::string_view button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::TITLE_ACTION, button);
}

// The goal level of a skip point counted from 1; nullopt when the tuning lacks it.
std::optional<std::int32_t> SkipGoal(std::int32_t point) {
    const std::vector<std::int32_t>& goals = GameSettings::instance().skippedGoals();
    // Points count from 1 while the vector counts from 0: with three goals, point 3 reads index 2
    // and point 4 gives nullopt.
    if (point < 1 || point > static_cast<std::int32_t>(goals.size()))
        return std::nullopt;
    return goals[static_cast<std::size_t>(point - 1)];
}

// The price names run one behind the points: point 2 costs `priceStageSkip1` and point 3 costs
// `priceStageSkip2`, because point 1 is paid for with an ad. Any value other than 1 or 2 is
// treated as point 3, so callers must pass 1 to 3.
ProductInfo SkipProduct(std::int32_t point) {
    const GameSettings& settings = GameSettings::instance();
    switch (point) {
        case 1:
            return ProductInfo(ProductItemType::stage, 1, 1, Money::DEFAULT_PRICE_AD);
        case 2:
            return ProductInfo(ProductItemType::stage, 2, 1,
                               Money{MoneyType::coin, settings.priceStageSkip1()});
        default:
            return ProductInfo(ProductItemType::stage, 3, 1,
                               Money{MoneyType::coin, settings.priceStageSkip2()});
    }
}

void ShowGoal(Engine::UISprite* picture, Engine::UILabel* text, std::int32_t goal) {
    if (picture != nullptr)
        picture->SetSpriteName(UnitLabels::GetUnitSprite(goal));
    if (text != nullptr)
        text->SetText(UnitLabels::ConvertLevelToLabel(goal));
}

}  // namespace

void PanelSelectStage::OnAwake() {
    // A short list is only logged. The loop below then skips the points without a goal, which keep
    // whatever picture and text the layout gave them.
    if (GameSettings::instance().skippedGoals().size() < SKIP_POINTS)
        Engine::Log::Error("[KORVO::PanelSelectStage] OnAwake:: skippedGoals holds fewer than three goals");
    const Engine::Ref<Engine::UISprite> pictures[] = {texGoal1, texGoal2, texGoal3};
    const Engine::Ref<Engine::UILabel> texts[] = {lblGoal1, lblGoal2, lblGoal3};
    for (std::int32_t point = 1; point <= SKIP_POINTS; ++point)
        if (std::optional<std::int32_t> goal = SkipGoal(point))
            ShowGoal(pictures[point - 1].Get(), texts[point - 1].Get(), *goal);
}

void PanelSelectStage::OnStart() {
    btnClose->onClick.Add(this, &PanelSelectStage::OnClick_Close);
    btnPlay->onClick.Add(this, &PanelSelectStage::OnClick_Play);
    // Read once and passed to both coin points, so they are judged against the same progress.
    const std::int32_t lastCleared = GameData::instance().GetLastClearedGoal();
    // Point 1 is set up without looking at its goal, so neither progress nor a missing goal locks
    // it.
    btnAd_BuyStage1->Init(SkipProduct(1), AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::stage),
                          WidgetProductBuy::Action::Bind(this, &PanelSelectStage::OnClick_BuyStage1), {},
                          WidgetProductBuy::ResultAction::Bind(this, &PanelSelectStage::OnCompleteBuyStage1));
    OfferCoinPoint(2, lastCleared, widLockedBuyStage2.Get(), btnCoin_BuyStage2.Get());
    OfferCoinPoint(3, lastCleared, widLockedBuyStage3.Get(), btnCoin_BuyStage3.Get());
}

void PanelSelectStage::OfferCoinPoint(std::int32_t point, std::int32_t lastCleared, Engine::Entity* cover,
                                      WidgetProductBuy* button) {
    // Reaching the goal exactly is enough: with a goal of 9, a last cleared goal of 8 leaves the
    // point locked, while 9 or more opens it.
    const std::optional<std::int32_t> goal = SkipGoal(point);
    // A point whose goal the tuning lacks stays locked rather than selling a stage nobody defined.
    const bool locked = !goal || lastCleared < *goal;
    if (cover != nullptr)
        cover->SetActive(locked);
    if (button == nullptr)
        return;
    button->entity().SetActive(!locked);
    // A locked button is hidden and never gets its Init call, so it has no product or callbacks
    // from here.
    if (locked)
        return;
    // The result callback carries only success or failure, not the point, so each point needs its
    // own pair of methods. As in SkipProduct, anything but 2 falls to point 3.
    const auto click =
        point == 2 ? &PanelSelectStage::OnClick_BuyStage2 : &PanelSelectStage::OnClick_BuyStage3;
    const auto complete =
        point == 2 ? &PanelSelectStage::OnCompleteBuyStage2 : &PanelSelectStage::OnCompleteBuyStage3;
    button->Init(SkipProduct(point), "", WidgetProductBuy::Action::Bind(this, click), {},
                 WidgetProductBuy::ResultAction::Bind(this, complete));
}

void PanelSelectStage::OnClick_Close() {
    Report("cancel_select");
    Close(false);
}

void PanelSelectStage::OnClick_Play() {
    Report("start");
    // The -1 takes the place where StartAt passes a skip point, so this game begins without one.
    Game::SetMode(GameMode::Default, -1, true);
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->ChangeScene("Game", false);
}

// Only reports the click; the payment belongs to the widget, and the game starts from the matching
// completion method.
void PanelSelectStage::OnClick_BuyStage1() {
    Report("click_l1");
}

void PanelSelectStage::OnClick_BuyStage2() {
    Report("click_l2");
}

void PanelSelectStage::OnClick_BuyStage3() {
    Report("click_l3");
}

void PanelSelectStage::OnCompleteBuyStage1(bool success) {
    if (!success)
        return;
    Report("start_l1");
    StartAt(1);
}

void PanelSelectStage::OnCompleteBuyStage2(bool success) {
    if (!success)
        return;
    Report("start_l2");
    StartAt(2);
}

void PanelSelectStage::OnCompleteBuyStage3(bool success) {
    if (!success)
        return;
    Report("start_l3");
    StartAt(3);
}

// Reached only after a successful payment, with the point fixed by the completion method that
// calls it. The skip is stored even when there is no navigation controller to change the scene.
void PanelSelectStage::StartAt(std::int32_t point) {
    // Stored in the frame of the payment: a kill before the skipped stage is made keeps it.
    GameData::instance().SetPaidStageSkip(point);
    Game::SetMode(GameMode::Default, point, true);
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->ChangeScene("Game", false);
}

}  // namespace Tallyplunk
