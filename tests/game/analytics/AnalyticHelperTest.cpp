/*
 * Checks which analytics events the game's static report functions produce and with which
 * parameters. A recording back-end is installed in the shared analytics facade, so each report
 * travels through the real facade before it is compared. Custom events land in one list, while
 * purchases, uses, user ids and logins land in another as short texts. Checking that the other
 * list stays empty proves that a report took the intended route and no second one.
 */
#include "game/core/analytics/AnalyticHelper.h"

#include "framework/services/AnalyticControl.h"
#include "game/core/data/ProductInfo.h"
#include "game/support/GameTestSupport.h"

namespace Tallyplunk {
namespace {

using A = AnalyticHelper;
using Table = Korvo::AnalyticControl::StringTable;

// Equality covers the event and its whole parameter table, so a missing, extra or renamed
// parameter fails the comparison.
struct Sent {
    std::string event;
    Table parameters;
    friend bool operator==(const Sent&, const Sent&) = default;
};

// A back-end that keeps what reaches it.
class Recorder : public Korvo::AnalyticsImpl {
public:
    // Holds references to the fixture's lists and owns neither, so it may only be called while the
    // fixture lives.
    explicit Recorder(std::vector<Sent>& sent, std::vector<std::string>& calls) : sent(sent), calls(calls) {}
    void TrackCustomEvent(std::string_view eventName, const StringTable& parameters) override {
        // The name arrives as a view, so it is copied into a string that outlasts the call.
        sent.push_back({std::string(eventName), parameters});
    }
    void TrackBuy(std::string_view item, int amount, std::string_view where) override {
        calls.push_back("buy " + std::string(item) + " " + std::to_string(amount) + " " + std::string(where));
    }
    void TrackUse(std::string_view item, int amount, std::string_view where) override {
        // The brackets make a blank location visible in the expected text; the user id below is
        // treated the same way.
        calls.push_back("use " + std::string(item) + " " + std::to_string(amount) + " [" +
                        std::string(where) + "]");
    }
    void SetUserId(std::string_view uid, std::string_view name) override {
        calls.push_back("user [" + std::string(uid) + "] " + std::string(name));
    }
    void TrackLogin(std::string_view uid, std::string_view type) override {
        calls.push_back("login [" + std::string(uid) + "] " + std::string(type));
    }

private:
    std::vector<Sent>& sent;
    std::vector<std::string>& calls;
};

class AnalyticHelperTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Comes after the base set-up, so the recorder is the back-end in place when the test body
        // starts.
        Korvo::AnalyticControl::SetImpl(std::make_unique<Recorder>(sent, calls));
    }
    // Gives an empty record when nothing was sent, so the comparison fails cleanly where back() on
    // an empty list would be undefined.
    Sent Last() const { return sent.empty() ? Sent{} : sent.back(); }
    std::vector<Sent> sent;
    std::vector<std::string> calls;
};

TEST_F(AnalyticHelperTest, NamesAreTheDeclaredIdentifiers) {
    EXPECT_EQ(A::Name(A::EventNames::AD_CLICK), "AD_CLICK");
    EXPECT_EQ(A::Name(A::EventNames::LEVELUP_ODD), "LEVELUP_ODD");
    // Pins the numeric value as well as the name: inserting an identifier earlier in the
    // enumeration would shift it. The same goes for option below.
    EXPECT_EQ(static_cast<int>(A::EventNames::STAGE_START), 16);
    EXPECT_EQ(A::Name(A::PauseActions::exit), "exit");
    EXPECT_EQ(static_cast<int>(A::PauseActions::option), 12);
    EXPECT_EQ(A::Name(A::PauseActions::noads), A::Name(A::OptionActions::noads));
    EXPECT_EQ(A::Name(A::TutorialTypes::first_clear_256), "first_clear_256");
    EXPECT_EQ(A::Name(A::HalvorenActions::successAd), "successAd");
    EXPECT_EQ(A::Name(A::RewardAdLocations::stage), "stage");
    // A value without a declared identifier is written as its number.
    EXPECT_EQ(A::Name(static_cast<A::ContinueTypes>(7)), "7");
}

