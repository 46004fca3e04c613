#include <string>
#include <vector>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/social/SocialHelper.h"
#include "tests/play/PlaySession.h"

namespace Tallyplunk::Play {
namespace {

using Navigation = Korvo::UINavigationController;

class SocialViewsPlay : public PlaySession {
protected:
    static std::vector<std::string> History() {
        std::vector<std::string> out;
        for (int i = 0; i < Navigation::GetPanelHistoryCount(); ++i)
            out.push_back(Navigation::GetPanelHistory()[i]);
        return out;
    }
};

// No platform service is connected: each view's request fails at once, and the screen gets
// its input back in the same frame, with nothing left open.
TEST_F(SocialViewsPlay, APlatformViewThatCannotOpenGivesTheScreenBack) {
    Run("settle");
    Navigation& navigation = *Navigation::instance();
    for (void (*open)(Navigation&) : {&SocialHelper::OpenLeaderboard, &SocialHelper::OpenAchievement}) {
        std::vector<std::string> expected = History();
        expected.push_back("+CommonBlocker");
        expected.push_back("-CommonBlocker");
        open(navigation);
        EXPECT_FALSE(navigation.isOpenedBlocker());
        // The history keeps its last entries only.
        const std::vector<std::string> after = History();
        ASSERT_LE(after.size(), expected.size());
        EXPECT_EQ(after, std::vector<std::string>(expected.end() - static_cast<std::ptrdiff_t>(after.size()),
                                                  expected.end()));
    }
    Run("step 5");
    Json title = Run("state");
    EXPECT_EQ(title["panels"], Json::array({"STATIC"}));
    EXPECT_EQ(title["errors"], Json::array());
}

}  // namespace
}  // namespace Tallyplunk::Play
