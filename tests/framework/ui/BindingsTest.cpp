/*
 * Builds a screen of data-bound widgets and checks that they follow the shared data context, then
 * checks the number maths and the banner spans on their own. In the binding tests the fixture
 * writes sprites and a two-language pack, creates the model that fills the context and loads the
 * screen from JSON; Set then pushes a new value and the widget is read back. Direct bindings show
 * a change at once, while a counting label needs frames to pass. The span test ignores the model
 * and compares positions for several screen sizes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/foundation/DataContext.h"
#include "framework/services/IAPControl.h"
#include "framework/ui/bindings/BindUIButton.h"
#include "framework/ui/bindings/BindUILabel.h"
#include "framework/ui/bindings/BindUIProgressBar.h"
#include "framework/ui/bindings/BindUISprite.h"
#include "framework/ui/bindings/BindUIToggle.h"
#include "framework/ui/bindings/BindingMath.h"
#include "framework/ui/layout/UISpan.h"
#include "platform/host/Screen.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/controls/UIToggle.h"
#include "platform/widgets/text/Localization.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"
#include "tests/framework/ui/PresentationTestSupport.h"

namespace Korvo {
namespace {

using Engine::Entity;
using Engine::UILabel;

struct Model : DataContext<Model> {
    explicit Model(Token) {}
    void Init() override {
        // The first expectations are worked out from these starting values: RATIO 0.25 reversed
        // fills the bar to 0.75, and ON true reversed gives a toggle that is off and a disabled
        // button.
        AddData("COIN", std::make_unique<PropertyData<int>>(120));
        AddData("NAME", std::make_unique<PropertyData<std::string>>("Ann"));
        AddData("RATIO", std::make_unique<PropertyData<float>>(0.25f));
        AddData("ICON", std::make_unique<PropertyData<std::string>>("07"));
        AddData("ON", std::make_unique<PropertyData<bool>>(true));
    }
};

class BindingsTest : public PresentationWorld {
protected:
    void SetUp() override {
        PresentationWorld::SetUp();
        Write("Art/UI/btn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"/>)");
        // The widths 70 and 80 differ from each other and from the 100 of btn, so the width read
        // back tells which image the sprite took.
        Write("Art/UI/icon_7.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="70" height="30"/>)");
        Write("Art/UI/icon_8.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="30"/>)");
        Write("Localization.csv", "KEY,en,de\n@COINS,Coins: {0},Münzen: {0}\n");
        // Creates the model before a screen is made, so the keys exist when the bindings look them
        // up and when Set writes to them.
        Model::instance();
    }
    static void Set(const char* key, Variant value) { DataContext<>::context()->SetData(key, value); }
    // Each child carries a widget and its binding, and the binding names the child itself as the
    // widget to drive. COIN feeds two labels, one direct and one counting, so the two ways of
    // showing a change can be compared. The button's onClick writes into a label on the same
    // entity, which makes a tap that got through readable as text.
    Entity& Screen() {
        return Make("Screen", R"json({"name": "Screen", "children": [
          {"name": "coins", "components": [{"type": "UILabel", "width": 600},
             {"type": "BindUILabel", "dataTypeKey": "COIN", "label": "coins", "format": "@COINS"}]},
          {"name": "name", "components": [{"type": "UILabel", "width": 600},
             {"type": "BindUILabel", "dataTypeKey": "NAME", "label": "name", "format": "[{0}]"}]},
          {"name": "counter", "components": [{"type": "UILabel", "width": 600},
             {"type": "TweenLabelCounter", "uiLabel": "counter", "enabled": false},
             {"type": "BindUILabel", "dataTypeKey": "COIN", "tweenLabel": "counter"}]},
          {"name": "bar", "components": [{"type": "UISprite", "spriteName": "btn", "width": 400, "height": 40},
             {"type": "UIProgressBar", "foregroundWidget": "bar"},
             {"type": "BindUIProgressBar", "dataTypeKey": "RATIO", "progressBar": "bar", "reversed": true}]},
          {"name": "icon", "components": [{"type": "UISprite", "spriteName": "btn"},
             {"type": "BindUISprite", "dataTypeKey": "ICON", "sprite": "icon", "format": "icon_{0}",
              "pixelPerfect": true}]},
          {"name": "toggle", "components": [{"type": "UIToggle"},
             {"type": "BindUIToggle", "dataTypeKey": "ON", "toggle": "toggle", "reversed": true}]},
          {"name": "button", "position": [0, -500, 0], "components": [
             {"type": "UISprite", "spriteName": "btn", "width": 300, "height": 150, "raycastTarget": true},
             {"type": "UIButton", "onClick": [{"target": "button", "component": "UILabel", "method": "SetText",
                                               "parameters": ["tapped"]}]},
             {"type": "UILabel", "text": ""},
             {"type": "BindUIButton", "dataTypeKey": "ON", "button": "button", "reversed": true}]}]})json");
    }
    static std::string Text(Entity& screen, const char* name) {
        return screen.Find(name)->GetComponent<UILabel>()->text();
    }
};

TEST_F(BindingsTest, LabelsBarsSpritesTogglesAndButtonsFollowTheDataContext) {
    Entity& screen = Screen();
    Frames(2);
    EXPECT_EQ(Text(screen, "coins"), "Coins: 120");
    EXPECT_EQ(Text(screen, "name"), "[Ann]");
    EXPECT_EQ(Text(screen, "counter"), "120") << "the first value shows at once";
    auto* bar = screen.Find("bar")->GetComponent<Engine::UIProgressBar>();
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    auto* icon = screen.Find("icon")->GetComponent<Engine::UISprite>();
    // The value "07" ends up as icon_7: it is put into the format as a number, so the leading zero
    // is lost.
    EXPECT_EQ(icon->spriteName, "icon_7");
    // pixelPerfect makes the sprite take the image's own width, 70, in place of the one it had
    // with btn.
    EXPECT_EQ(icon->width, 70.0f);
    EXPECT_FALSE(screen.Find("toggle")->GetComponent<Engine::UIToggle>()->value());
    auto* button = screen.Find("button")->GetComponent<Engine::UIButton>();
    EXPECT_FALSE(button->isEnabled()) << "reversed: true disables";

    // A disabled button takes the tap and does nothing.
    Tap(0, -500);
    EXPECT_EQ(Text(screen, "button"), "");
    // One write flips both reversed bindings, and both are read back before another frame runs.
    Set("ON", false);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(screen.Find("toggle")->GetComponent<Engine::UIToggle>()->value());
    Frames(1);
    Tap(0, -500);
    EXPECT_EQ(Text(screen, "button"), "tapped");

    Set("NAME", std::string("Bo"));
    EXPECT_EQ(Text(screen, "name"), "[Bo]");
    Set("RATIO", 1.7f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f) << "clamped to 1, then reversed";
    Set("ICON", std::string("7"));
    // The binding's own spriteName holds the name it worked out last. It matches the sprite here
    // but not after the next change, where the binding says icon_9 and the sprite stays at icon_7.
    EXPECT_EQ(screen.Find("icon")->GetComponent<BindUISprite>()->spriteName, "icon_7");
    Set("ICON", std::string("9"));
    EXPECT_EQ(icon->spriteName, "icon_7") << "a name the atlas lacks leaves the sprite";
    EXPECT_EQ(screen.Find("icon")->GetComponent<BindUISprite>()->spriteName, "icon_9");

    Engine::Localization::SetLanguage("de");
    EXPECT_EQ(Text(screen, "coins"), "Münzen: 120") << "a language change applies the last value again";
}

TEST_F(BindingsTest, ACounterCountsFromTheNumberShown) {
    Entity& screen = Screen();
    Frames(2);
    Set("COIN", 170);
    Frames(30);  // half of the default second
    const int midway = BindingMath::ParseInteger(Text(screen, "counter"));
    // Only the range is checked, strictly between the old 120 and the new 170, so the test does
    // not depend on the exact curve of the count.
    EXPECT_GT(midway, 120);
    EXPECT_LT(midway, 170);
    EXPECT_EQ(Text(screen, "coins"), "Coins: 170") << "a direct label jumps";
    Set("COIN", 100);  // a change while counting starts from the number shown
    Frames(1);
    const int after = BindingMath::ParseInteger(Text(screen, "counter"));
    // Had the count restarted from its old target 170, one frame later it would most likely still
    // stand above midway. The lower bound keeps it from passing the new target.
    EXPECT_LE(after, midway);
    EXPECT_GE(after, 100);
    // Seventy frames outlast the one-second count, which is sixty frames going by the half second
    // above, so the label must stand on the exact target.
    Frames(70);
    EXPECT_EQ(Text(screen, "counter"), "100");

    EXPECT_ANY_THROW(Set("COIN", std::string("lots"))) << "the parse error reaches the change";
    // The frames give a count wrongly started by the failed change time to show. Neither the label
    // nor the text kept by the binding may move from 100.
    Frames(70);
    EXPECT_EQ(Text(screen, "counter"), "100");
    EXPECT_EQ(screen.Find("counter")->GetComponent<BindUILabel>()->text, "100");
}

TEST_F(BindingsTest, TweenSecondsFollowTheAmountWithinTheLimits) {
    struct Case {
        float amount, perDuration, expected;
    };
    // The seconds are amount / perDuration times the base duration of 1, held between 0.3 and 2.1.
    // 50/100 gives 0.5; 1000/100 gives 10, cut to 2.1; 10/100 gives 0.1, raised to 0.3. A
    // perDuration of 0 switches the scaling off and leaves the base duration.
    const Case cases[] = {{50, 0, 1.0f}, {50, 100, 0.5f}, {1000, 100, 2.1f}, {10, 100, 0.3f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BindingMath::TweenSeconds(c.amount, 1.0f, c.perDuration, 0.3f, 2.1f), c.expected)
            << c.amount << "/" << c.perDuration;
    EXPECT_FLOAT_EQ(BindingMath::TweenSeconds(10, 1.0f, 100, 0, 0), 0.1f) << "limits of 0 are off";
    EXPECT_EQ(BindingMath::ParseInteger("+7"), 7);
    EXPECT_EQ(BindingMath::ParseInteger("-12"), -12);
    // The whole string must be one optional sign followed by digits and must fit an int. A lone
    // sign, a blank, a fraction, trailing letters, a second sign and an eleven-digit number are
    // all errors.
    for (const char* bad : {"", "-", "1.5", "12a", " 1", "+-1", "99999999999"})
        EXPECT_ANY_THROW(BindingMath::ParseInteger(bad)) << bad;
}

TEST_F(BindingsTest, SpansMoveByScreenAndBanner) {
    // A top span moves down and a bottom span moves up, so the extra amounts are subtracted or
    // added. On 1080x2400, a ratio of about 2.22, the top case gives 100 - 10 - 5 = 85 and the
    // bottom case 100 + 10 + 70 + 5 = 185. The banner's 144 is added only when the span is marked
    // as its location and a banner is there.
    struct Case {
        int width, height;
        UISpan::SpanType type;
        bool bannerLocation, banner;
        float expected;
    };
    // originY 100, extraSpan 10, aosWideExtraSpan 5.
    const Case cases[] = {
        {1080, 2400, UISpan::SpanType::top, false, false, 100 - 10 - 5},
        {1080, 2400, UISpan::SpanType::bottom, false, false, 100 + 10 + 70 + 5},
        {1080, 2160, UISpan::SpanType::bottom, false, false, 100 + 10},  // a ratio of exactly 2 is not tall
        {1080, 1920, UISpan::SpanType::bottom, true, true, 100 + 10 + 144},
        {1080, 1920, UISpan::SpanType::bottom, true, false, 100 + 10},
        {1080, 1920, UISpan::SpanType::top, false, true, 100 - 10},  // the banner is not on its edge
    };
    for (const Case& c : cases) {
        Engine::Screen::SetOutputSize(c.width, c.height);
        Entity& entity = Entity::Create("span", panel);
        // The x of 20 and the z of 3 are there to be cleared: Apply leaves only the y it computed,
        // as the expected vector shows.
        entity.transform().SetLocalPosition({20, 100, 3});
        auto& span = entity.AddComponent<UISpan>();
        span.type = c.type;
        span.isBannerLocation = c.bannerLocation;
        span.extraSpan = 10;
        span.aosWideExtraSpan = 5;
        span.Apply(c.banner);
        span.Apply(c.banner);  // applies never accumulate
        EXPECT_EQ(entity.transform().localPosition(), glm::vec3(0, c.expected, 0))
            << c.width << "x" << c.height << " " << c.bannerLocation << c.banner;
    }
    // Enabled, a banner span waits for the purchase facade, then asks the banner query.
    Engine::Screen::SetOutputSize(1080, 1920);
    IAPControl::instance().isInitialized = false;
    Entity& entity = Entity::Create("bannerSpan", panel);
    // Switched off while the fields are set, so the span is first enabled with its type and banner
    // mark in place.
    entity.SetActive(false);
    auto& span = entity.AddComponent<UISpan>();
    span.type = UISpan::SpanType::bottom;
    span.isBannerLocation = true;
    entity.SetActive(true);
    Frames(2);
    EXPECT_EQ(entity.transform().localPosition().y, 0.0f) << "not before the facade is ready";
    IAPControl::instance().isInitialized = true;
    Frames(1);
    EXPECT_TRUE(span.enabledBanner);
    EXPECT_EQ(entity.transform().localPosition().y, 144.0f);
    UISpan::hasBanner = [] { return false; };
    // Switching off and on makes the span ask the query again. It measures from its original y of
    // 0 and not from the 144 it stands at, so it returns to 0.
    entity.SetActive(false);
    entity.SetActive(true);
    EXPECT_FALSE(span.enabledBanner) << "no banner once the query says so";
    EXPECT_EQ(entity.transform().localPosition().y, 0.0f);
    // The query is static and outlives this test, so it is set back to answering true for whatever
    // runs next.
    UISpan::hasBanner = [] { return true; };
}

}  // namespace
}  // namespace Korvo
