#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/data/GameData.h"
#include "game/core/startup/G.h"
#include "game/core/startup/Game.h"
#include "game/screens/commerce/NoAdsPurchase.h"
#include "game/screens/commerce/PanelAdRewardVideo.h"
#include "game/screens/commerce/PanelRewardAttend.h"
#include "game/screens/commerce/PanelRewardChestMore.h"
#include "game/screens/commerce/PanelRewardCoin.h"
#include "game/screens/commerce/VPanelRewardChest.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/scene/Entity.h"
#include "tests/play/PlaySession.h"

namespace Tallyplunk {

/// An opener of popups that return a bool: it records each answer it is handed.
class CommerceResultRecorder : public Engine::Component {
public:
    static void Describe(Engine::Fields<CommerceResultRecorder>& fields) {
        fields.Method("OnResult", &CommerceResultRecorder::OnResult);
    }
    void OnResult(bool value) {
        results.push_back(value);
        adScreenAtResult = G::isOpenedAds;
    }
    bool WantsUpdates() const override { return false; }

    std::vector<bool> results;
    bool adScreenAtResult = true;
};

ENGINE_COMPONENT(CommerceResultRecorder);

namespace {

using Json = nlohmann::ordered_json;

/// The whole game on the headless host at the title, where the shop's panels are opened the
/// way their screens open them.
class CommercePlay : public Play::PlaySession {
protected:
    CommercePlay() { publisher = "open"; }
    void SetUp() override { Start("complete"); }
    /// A new run over a fresh folder, at the title, with how ads end and no events yet.
    void Start(const std::string& adsEnding) {
        Close();
        ads = adsEnding;
        Open();
        Run("settle");
        Run("state");
        events.clear();
    }
    /// The button can be tapped now: listed, with the input blocker off.
    bool Reachable(const std::string& button) {
        const Json state = Run("state");
        return !state["blocker"].get<bool>() && Has(state["buttons"], button);
    }
    static Korvo::UINavigationController& Navigation() { return *Korvo::UINavigationController::instance(); }
    static bool TopIs(const std::string& id) { return Navigation().topPanelType() == id; }
    CommerceResultRecorder& Recorder() {
        return Engine::Entity::Create("Recorder").AddComponent<CommerceResultRecorder>();
    }
    /// The analytics events since the last look, as "NAME name/button" texts.
    std::vector<std::string> Events() {
        Run("state");
        std::vector<std::string> out;
        for (const Json& event : events) {
            std::string text = event[0].get<std::string>();
            for (const auto& [key, value] : event[1].items())
                if (key == "name" || key == "button")
                    text += " " + value.get<std::string>();
            out.push_back(text);
        }
        events.clear();
        return out;
    }
};

TEST_F(CommercePlay, AdPanelsHandTheOutcomeToTheOpenerAfterTheyHaveClosed) {
    const struct {
        const char* ads;
        const char* panel;
        bool result;
        std::vector<std::string> events;
    } cases[] = {
        {"complete", "ad_video", true, {"AD_CLICK revive_ad", "AD_END revive_ad"}},
        {"no-fill", "ad_video", false, {"AD_CLICK revive_ad"}},
        {"early-close", "ad_video", false, {"AD_CLICK revive_ad"}},
        {"complete", "ad_interstitial", true, {"VIDEO_SHOW revive_ad"}},
        {"no-fill", "ad_interstitial", false, {"VIDEO_SHOW revive_ad"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.ads);
        Start(c.ads);
        CommerceResultRecorder& recorder = Recorder();
        Korvo::UIPanelController* panel = Navigation().PushPanel(c.panel);
        ASSERT_NE(panel, nullptr);
        panel->onClose.Add(Engine::EventDelegate::Named(recorder, "OnResult", true));
        dynamic_cast<PanelAdBase&>(*panel).Init(std::string("revive_ad"));
        EXPECT_TRUE(G::isOpenedAds);
        ASSERT_TRUE(StepUntil([&] { return !recorder.results.empty(); }));
        EXPECT_EQ(recorder.results, std::vector<bool>{c.result});
        EXPECT_FALSE(recorder.adScreenAtResult) << "the flag is cleared before the opener hears";
        EXPECT_FALSE(G::isOpenedAds);
        EXPECT_FALSE(Navigation().GetPanel(c.panel));
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(Run("state")["errors"], Json::array());
    }
}

TEST_F(CommercePlay, CancellingAVideoHandsFalseAndALateEndChangesNothing) {
    CommerceResultRecorder& recorder = Recorder();
    Korvo::UIPanelController* panel = Navigation().PushPanel("ad_video");
    panel->onClose.Add(Engine::EventDelegate::Named(recorder, "OnResult", true));
    dynamic_cast<PanelAdRewardVideo&>(*panel).Init(AnalyticHelper::RewardAdLocations::shop);
    ASSERT_TRUE(StepUntil([&] { return panel->IsStarted() && panel->takesInput(); }));
    Run("step 30");
    // The ad's own card covers the screen once it shows; the cancel is the tap's handler.
    dynamic_cast<PanelAdRewardVideo&>(*panel).OnClick_Cancel();
    Run("step 600");
    EXPECT_EQ(recorder.results, std::vector<bool>{false});
    EXPECT_EQ(Events(), std::vector<std::string>{"AD_CLICK shop"});
    EXPECT_FALSE(G::isOpenedAds);
}

TEST_F(CommercePlay, NoAdsPurchaseEndsOnTheStoresFailureNotice) {
    std::vector<bool> outcome;
    NoAdsPurchase::Run(&Navigation(), NoAdsPurchase::Done::Lambda([&](bool ok) { outcome.push_back(ok); }));
    Run("step 30");
    Json state = Run("state");
    EXPECT_EQ(outcome, std::vector<bool>{false});
    EXPECT_EQ(state["panels"], Json::parse(R"(["STATIC", "store_loading"])"));
    EXPECT_FALSE(state["blocker"].get<bool>());
    EXPECT_TRUE(Has(state["texts"], "No store is connected, so nothing was bought."));
    EXPECT_FALSE(Has(state["texts"], "Connecting to the store…"));
    EXPECT_TRUE(G::isOpenedAds) << "a store screen is open";
    Run("back");
    Run("step 30");
    EXPECT_TRUE(TopIs("store_loading")) << "the back key does not leave the store's notice";
    Run("press btnClose");
    Run("step 30");
    EXPECT_EQ(Run("state")["panels"], Json::parse(R"(["STATIC"])"));
    EXPECT_FALSE(G::isOpenedAds);
    EXPECT_FALSE(GameData::instance().IsPurchasedNoAds());
}

TEST_F(CommercePlay, ChestsBurstCoinsAfterOpeningAndCloseOnlyWhenReady) {
    const struct {
        ProductItemType type;
        std::int32_t amount;
        std::int32_t coinsAfter;
        std::int32_t bombsAfter;
    } cases[] = {{ProductItemType::coin, 50, 150, 1}, {ProductItemType::bomb, 2, 100, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ProductItemTypeName(c.type));
        Start("complete");
        GameData& data = GameData::instance();
        data.IncrCoin(100 - data.GetCoin());
        const std::int32_t bombs = Run("state")["bombs"].get<int>();
        // The board queues the chest's reward before it opens the panel.
        data.IncrItem(c.type, c.amount, true);
        auto* chest = dynamic_cast<VPanelRewardChest*>(Navigation().PushPanel("reward_chest"));
        ASSERT_NE(chest, nullptr);
        chest->Init(ChestProduct{c.type, c.amount});
        Run("step 10");
        EXPECT_TRUE(Has(Run("state")["texts"], "100")) << "the counter starts at the old balance";
        Run("back");
        Run("step 5");
        EXPECT_TRUE(TopIs("reward_chest")) << "the back key waits for the chest";
        ASSERT_TRUE(StepUntil([&] { return chest->isReady && !chest->coinBurstEnabled; }));
        Json state = Run("state");
        EXPECT_FALSE(state["blocker"].get<bool>());
        EXPECT_TRUE(Has(state["texts"], std::to_string(c.coinsAfter)));
        EXPECT_TRUE(Has(state["texts"], "+" + std::to_string(c.amount)));
        EXPECT_TRUE(Has(state["buttons"], "btnAd"));
        Run("back");
        Run("step 40");
        state = Run("state");
        EXPECT_EQ(state["panels"], Json::parse(R"(["STATIC"])"));
        EXPECT_EQ(state["coins"], c.coinsAfter);
        EXPECT_EQ(state["bombs"].get<int>() - bombs, c.bombsAfter - 1);
        EXPECT_EQ(Events(), std::vector<std::string>{"CHEST_GET close"});
        EXPECT_EQ(state["errors"], Json::array());
    }
}

TEST_F(CommercePlay, TheExtraOfAChestIsWonByAVideoAndClosesTheChest) {
    GameData& data = GameData::instance();
    data.IncrItemBomb(1, true);
    auto* chest = dynamic_cast<VPanelRewardChest*>(Navigation().PushPanel("reward_chest"));
    chest->Init(ChestProduct{ProductItemType::bomb, 1});
    ASSERT_TRUE(StepUntil([&] { return chest->isReady; }));
    const ProductInfo extra = chest->btnAd->product();
    const Json before = Run("state");
    Run("press btnAd");
    ASSERT_TRUE(StepUntil([] { return TopIs("reward_chest_more"); }, 30.0f));
    auto* more = dynamic_cast<PanelRewardChestMore*>(Navigation().topPanel());
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(StepUntil([&] { return more->isReady && !more->coinBurstEnabled; }));
    Run("press btnClose");
    Run("step 60");
    const Json after = Run("state");
    EXPECT_EQ(after["panels"], Json::parse(R"(["STATIC"])")) << "the chest closes with its extra";
    EXPECT_TRUE(Game::passInterstitial);
    const char* counter = extra.type == ProductItemType::coin   ? "coins"
                          : extra.type == ProductItemType::bomb ? "bombs"
                                                                : "shuffles";
    const int bombGain = extra.type == ProductItemType::bomb ? extra.amount + 1 : 1;
    EXPECT_EQ(after["bombs"].get<int>() - before["bombs"].get<int>(), bombGain)
        << "the chest's bomb and any extra";
    if (extra.type != ProductItemType::bomb) {
        EXPECT_EQ(after[counter].get<int>() - before[counter].get<int>(), extra.amount);
    }
    EXPECT_EQ(data.GetInterstitialCount(), 0);
    const std::vector<std::string> events = Events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
              (std::vector<std::string>{"CHEST_GET more", "AD_CLICK chest", "AD_END chest"}));
    EXPECT_EQ(after["errors"], Json::array());
}

TEST_F(CommercePlay, CoinRewardsCountIntoTheCounterBehindTheBlocker) {
    GameData& data = GameData::instance();
    data.IncrCoin(250 - data.GetCoin());
    auto* reward = dynamic_cast<PanelRewardCoin*>(Navigation().PushPanel("reward_coin"));
    reward->Init(ProductInfo(ProductItemType::coin, 0, 30, Money::NOT_AVAILABLE));
    ASSERT_TRUE(StepUntil([&] { return reward->widCoinBurst->isPlaying(); }));
    Json during = Run("state");
    EXPECT_TRUE(during["blocker"].get<bool>());
    EXPECT_EQ(during["coins"], 280) << "the queue is applied as the burst starts";
    ASSERT_TRUE(StepUntil([&] { return !reward->coinBurstEnabled; }));
    Json after = Run("state");
    EXPECT_FALSE(after["blocker"].get<bool>());
    EXPECT_TRUE(Has(after["texts"], "280"));
    EXPECT_TRUE(Has(after["buttons"], "btnClose"));
    Run("press btnClose");
    Run("step 40");
    EXPECT_EQ(Run("state")["panels"], Json::parse(R"(["STATIC"])"));
    EXPECT_EQ(data.GetCoin(), 280);
}

TEST_F(CommercePlay, AttendanceRewardsAreShownMultipliedAndBurstTheirCoins) {
    GameData& data = GameData::instance();
    data.IncrCoin(10 - data.GetCoin());
    // The calendar queues the day's rewards before it opens the panel.
    data.IncrCoin(40, true);
    data.IncrItemBomb(2, true);
    auto* reward = dynamic_cast<PanelRewardAttend*>(Navigation().PushPanel("reward_attend"));
    reward->Init({ChestProduct{ProductItemType::coin, 20}, ChestProduct{ProductItemType::bomb, 1}}, 2);
    EXPECT_EQ(reward->coinIncrAmount, 40);
    ASSERT_TRUE(StepUntil([&] { return !reward->coinBurstEnabled && reward->widButtons->activeSelf(); }));
    Json state = Run("state");
    EXPECT_TRUE(Has(state["texts"], "+40"));
    EXPECT_TRUE(Has(state["texts"], "+2"));
    EXPECT_TRUE(Has(state["texts"], "50"));
    EXPECT_EQ(state["coins"], 50);
}

TEST_F(CommercePlay, PurchaseButtonWaitsForItsPanelsBeforeItCompletes) {
    const struct {
        const char* name;
        std::int32_t balance;
        const char* confirm;
        const char* panel;
        std::vector<std::string> calls;
        std::int32_t balanceAfter;
    } cases[] = {
        {"short of coins: the not-enough panel", 40, "", "need_coin", {"click", "incomplete"}, 40},
        {"paid: the completion panel", 100, "", "reward_coin", {"click", "purchased", "complete"}, 60},
        // Any panel that closes without writing a yes stands for a refused confirmation.
        {"a confirmation closed without a yes",
         100,
         "product_restored",
         "product_restored",
         {"click", "incomplete"},
         100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start("complete");
        GameData& data = GameData::instance();
        data.IncrCoin(c.balance - data.GetCoin());
        std::vector<std::string> calls;
        Engine::Entity& entity = Engine::Entity::Create("Buy");
        auto& widget = entity.AddComponent<WidgetProductBuyMoney>();
        widget.notEnoughPanelType = "need_coin";
        widget.confirmPanelType = c.confirm;
        widget.completeFeedbackPanelType = "reward_coin";
        widget.Init(ProductInfo(ProductItemType::coin, 0, 20, Money{MoneyType::coin, 60}), "",
                    WidgetProductBuy::Action::Lambda([&] { calls.emplace_back("click"); }),
                    WidgetProductBuy::ResultAction::Lambda(
                        [&](bool ok) { calls.emplace_back(ok ? "purchased" : "-"); }),
                    WidgetProductBuy::ResultAction::Lambda(
                        [&](bool ok) { calls.emplace_back(ok ? "complete" : "incomplete"); }));
        widget.Click();
        widget.Click();
        ASSERT_TRUE(StepUntil([&] { return TopIs(c.panel) && Reachable("btnClose"); }));
        EXPECT_TRUE(widget.isWaitingBuy()) << "no completion while the panel is open";
        Run("press btnClose");
        Run("step 60");
        EXPECT_EQ(calls, c.calls) << "one purchase for two clicks";
        EXPECT_FALSE(widget.isWaitingBuy());
        EXPECT_EQ(data.GetCoin(), c.balanceAfter) << "the completion panel credits the 20 coins";
    }
}

}  // namespace
}  // namespace Tallyplunk
