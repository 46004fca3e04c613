#include <filesystem>

#include <gtest/gtest.h>

#include "game/cashreward/HalvorenPanelReward.h"
#include "game/cashreward/HalvorenSDK.h"
#include "game/cashreward/HalvorenWidgetCard.h"
#include "game/cashreward/HalvorenWidgetTimer.h"
#include "platform/publisher/QuarvSdk.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Template.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk::Testing {
namespace {

/// The shipped widget templates in a world whose ad facade never initialises, so that the
/// widgets wait for the bridge; the service itself is opened by hand.
class HalvorenWidgetsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Resources::SetRoot(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources");
    }
    template <class T>
    static T& Make(const char* path) {
        Engine::Entity& made = Engine::Template::Load(path).Instantiate();
        Frames(1);
        return *made.GetComponent<T>();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }
    static void OpenService() {
        Engine::QuarvSdk::Init(Engine::InitInfo("tallyplunk", "0.1.0", "player", "Organic"), {}, {});
        Frames(1);
    }
};

TEST_F(HalvorenWidgetsTest, WidgetsWaitHiddenUntilTheServiceOpens) {
    HalvorenWidgetCard& card = Make<HalvorenWidgetCard>("UI/CashReward/HalvorenWidgetCard");
    HalvorenSDK& bridge = HalvorenSDK::instance();
    EXPECT_FALSE(card.entity().activeSelf());
    EXPECT_EQ(bridge.widgetCount(), 1u);

    // A notice while the service is still closed initialises nobody.
    bridge.OnHalvorenSdkInitialized(false);
    EXPECT_FALSE(card.entity().activeSelf());

    OpenService();
    bridge.OnHalvorenSdkInitialized(true);
    EXPECT_TRUE(card.entity().activeSelf());
    EXPECT_FALSE(card.widLoading->activeSelf());
    EXPECT_TRUE(card.btnOpen->isEnabled());
    EXPECT_EQ(card.lblCash->text(), "0.00");

    // A scene change empties the registry; a widget of the old scene is not called again.
    bridge.ClearWidgets();
    EXPECT_EQ(bridge.widgetCount(), 0u);
}

TEST_F(HalvorenWidgetsTest, TheTimerCountsFrameTimeAndAsksThePredicate) {
    OpenService();
    HalvorenWidgetTimer& timer = Make<HalvorenWidgetTimer>("UI/CashReward/HalvorenWidgetTimer");
    HalvorenSDK::instance().OnHalvorenSdkInitialized(true);
    timer.Init();
    ASSERT_TRUE(timer.isRunning);
    EXPECT_EQ(timer.lblCount->text(), "03:00");
    EXPECT_FALSE(timer.btnOpen->isEnabled());
    Frames(61);
    EXPECT_EQ(timer.lblCount->text(), "02:59");
    Frames(179 * 60);
    EXPECT_FALSE(timer.isRunning);
    EXPECT_TRUE(timer.btnOpen->isEnabled());
    EXPECT_TRUE(timer.lblClaim->entity().activeSelf());

    // While the board says no, a tap changes nothing.
    timer.SetPredicateOpen(HalvorenWidgetTimer::Predicate::Lambda([] { return false; }));
    timer.OnClick_Open();
    EXPECT_TRUE(timer.btnOpen->isEnabled());
    EXPECT_FALSE(timer.isRunning);
}

TEST_F(HalvorenWidgetsTest, TheAdLocationNamesTheRaisedAndTheSentEvent) {
    HalvorenSDK& bridge = HalvorenSDK::instance();
    const struct {
        const char* origin;
        const char* sent;
        const char* location;
    } cases[] = {{"Combo3", "FreePP", "Combo3_FreePP"}, {"Sign", "Sign", "Sign"}};
    for (const auto& c : cases) {
        bridge.SetEventNameOrigin(c.origin);
        bridge.SetEventName(c.sent);
        EXPECT_EQ(HalvorenPanelReward::AdLocation(), c.location);
    }
}

}  // namespace
}  // namespace Tallyplunk::Testing
