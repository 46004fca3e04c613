#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/services/AdControl.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/controller/PanelGame.h"
#include "game/core/data/GameData.h"
#include "game/core/startup/G.h"
#include "game/core/startup/Game.h"
#include "game/screens/menus/PanelDismissible.h"
#include "game/screens/menus/PanelOption.h"
#include "platform/device/Haptics.h"
#include "platform/device/UrlOpener.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/controls/UIToggle.h"
#include "platform/widgets/core/UIWidget.h"
#include "tests/support/TestFolder.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

namespace {

using Json = nlohmann::ordered_json;

/// Runs of the whole game on the headless host over one data folder, so that a test can quit
/// and start again on the same saved data.
class MenusPlay : public ::testing::Test {
protected:
    void SetUp() override {
        folder = Engine::Test::TestFolder("tallyplunk-menus");
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        session.reset();
        Engine::UrlOpener::SetLauncher({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    /// Quits a run under way and starts the game again on the same data.
    void Launch(const std::string& locale = "en_US", const std::string& ads = "complete") {
        session.reset();
        Tools::DriverOptions options;
        options.dataFolder = folder.string();
        options.now = 1738281600;
        options.locale = locale;
        options.ads = ads;
        options.publisher = publisher;
        session = std::make_unique<Tools::DriverSession>(options, &Tools::TallyplunkProbe::StartGame);
        Tools::TallyplunkProbe::Install();
        // Addresses the menus open are recorded here rather than handed to the desktop.
        Engine::UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        ASSERT_TRUE(session->Started());
    }
    Json Run(const std::string& line) {
        Json answer = session->Execute(line);
        EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << answer.dump();
        if (line == "settle")
            PutAwayDailySignIn();
        return answer;
    }
    /// From the second start on, the cash-reward feature's daily sign-in greets the title; the
    /// menus under test lie beneath it, so it is closed without a word to the analytics.
    void PutAwayDailySignIn() {
        Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance();
        if (navigation == nullptr || navigation->topPanelType() != "halvoren_sign")
            return;
        navigation->topPanel()->Close(true);
        EXPECT_TRUE(session->Execute("settle")["ok"].get<bool>());
    }
    /// Runs the lines and answers the state after them.
    Json After(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            Run(line);
        return Run("state");
    }
    /// The board of the game scene, reached from the title's play button.
    /// Before the first frame: a saved board to continue and the tutorial already seen, so that
    /// the board opens straight onto play and no first-run screen other than the one under
    /// test comes in between.
    void SkipFirstRunScreens() {
        Run("pref _TUTORIAL__tutorial_show int 1");
        Run("record " + std::string(SAVED_BOARD));
    }
    static constexpr const char* SAVED_BOARD = "style?|1|6|0|1|1|0;2:2:0|0;2:2:7||0:1|13|0";

    /// The board of the game scene, continued from a saved board through the title's play
    /// button, with any popup that greets the player put away. Call it before the first frame.
    Tallyplunk::PanelGame& ToBoard() {
        SkipFirstRunScreens();
        After({"settle", "press btnPlay", "settle"});
        Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance();
        for (int i = 0; i < 5 && navigation != nullptr && navigation->hasOpenedPanel(); ++i) {
            navigation->topPanel()->Close(true);
            Run("settle");
        }
        auto* board = Engine::SceneManager::FindObjectOfType<Tallyplunk::PanelGame>();
        EXPECT_NE(board, nullptr);
        return *board;
    }
    static bool Has(const Json& list, const std::string& value) {
        return std::find(list.begin(), list.end(), Json(value)) != list.end();
    }
    static Json Event(const char* name, const char* button) {
        return Json::array({name, Json{{"button", button}}});
    }
    template <class T>
    static T* Named(const std::string& name) {
        for (T* component : Engine::SceneManager::FindObjectsOfType<T>())
            if (component->entity().GetName() == name)
                return component;
        return nullptr;
    }

    std::filesystem::path folder;
    /// Tests that quit and start again close the cash-reward service, whose daily sign-in
    /// would otherwise greet the second start.
    std::string publisher = "open";
    std::unique_ptr<Tools::DriverSession> session;
    std::vector<std::string> opened;
};

TEST_F(MenusPlay, ConsentIsAskedOnceInAGdprCountryAndNeverElsewhere) {
    Launch("de_DE");
    SkipFirstRunScreens();
    Json asked = After({"settle", "press btnPlay", "settle"});
    ASSERT_EQ(asked["panels"], Json::array({"STATIC", "agreement"}));

    // The player must answer: the back key does nothing, the policy link leaves the question open.
    Json link = After({"back", "step 30", "press btnPrivacyPolicyMask", "step 5"});
    EXPECT_EQ(link["panels"], Json::array({"STATIC", "agreement"}));
    EXPECT_EQ(link["events"], Json::array({Event("AGREEMENT_ACTION", "option_privacypolicy")}));
    EXPECT_EQ(opened, std::vector<std::string>{"https://tallyplunk.example.com/privacy"});

    Json answered = After({"press btnNo", "settle"});
    EXPECT_EQ(answered["panels"], Json::array({"STATIC"}));
    EXPECT_EQ(answered["events"], Json::array({Event("AGREEMENT_ACTION", "first_withdraw")}));
    EXPECT_TRUE(answered["board"]["canAct"].get<bool>());
    EXPECT_EQ(Korvo::EncryptedPrefs::GetInt("_GDPR_CONSENT", -1), 0);
    EXPECT_EQ(answered["errors"], Json::array());

    for (const char* locale : {"de_DE", "en_US"}) {
        SCOPED_TRACE(locale);
        Launch(locale);
        SkipFirstRunScreens();
        EXPECT_EQ(After({"settle", "press btnPlay", "settle"})["panels"], Json::array({"STATIC"}));
    }
    std::filesystem::remove_all(folder);
    Launch("en_US");
    SkipFirstRunScreens();
    EXPECT_EQ(After({"settle", "press btnPlay", "settle"})["panels"], Json::array({"STATIC"}))
        << "outside GDPR countries nobody is asked, also on a first run";
}

TEST_F(MenusPlay, PrivacyPanelOffersWhatFitsTheCountryAndTheStoredAnswer) {
    Launch("de_DE");
    Json none = After({"settle", "press btnOption", "settle", "press btnPrivacyPolicy", "settle"});
    ASSERT_EQ(none["panels"], Json::array({"STATIC", "option", "privacy_policy"}));
    EXPECT_TRUE(Has(none["buttons"], "btnAgree"));
    EXPECT_FALSE(Has(none["buttons"], "btnWithdraw"));
    EXPECT_FALSE(Has(none["buttons"], "btnPrivacyPolicy"));

    Json agreed = After({"press btnAgree", "step 5"});
    EXPECT_EQ(Korvo::EncryptedPrefs::GetInt("_GDPR_CONSENT", -1), 1);
    EXPECT_TRUE(Has(agreed["buttons"], "btnWithdraw"));
    EXPECT_FALSE(Has(agreed["buttons"], "btnAgree"));
    Json withdrawn = After({"press btnWithdraw", "step 5"});
    EXPECT_EQ(Korvo::EncryptedPrefs::GetInt("_GDPR_CONSENT", -1), 0);
    EXPECT_TRUE(Has(withdrawn["buttons"], "btnAgree"));
    EXPECT_EQ(none["events"],
              Json::array({Event("TITLE_ACTION", "option"), Event("OPTION_ACTION", "policy")}));
    EXPECT_EQ(agreed["events"], Json::array({Event("AGREEMENT_ACTION", "option_agree")}));
    EXPECT_EQ(withdrawn["events"], Json::array({Event("AGREEMENT_ACTION", "option_withdraw")}));
    EXPECT_EQ(After({"back", "settle"})["panels"], Json::array({"STATIC", "option"}));

    // A first start elsewhere, on data of its own.
    session.reset();
    std::filesystem::remove_all(folder);
    Launch("en_US");
    Json elsewhere = After({"settle", "press btnOption", "settle", "press btnPrivacyPolicy", "settle"});
    EXPECT_TRUE(Has(elsewhere["buttons"], "btnPrivacyPolicy"));
    EXPECT_FALSE(Has(elsewhere["buttons"], "btnAgree"));
    EXPECT_FALSE(Has(elsewhere["buttons"], "btnWithdraw"));
    opened.clear();
    After({"press btnPrivacyPolicy", "step 5"});
    EXPECT_EQ(opened, std::vector<std::string>{"https://tallyplunk.example.com/privacy"});
}

TEST_F(MenusPlay, SettingsPersistAcrossARestart) {
    publisher = "closed";
    Launch();
    Run("pref _LANGUAGE text en");
    Json open = After({"settle", "press btnOption", "settle"});
    ASSERT_EQ(open["panels"], Json::array({"STATIC", "option"}));
    EXPECT_TRUE(Has(open["texts"], "English"));
    // Showing the menu changes nothing; each tap changes its own setting once.
    EXPECT_TRUE(Named<Engine::UIToggle>("btnBGM")->value());
    Run("press btnBGM");
    const std::size_t buzzes = Engine::Haptics::Played().size();
    Run("press btnVIBRATE");
    EXPECT_EQ(Engine::Haptics::Played().size(), buzzes) << "switching vibration off does not vibrate";
    Run("press btnLanguage");
    auto* slider = Named<Engine::UISlider>("barSwipeSensibility");
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "no sensitivity stored yet reads as the middle";
    slider->SetValue(0.25f);
    Json changed = After({"step 2"});
    EXPECT_TRUE(Has(changed["texts"], "Deutsch")) << "the language button names the new language in itself";
    EXPECT_EQ(changed["events"], Json::array({Event("OPTION_ACTION", "language")}));
    Run("press btnClose");
    Run("settle");

    Launch();
    Json again = After({"settle", "press btnOption", "settle"});
    ASSERT_EQ(again["panels"], Json::array({"STATIC", "option"})) << again.dump();
    EXPECT_EQ(Korvo::EncryptedPrefs::GetString("_LANGUAGE"), "de");
    EXPECT_FALSE(Named<Engine::UIToggle>("btnBGM")->value());
    EXPECT_FALSE(Named<Engine::UIToggle>("btnVIBRATE")->value());
    EXPECT_TRUE(Named<Engine::UIToggle>("btnSFX")->value());
    Run("press btnVIBRATE");
    ASSERT_FALSE(Engine::Haptics::Played().empty());
    EXPECT_EQ(Engine::Haptics::Played().back(), Engine::Haptics::Pattern::NotificationSuccess)
        << "switching it on again confirms with a vibration";
    EXPECT_FLOAT_EQ(Named<Engine::UISlider>("barSwipeSensibility")->value(), 0.25f);
    Tallyplunk::GameData& data = Tallyplunk::GameData::instance();
    EXPECT_FLOAT_EQ(data.GetSwipeSensibility(0.0f), 0.75f);
    EXPECT_FLOAT_EQ(data.GetDropSensibility(0.0f), 0.6f);
    EXPECT_FALSE(data.GetData("SETTING_USE_BGM")->Value().As<bool>()) << "opening the menu left music off";
    EXPECT_EQ(again["errors"], Json::array());
}

TEST_F(MenusPlay, CreditsCloseTheMenuAtOnceAndOpenNothing) {
    Launch();
    Run("settle");
    auto* menu = dynamic_cast<Tallyplunk::PanelOption*>(
        Korvo::UINavigationController::instance()->PushPanel("option"));
    ASSERT_NE(menu, nullptr);
    Run("settle");
    // The template leaves the credits out; the handler is what a credits button would run.
    menu->OnClick_Credits();
    Json closed = Run("state");
    EXPECT_EQ(closed["panels"], Json::array({"STATIC"})) << "gone without its closing animation";
    EXPECT_EQ(closed["events"], Json::array({Event("OPTION_ACTION", "credit")}));
}

TEST_F(MenusPlay, PauseMenuResumesAndRestartsAndAlwaysHandsFalseToTheBoard) {
    Launch();
    Tallyplunk::PanelGame& board = ToBoard();

    // The close button reports "resume"; the back key closes without an event.
    for (const char* close : {"press btnClose", "back"}) {
        SCOPED_TRACE(close);
        board.OnAppPause();
        Tallyplunk::G::isPaused = true;
        ASSERT_EQ(After({"settle"})["panels"], Json::array({"STATIC", "pause"}));
        Json closed = After({close, "settle"});
        EXPECT_EQ(closed["panels"], Json::array({"STATIC"}));
        EXPECT_EQ(closed["events"], std::string(close) == "back"
                                        ? Json::array()
                                        : Json::array({Event("OPTION_ACTION", "resume")}));
        EXPECT_FALSE(Tallyplunk::G::isPaused);
        EXPECT_TRUE(closed["board"]["canAct"].get<bool>()) << "false reached the board: no restart";
        EXPECT_EQ(closed["board"]["stage"], 1);
    }

    board.OnAppPause();
    Json options = After({"settle", "press btnOption", "settle"});
    EXPECT_EQ(options["panels"], Json::array({"STATIC", "pause", "option"}));
    EXPECT_EQ(options["events"], Json::array({Event("OPTION_ACTION", "option")}));
    Json kept = After({"back", "settle", "press btnRestart", "settle", "press btnClose", "settle"});
    EXPECT_EQ(kept["panels"], Json::array({"STATIC", "pause"})) << "cancelling keeps the pause menu";
    EXPECT_EQ(kept["events"], Json::array({Event("OPTION_ACTION", "restart")}));
    Json restarted = After({"press btnRestart", "settle", "press btnYes", "settle"});
    EXPECT_EQ(restarted["scene"], "Title");
    EXPECT_EQ(restarted["record"], "");
    EXPECT_FALSE(Tallyplunk::G::isPaused);
    EXPECT_EQ(restarted["events"], Json::array({Event("OPTION_ACTION", "restart")}));
    EXPECT_EQ(restarted["errors"], Json::array());
}

TEST_F(MenusPlay, ResumePromptAndStoreNoticesCloseOnTheirButtonTheirBackdropOrTheBackKey) {
    Launch();
    Tallyplunk::PanelGame& board = ToBoard();
    for (const char* close : {"press btnClose", "back"}) {
        SCOPED_TRACE(close);
        board.OnAppResume();
        ASSERT_EQ(After({"settle"})["panels"], Json::array({"STATIC", "resume"}));
        Json closed = After({close, "settle"});
        EXPECT_EQ(closed["panels"], Json::array({"STATIC"}));
        EXPECT_TRUE(closed["board"]["canAct"].get<bool>());
    }
    // A notice without its button is closed by a tap on its backdrop, or by the back key; the
    // resume prompt answers the backdrop's click, the store notices the press going down.
    for (const char* id : {"resume", "complete_buy", "product_restored"}) {
        for (const char* close : {"tap 20 20", "back"}) {
            SCOPED_TRACE(std::string(id) + ": " + close);
            auto* notice = dynamic_cast<Tallyplunk::PanelDismissible*>(
                Korvo::UINavigationController::instance()->PushPanel(id, Korvo::PanelBackdropType::Gray));
            ASSERT_NE(notice, nullptr);
            // Such a notice leaves the dimming to the backdrop, which then takes a tap beside the dialog.
            if (Engine::UIButton* button = notice->btnClose.Get())
                button->entity().SetActive(false);
            notice->btnClose.Reset();
            if (Engine::Entity* dim = notice->entity().Find("Dim"))
                dim->GetComponent<Engine::UIWidget>()->raycastTarget = false;
            Json open = After({"step 30"});
            ASSERT_EQ(open["panels"], Json::array({"STATIC", id}));
            EXPECT_FALSE(Has(open["buttons"], "btnClose"));
            Json closed = After({close, "step 30"});
            EXPECT_EQ(closed["panels"], Json::array({"STATIC"}));
            EXPECT_EQ(closed["errors"], Json::array());
        }
    }
}

TEST_F(MenusPlay, StageSelectionOffersWhatWasClearedAndStartsTheChosenSkipPoint) {
    struct Case {
        const char* name;
        int lastCleared;
        const char* ads;
        std::vector<std::string> presses;
        const char* scene;
        int skipStage;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"from the beginning", 10, "complete", {"btnPlay"}, "Game", -1, {"start"}},
        {"closed", 10, "complete", {"btnClose"}, "Title", 0, {"cancel_select"}},
        {"a watched video", 10, "complete", {"btnAd_BuyStage1"}, "Game", 1, {"click_l1", "start_l1"}},
        {"a video closed early", 10, "early-close", {"btnAd_BuyStage1"}, "Title", 0, {"click_l1"}},
        {"coins", 12, "complete", {"btnCoin_BuyStage2"}, "Game", 2, {"click_l2", "start_l2"}},
        {"too few coins", 12, "complete", {"btnCoin_BuyStage3"}, "Title", 0, {"click_l3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        Launch("en_US", c.ads);
        Run("pref _LAST_CLEARED_GOAL int " + std::to_string(c.lastCleared));
        Run("pref _COIN int 250");
        Run("record " + std::string(SAVED_BOARD));
        Tallyplunk::Game::skipStageId = 0;
        Run("settle");
        // Rewarded videos can be shown once the publisher's service has opened.
        for (int i = 0; i < 30 && !Korvo::AdControl::instance().CanShowRewardVideo(); ++i)
            Run("step 30");
        // A saved board wins over stage selection; with it gone the title offers the choice.
        Tallyplunk::GameData::instance().ClearGameData();
        Json offered = After({"press btnPlay", "settle"});
        ASSERT_EQ(offered["panels"], Json::array({"STATIC", "select_stage"}));
        EXPECT_EQ(Has(offered["buttons"], "btnCoin_BuyStage2"), c.lastCleared >= 11);
        EXPECT_EQ(Has(offered["buttons"], "btnCoin_BuyStage3"), c.lastCleared >= 12);
        Tallyplunk::GameData::instance().SetGameData(SAVED_BOARD);
        for (const std::string& press : c.presses)
            Run("press " + press);
        // A video plays for a while under its own panel; the choice is made when it has ended.
        auto playing = [] {
            Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance();
            return navigation != nullptr && navigation->GetPanel("ad_video") != nullptr;
        };
        for (int i = 0; i < 60 && playing(); ++i)
            Run("step 30");
        Json after = After({"settle", "step 30"});
        EXPECT_EQ(after["scene"], c.scene);
        EXPECT_EQ(Tallyplunk::Game::skipStageId, c.skipStage);
        Json expected = Json::array();
        for (const std::string& button : c.events)
            expected.push_back(Event("TITLE_ACTION", button.c_str()));
        Json titleEvents = Json::array();
        for (const Json& event : after["events"])
            if (event[0] == "TITLE_ACTION")
                titleEvents.push_back(event);
        EXPECT_EQ(titleEvents, expected);
        if (std::string(c.scene) == "Game")
            EXPECT_EQ(Tallyplunk::GameData::instance().GetCoin(), c.skipStage == 2 ? 50 : 250);
        else
            EXPECT_NE(Tallyplunk::GameData::instance().GetGameData(), "")
                << "staying leaves the saved board alone";
    }
}

}  // namespace