TEST_F(AnalyticHelperTest, ReportsSendOneEventWithTheirParameters) {
    // The flag picks the event: true sends the start of a tutorial, false its end. The type
    // parameter is the same kind of text in both.
    A::ReportTutorialAction(A::TutorialTypes::first_drop, false);
    EXPECT_EQ(Last(), (Sent{"TUTORIAL_END", {{"type", "first_drop"}}}));
    A::ReportTutorialAction(A::TutorialTypes::tutorial_show, true);
    EXPECT_EQ(Last().event, "TUTORIAL_START");

    A::ReportHalvorenAction(A::HalvorenActions::openReward, "Combo3", "FreePP");
    EXPECT_EQ(Last(), (Sent{"HALVOREN", {{"name", "openReward"}, {"pp1", "Combo3"}, {"pp2", "FreePP"}}}));
    // Without a second value the key pp2 is still sent, so the event keeps the same set of keys.
    A::ReportHalvorenAction(A::HalvorenActions::claimReward, "PassLevel", std::nullopt);
    EXPECT_EQ(Last(), (Sent{"HALVOREN", {{"name", "claimReward"}, {"pp1", "PassLevel"}, {"pp2", ""}}}));

    A::ReportRewardAdClick(A::RewardAdLocations::levelup_even);
    EXPECT_EQ(Last(), (Sent{"AD_CLICK", {{"name", "levelup_even"}}}));
    A::ReportRewardAdEnd("PassLevel_FreePP");
    EXPECT_EQ(Last(), (Sent{"AD_END", {{"name", "PassLevel_FreePP"}}}));
    A::ReportInterstitialAd(A::InterstitialAdLocations::pause);
    EXPECT_EQ(Last(), (Sent{"VIDEO_SHOW", {{"name", "pause"}}}));
    A::ReportCrossPromotion(A::CrossPromotionLocations::result, "com.example.app");
    EXPECT_EQ(Last(), (Sent{"CROSSPROMOTION_CLICK", {{"name", "result"}, {"app", "com.example.app"}}}));
    A::ReportReviewAction(A::ReviewActions::star4);
    EXPECT_EQ(Last(), (Sent{"REVIEW_ACTION", {{"button", "star4"}}}));
    // The event and the button text are independent, so a pause button's name can be sent under
    // the option event.
    A::ReportButtonAction(A::EventNames::OPTION_ACTION, A::Name(A::PauseActions::restart));
    EXPECT_EQ(Last(), (Sent{"OPTION_ACTION", {{"button", "restart"}}}));
    A::ReportGameContinue(GameMode::Default, 12, A::ContinueTypes::ad);
    EXPECT_EQ(Last(), (Sent{"STAGE_CONTINUE", {{"stage", "12"}, {"name", "ad"}}}));
    // The stage number is passed on as text without a range check, even when negative. The game
    // mode does not appear among the parameters.
    A::ReportGameStart(GameMode::Default, -3);
    EXPECT_EQ(Last(), (Sent{"STAGE_START", {{"stage", "-3"}}}));
    A::ReportGameFail(GameMode::Default, 6);
    A::ReportGameClear(GameMode::Default, 6);
    EXPECT_EQ(Last(), (Sent{"STAGE_CLEAR", {{"stage", "6"}}}));
    // One event for each of the 14 reports above. The fail report is covered by this count alone,
    // as its contents are not compared.
    EXPECT_EQ(sent.size(), 14u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AnalyticHelperTest, PurchaseUseAndLoginGoThroughTheFacade) {
    // The item's type becomes its name and the third argument the amount, 2 here. The price does
    // not reach the back-end calls.
    A::ReportBuy(ProductInfo(ProductItemType::levelUp, 0, 2, Money::DEFAULT_PRICE_AD),
                 A::BuyLocations::ingame);
    A::ReportUse(ProductInfo(ProductItemType::revive, 0, 1, Money{MoneyType::coin, 100}));
    A::ReportLogin();
    // One login report makes two calls, and their order is part of the check: the user id is set
    // before the login is tracked.
    EXPECT_EQ(calls, (std::vector<std::string>{"buy levelUp 2 ingame", "use revive 1 []", "user [] ",
                                               "login [] 99"}));
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace Tallyplunk
