#include <string>

#include "tests/play/PlaySession.h"

namespace Tallyplunk::Play {
namespace {

/// The popups around the board reached the real way: a board that fills up, a goal that is
/// served and a first run, each in a whole game on the headless host. Without the cash-reward
/// service, continuing after a clear goes straight on; its ad back-end plays the videos, so a
/// video needs it open.
class BoardPopupsPlay : public PlaySession {
protected:
    /// Starts the board from a saved record, past the walk-through.
    void PlayFrom(const std::string& record) {
        Saved(record);
        EnterGame();
    }
    /// A board whose every cell is taken by blocks that cannot merge, and a falling 32.
    static std::string FullBoard() {
        std::string units;
        for (int y = 1; y < 8; ++y)
            for (int x = 0; x < 5; ++x)
                units += (units.empty() ? "" : ",") + std::string("0;") +
                         std::to_string(1 + (x + y) % 2 + (y < 3 ? 2 : 0)) + ":" + std::to_string(x) + ":" +
                         std::to_string(y);
        return "style?|1|6|0|1|0|0;5:2:0|" + units + "||0:5|3|0";
    }
};

TEST_F(BoardPopupsPlay, AFullBoardOffersARevivePaidOrRefused) {
    // The record's last field counts the revives of the running game.
    const struct {
        const char* name;
        const char* action;
        const char* scene;
        const char* revivesInRecord;
        const char* event;
        const char* publisher;
    } cases[] = {
        {"a watched video revives and the stage goes on", "press btnAd", "Game", "1",
         R"(["STAGE_CONTINUE", {"name": "ad", "stage": "6"}])", "open"},
        {"the back key gives up and a new game starts", "back", "Game", "0",
         R"(["STAGE_START", {"stage": "6"}])", "closed"},
        {"the close button leaves for the title", "press btnClose", "Title", nullptr,
         R"(["STAGE_RESULT_FAIL_ACTION", {"button": "exit"}])", "closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        publisher = c.publisher;
        TearDown();
        SetUp();
        events = Json::array();
        PlayFrom(FullBoard());
        Run("drag 2 2");
        Run("settle");
        Json over = Run("state");
        ASSERT_EQ(over["panels"], Json::parse(R"(["STATIC", "game_over"])"));
        EXPECT_TRUE(Has(over["buttons"], "btnAd"));
        EXPECT_TRUE(Has(over["buttons"], "btnCoin"));
        Run(c.action);
        // The video plays five seconds by itself.
        Run("step 400");
        Json after = Run("state");
        EXPECT_EQ(after["scene"], c.scene);
        EXPECT_FALSE(Has(after["panels"], "game_over"));
        const std::string record = after["record"].get<std::string>();
        if (c.revivesInRecord == nullptr)
            EXPECT_EQ(record, "") << "the game is over for good";
        else
            EXPECT_EQ(record.substr(record.rfind('|') + 1), c.revivesInRecord) << record;
        EXPECT_TRUE(Has(events, Json::parse(c.event)));
        EXPECT_EQ(after["errors"], Json::array());
    }
}

TEST_F(BoardPopupsPlay, AServedGoalIsCelebratedAndTheNextStageBegins) {
    PlayFrom("style?|1|6|0|1|0|0;5:2:0|0;5:2:7||0:2|3|0");
    Run("drag 2 1");
    Run("step 30");
    Run("drag 1 2");
    Run("settle");
    Json clear = Run("state");
    ASSERT_EQ(clear["panels"], Json::parse(R"(["STATIC", "stage_clear"])"));
    EXPECT_TRUE(Has(clear["buttons"], "btnAd"));
    Run("back");
    EXPECT_EQ(Run("state")["panels"], clear["panels"]) << "the back key cannot skip the clear";
    Run("press btnClose");
    Run("settle");
    Json next = Run("state");
    EXPECT_EQ(next["panels"], Json::parse(R"(["STATIC"])"));
    EXPECT_EQ(next["board"]["stage"], 2);
    EXPECT_TRUE(next["board"]["canAct"].get<bool>());
    EXPECT_TRUE(
        Has(events, Json::parse(R"(["HALVOREN", {"name": "openReward", "pp1": "PassLevel", "pp2": ""}])")));
    EXPECT_EQ(next["errors"], Json::array());
}

TEST_F(BoardPopupsPlay, AFirstRunWalksThroughThePagesBeforeTheBoard) {
    Run("settle");
    Run("press btnPlay");
    Run("settle");
    Json tutorial = Run("state");
    ASSERT_EQ(tutorial["panels"], Json::parse(R"(["STATIC", "tutorial"])"));
    EXPECT_FALSE(tutorial["board"]["canAct"].get<bool>());
    int pages = 0;
    while (Run("state")["panels"].size() == 2 && pages < 10) {
        Run("press btnNext");
        Run("step 50");
        ++pages;
    }
    EXPECT_EQ(pages, 4);
    Run("settle");
    Json board = Run("state");
    EXPECT_EQ(board["panels"], Json::parse(R"(["STATIC"])"));
    EXPECT_TRUE(board["board"]["canAct"].get<bool>());
    EXPECT_TRUE(Has(events, Json::parse(R"(["TUTORIAL_END", {"type": "tutorial_show"}])")));
    EXPECT_EQ(board["errors"], Json::array());
}

}  // namespace
}  // namespace Tallyplunk::Play
