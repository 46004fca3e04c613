/*
 * Walks the tutorial popup page by page and tries the answers of the review prompt. Presses are
 * made by calling the panels' click handlers or the fixture's back key, with frames in between
 * wherever a delay or a clip has to pass. A launcher put in place during setup collects the store
 * addresses instead of opening them, and GameData keeps the flags that say whether the tutorial
 * was seen and the review settled.
 */
#include <gtest/gtest.h>

#include "game/core/data/GameData.h"
#include "game/screens/board/PanelReview.h"
#include "game/screens/board/PanelTutorial.h"
#include "platform/device/UrlOpener.h"
#include "tests/game/boardpopups/BoardPopupTest.h"

namespace Tallyplunk::Testing {
namespace {

class TutorialReviewTest : public BoardPopupTest {
protected:
    void SetUp() override {
        BoardPopupTest::SetUp();
        urls.clear();
        // The lambda captures this fixture, so TearDown has to replace it before the object goes
        // away. Returning true reports the address as opened.
        Engine::UrlOpener::SetLauncher([this](const std::string& url) {
            urls.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        Engine::UrlOpener::SetLauncher({});
        BoardPopupTest::TearDown();
    }
    std::vector<std::string> urls;
};

TEST_F(TutorialReviewTest, EachPageTakesNextOnlyAfterItsDelayAndTheLastOneEnds) {
    auto* panel = Open<PanelTutorial>("tutorial");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilOpened());
    ASSERT_TRUE(Shown(panel->widPages[0]));
    const auto pages = static_cast<std::int32_t>(panel->widPages.size());
    // Two pages at least, so that both the tap and the back key get to turn one.
    ASSERT_GE(pages, 2);
    for (std::int32_t page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        // Within the delay neither a tap nor the back key turns the page.
        panel->OnClick_Next();
        Back();
        EXPECT_EQ(panel->pageIndex, page);
        EXPECT_FALSE(GameData::instance().IsSetTutorialFlag("tutorial_show"));
        // 45 frames of 1/60 s make 0.75 s, by which time the page has to accept input.
        Frames(45);
        // Even pages are turned by a tap and odd ones by the back key, so the two routes share one
        // walk.
        if (page % 2 == 0)
            panel->OnClick_Next();
        else
            Back();
        // The last page has no successor to show; turning it ends the tutorial, which the flag and
        // event after the loop confirm.
        if (page + 1 < pages) {
            EXPECT_EQ(panel->pageIndex, page + 1);
            EXPECT_FALSE(Shown(panel->widPages[page]));
            EXPECT_TRUE(Shown(panel->widPages[page + 1]));
        }
    }
    EXPECT_TRUE(GameData::instance().IsSetTutorialFlag("tutorial_show"));
    EXPECT_TRUE(Has("TUTORIAL_END tutorial_show"));
    ASSERT_TRUE(FramesUntil([&] { return Closed(); }));
    // Counted after the popup has closed, so an end event sent a second time during closing would
    // be noticed.
    EXPECT_EQ(std::count(events.begin(), events.end(), "TUTORIAL_END tutorial_show"), 1);
}

// One and two stars settle the matter without the store, three leaves the prompt free to return,
// and four or five open the store and settle it.
TEST_F(TutorialReviewTest, TheStarsDecideWhetherTheStoreOpensAndWhetherToAskAgain) {
    const struct {
        std::int32_t stars;
        bool askedAgain;
        bool storeOpened;
        const char* answer;
    } cases[] = {
        {1, false, false, "REVIEW_ACTION close"}, {2, false, false, "REVIEW_ACTION close"},
        {3, true, false, "REVIEW_ACTION close"},  {4, false, true, "REVIEW_ACTION yes"},
        {5, false, true, "REVIEW_ACTION yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        TearDown();
        // Runs this class's SetUp, which also empties urls, so the size checked at the end of the
        // row belongs to that row alone.
        SetUp();
        GameData& data = GameData::instance();
        // Raises the wait count first; without this a zero after opening would prove nothing.
        data.IncrReviewWaitCount();
        auto* panel = Open<PanelReview>("review");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(data.GetReviewWaitCount(), 0) << "opening the prompt restarts its wait";
        ASSERT_TRUE(UntilOpened());
        // Pointers to the five handlers let the row pick one by number: 4 stars call index 3,
        // OnClick_Star4.
        void (PanelReview::*star[])() = {&PanelReview::OnClick_Star1, &PanelReview::OnClick_Star2,
                                         &PanelReview::OnClick_Star3, &PanelReview::OnClick_Star4,
                                         &PanelReview::OnClick_Star5};
        (panel->*star[c.stars - 1])();
        EXPECT_TRUE(Has("REVIEW_ACTION star" + std::to_string(c.stars)));
        EXPECT_FALSE(Has(c.answer)) << "the answer waits for the stars' clip";
        ASSERT_TRUE(FramesUntil([&] { return Closed(); }));
        EXPECT_TRUE(Has(c.answer));
        EXPECT_EQ(data.IsConfirmedReview(), !c.askedAgain);
        EXPECT_EQ(urls.size(), c.storeOpened ? 1u : 0u);
    }
}

TEST_F(TutorialReviewTest, TheCloseButtonLetsThePromptComeBack) {
    auto* panel = Open<PanelReview>("review");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UntilOpened());
    panel->OnClick_Close();
    ASSERT_TRUE(FramesUntil([&] { return Closed(); }));
    EXPECT_TRUE(Has("REVIEW_ACTION close"));
    // An unconfirmed review is what lets the prompt return, the same outcome as three stars.
    EXPECT_FALSE(GameData::instance().IsConfirmedReview());
    EXPECT_TRUE(urls.empty());
}

}  // namespace
}  // namespace Tallyplunk::Testing
