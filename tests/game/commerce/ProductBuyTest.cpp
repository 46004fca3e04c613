/*
 * Exercises the purchase widgets and their helpers on entities assembled by hand, one small scene
 * per case. The fixture wires a widget to its button, its two state children and three callbacks,
 * and the callbacks append words to one shared list, so a test can compare both the outcome and
 * the order of the steps. Coin, video, store and label variants go through the same factory. The
 * last two tests build their own entities and need the components configured before the entity
 * first wakes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/BindEntityToggle.h"
#include "framework/services/IAPControl.h"
#include "game/core/data/GameData.h"
#include "game/screens/commerce/ButtonNoAds.h"
#include "game/screens/commerce/ToggleActive_IAP.h"
#include "game/screens/commerce/WidgetProductBuy.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/tween/UITweens.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk {
namespace {

/// A purchase button on its own, without a navigation controller: no panel can be pushed, so
/// these are the payments that need none. Every callback is written to `calls`.
class ProductBuyTest : public Testing::GameTest {
protected:
    // Builds a button entity with an "On" and an "Off" child, then adds the widget of type W. The
    // fixture's pointers follow the latest call, so a second call in one test redirects them to
    // the new widget's parts, while `calls` keeps its old entries until the test clears it.
    template <class W = WidgetProductBuy>
    W& Make(const ProductInfo& product) {
        Engine::Entity& entity = Engine::Entity::Create("btnBuy");
        button = &entity.AddComponent<Engine::UIButton>();
        Engine::Entity& on = Engine::Entity::Create("On", &entity);
        Engine::Entity& off = Engine::Entity::Create("Off", &entity);
        W& widget = entity.AddComponent<W>();
        // The button and both child lists are assigned before Init, so the widget already has its
        // parts when Init runs.
        widget.btnBuy = button;
        widget.widEnabledChildren = {Engine::Ref<Engine::Entity>(&on)};
        widget.widDisabledChildren = {Engine::Ref<Engine::Entity>(&off)};
        enabledChild = &on;
        disabledChild = &off;
        // The flag of each result callback becomes a different word, so a comparison with `calls`
        // shows which callback ran, with which result and in which order. The lambdas hold `this`,
        // so the fixture must outlive the widget's use of them.
        widget.Init(product, "chest", WidgetProductBuy::Action::Lambda([this] { calls.push_back("click"); }),
                    WidgetProductBuy::ResultAction::Lambda(
                        [this](bool ok) { calls.push_back(ok ? "purchased" : "not purchased"); }),
                    WidgetProductBuy::ResultAction::Lambda(
                        [this](bool ok) { calls.push_back(ok ? "complete" : "incomplete"); }));
        return widget;
    }
    // The product stays the same throughout and the price alone varies, so a difference between
    // cases comes from the price or the balance.
    static ProductInfo Coins(std::int32_t price) {
        return ProductInfo(ProductItemType::bomb, 0, 1, Money{MoneyType::coin, price});
    }

    Engine::UIButton* button = nullptr;
    Engine::Entity* enabledChild = nullptr;
    Engine::Entity* disabledChild = nullptr;
    std::vector<std::string> calls;
};

// Affordability is settled before the purchase is tried. With 99 coins against a price of 100
// there is no purchase result, just the click and a failed completion. When the predicate refuses,
// a failed purchase result comes first and the completion follows. Coins leave the balance in the
// successful case alone: 120 - 100 = 20.
TEST_F(ProductBuyTest, CoinPricesArePaidOrRefusedWithOneCompletion) {
    const struct {
        const char* name;
        std::int32_t balance;
        std::int32_t price;
        bool predicate;
        std::vector<std::string> calls;
        std::int32_t balanceAfter;
    } cases[] = {
        {"enough coins", 120, 100, true, {"click", "purchased", "complete"}, 20},
        {"too few coins and no not-enough panel", 99, 100, true, {"click", "incomplete"}, 99},
        {"the predicate refuses", 120, 100, false, {"click", "not purchased", "incomplete"}, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case returns the coins to zero. IncrCoin adds to the balance, so
        // otherwise the 20 left by the first case would be added to the 99 of the second and make
        // it affordable.
        TearDown();
        SetUp();
        calls.clear();
        GameData::instance().IncrCoin(c.balance);
        WidgetProductBuy& widget = Make(Coins(c.price));
        widget.SetBuyPredicate([&](const ProductInfo&) { return c.predicate; });
        widget.Click();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(GameData::instance().GetCoin(), c.balanceAfter);
        // These payments finish inside Click, whatever the outcome, so the widget must not be left
        // waiting.
        EXPECT_FALSE(widget.isWaitingBuy());
    }
}

// A balance equal to the price is enough, and 99 is one coin short. The children follow
// affordability in all four cases, but the button is disabled only if useDisableState is also set:
// with the flag off and 99 coins the "Off" child shows while the button stays enabled.
TEST_F(ProductBuyTest, AffordabilitySwitchesTheChildrenAndTheButtonOnlyWhenAsked) {
    const struct {
        bool useDisableState;
        std::int32_t balance;
        bool buttonEnabled;
        bool affordable;
    } cases[] = {{true, 100, true, true},
                 {true, 99, false, false},
                 {false, 99, true, false},
                 {false, 100, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.useDisableState << " " << c.balance);
        TearDown();
        SetUp();
        GameData::instance().IncrCoin(c.balance);
        WidgetProductBuy& widget = Make(Coins(100));
        // The flag is set after Init has run, so UpdateStatus has to be called again for it to
        // take effect.
        widget.useDisableState = c.useDisableState;
        widget.UpdateStatus();
        EXPECT_EQ(widget.isEnabled(), c.buttonEnabled);
        EXPECT_EQ(enabledChild->activeSelf(), c.affordable);
        EXPECT_EQ(disabledChild->activeSelf(), !c.affordable);
    }
}

// The price of 3 in ad money is the number of videos to watch. The counts after each video are 1,
// 2, 3 and 4, so the purchase succeeds at the third and still does at the fourth. Views are stored
// under the product's id, here 7.
TEST_F(ProductBuyTest, ViewCountedVideosSucceedFromTheThirdOnAndTheLabelCountsDown) {
    GameData& data = GameData::instance();
    WidgetProductBuyAd& widget =
        Make<WidgetProductBuyAd>(ProductInfo(ProductItemType::chef, 7, 1, Money{MoneyType::ad, 3}));
    Engine::UILabel& count = Engine::Entity::Create("lblCount").AddComponent<Engine::UILabel>();
    // The label is attached after Init, so its text comes from the UpdateStatus call that follows.
    widget.lblCount = &count;
    widget.UpdateStatus();
    EXPECT_EQ(count.text(), "3");
    std::vector<std::string> results;
    for (int video = 0; video < 4; ++video) {
        calls.clear();
        widget.OnComplete_BuyProduct_Ad(true);
        // The completion handler is called directly, without a click, so the first entry is the
        // purchase result and the completion comes after it.
        results.push_back(calls.front());
    }
    EXPECT_EQ(results,
              (std::vector<std::string>{"not purchased", "not purchased", "purchased", "purchased"}));
    EXPECT_EQ(data.GetRewardAdViewCount(7), 4);
    calls.clear();
    widget.OnComplete_BuyProduct_Ad(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"not purchased", "incomplete"}))
        << "an unwatched video never counts";
    EXPECT_EQ(data.GetRewardAdViewCount(7), 4);
}

// A store product shows its localized price text unchanged, while a coin price is formatted with a
// thousands separator.
TEST_F(ProductBuyTest, StorePricesFailAndLabelsShowTheirPrices) {
    StoreProductInfo store(ProductItemType::theme, 2, 1, "theme_2");
    store.localizedPrice = "$0.99";
    WidgetProductBuyCash& cash = Make<WidgetProductBuyCash>(store);
    Engine::UILabel& price = Engine::Entity::Create("lblPrice").AddComponent<Engine::UILabel>();
    cash.lblPrice = &price;
    cash.UpdateStatus();
    EXPECT_EQ(price.text(), "$0.99");
    cash.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "incomplete"})) << "the store is never affordable";

    // The second widget writes to the same label, so reading "12,500" also shows that it replaced
    // the "$0.99" left by the first.
    WidgetProductBuyMoney& money = Make<WidgetProductBuyMoney>(Coins(12500));
    money.lblPrices = {Engine::Ref<Engine::UILabel>(&price)};
    money.UpdateStatus();
    EXPECT_EQ(price.text(), "12,500");
}

// Both the single target and the target list must follow the switch, and they end up active
// exactly when `reversed` is set.
TEST_F(ProductBuyTest, InAppSwitchesShowTheirObjectsOnlyWhenReversed) {
    for (bool reversed : {false, true}) {
        Engine::Entity& holder = Engine::Entity::Create("Holder");
        // The holder sleeps while the component is added and filled in. Activating it afterwards
        // lets the component wake with its targets and its flag already set.
        holder.SetActive(false);
        Engine::Entity& one = Engine::Entity::Create("One");
        Engine::Entity& two = Engine::Entity::Create("Two");
        // The objects start in the opposite of the expected state, so the test cannot pass unless
        // the toggle changes them.
        one.SetActive(!reversed);
        two.SetActive(!reversed);
        auto& toggle = holder.AddComponent<ToggleActive_IAP>();
        toggle.target = &one;
        toggle.targets = {Engine::Ref<Engine::Entity>(&two)};
        toggle.reversed = reversed;
        holder.SetActive(true);
        EXPECT_EQ(one.activeSelf(), reversed);
        EXPECT_EQ(two.activeSelf(), reversed);
    }
}

// The tween plays only if the store is usable and the value is true; in all three cases it is
// rewound.
TEST_F(ProductBuyTest, NoAdsButtonHidesItselfAndOnlyRewindsItsTween) {
    const struct {
        bool storeUsable;
        bool value;
        bool plays;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storeUsable << " " << c.value);
        Korvo::IAPControl::instance().canUse = c.storeUsable;
        Engine::Entity& entity = Engine::Entity::Create("btnNoAds");
        // The entity is inactive until the key and the tween are assigned, because the button does
        // its work on waking.
        entity.SetActive(false);
        auto& noAds = entity.AddComponent<ButtonNoAds>();
        noAds.dataTypeKey = "NO_ADS";
        auto& tween = entity.AddComponent<Engine::TweenScale>();
        tween.SetEnabled(false);
        // A factor of 0.5 on a disabled tween makes both effects visible: a rewind changes it to
        // 0, and an enabled tween must have been started by the button.
        tween.SetTweenFactor(0.5f);
        noAds.uiTween = &tween;
        entity.SetActive(true);
        EXPECT_FALSE(entity.activeSelf()) << "the button hides itself when it wakes";
        // The second activation lasts, since the button hides itself on its first waking and not
        // on later ones.
        entity.SetActive(true);
        noAds.OnValueChanged(c.value);
        EXPECT_TRUE(entity.activeSelf()) << "a value never switches the entity";
        EXPECT_EQ(tween.tweenFactor(), 0.0f) << "rewound";
        EXPECT_EQ(tween.enabled(), c.plays);
    }
}

}  // namespace
}  // namespace Tallyplunk
