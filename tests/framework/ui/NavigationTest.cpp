/*
 * Drives the panel stack with simulated taps, key presses and frames, then checks panel state,
 * depths and the journal that the test panels write. A test writes any JSON of its own first, then
 * loads a scene through Enter or LoadSceneNow, and only then touches Nav(), which throws while
 * there is no controller. A push changes the stack at once, but opening, animated closing and
 * covered scene changes need frames, so Settle or Frames stands between such an action and the
 * checks on its end. Expected depths, positions and history strings are exact, so a change to the
 * counters or to the log format must be matched here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/ui/navigation/LoadingController.h"
#include "framework/ui/navigation/ToastMessage.h"
#include "platform/device/Log.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/tween/UITweener.h"
#include "tests/framework/ui/NavigationTestSupport.h"

namespace Korvo::NavigationTest {
namespace {

// Tests of the stack as a whole, run on the templates and scenes that SetUp writes. They read the
// journal by exact line, in the form "Popup.Start".
class NavigationTest : public NavigationFixture {
protected:
    static bool Has(const std::string& line) {
        return std::find(Journal().begin(), Journal().end(), line) != Journal().end();
    }
    static int Count(const std::string& line) {
        return static_cast<int>(std::count(Journal().begin(), Journal().end(), line));
    }
    // Returns a panel that has finished opening, with the blocker off again. It throws because
    // ASSERT macros need a function returning void; the cast gives null both for an unknown id and
    // for a panel that is not a TestPanel.
    TestPanel& PushOpen(const char* type) {
        auto* panel = dynamic_cast<TestPanel*>(Nav().PushPanel(type));
        if (panel == nullptr)
            throw std::runtime_error("not pushed");
        Settle();
        return *panel;
    }
};

TEST_F(NavigationTest, APopupOpensOverTheRootByATapAndReturnsItsAnswerWhenClosedByATap) {
    Enter("Title");
    UIPanelController* root = Nav().rootPanel();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetPanelType(), "STATIC");
    // Depth and z follow two separate steps. The root found in the scene has depth 55 and z -600;
    // the first panel above it gets 155 and -1200, the next 160 and -1800. So pushed panels count
    // up by 5 from 150, while z moves by -600 per level.
    EXPECT_EQ(root->panelDepth(), 55);
    EXPECT_EQ(root->transform().localPosition().z, -600.0f);
    EXPECT_FALSE(Nav().hasOpenedPanel());
    EXPECT_FALSE(Nav().isOpenedBlocker()) << "the root has opened";
    // Compares positions in the journal. If the Top line is absent, its index is the journal's
    // size and the check fails.
    EXPECT_LT(std::find(Journal().begin(), Journal().end(), "TitlePanel.Top") - Journal().begin(),
              std::find(Journal().begin(), Journal().end(), "TitlePanel.Awake") - Journal().begin())
        << "a root found in the scene is pushed before it wakes";

    // y -600 is the centre of btnOpen in the scene text. Its OnClick_Open pushes the popup within
    // the tap's two frames, so the checks that follow see a panel that is on the stack but still
    // opening.
    Tap(0, -600);
    auto* popup = Top();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup, root);
    EXPECT_EQ(popup->GetPanelType(), "popup");
    EXPECT_EQ(popup->panelDepth(), 155);
    EXPECT_EQ(popup->transform().localPosition().z, -1200.0f);
    ASSERT_NE(popup->backdropWidget(), nullptr) << "the config's Gray backdrop";
    EXPECT_EQ(popup->backdropWidget()->depth, -1);
    EXPECT_TRUE(Nav().isOpenedBlocker()) << "on until the popup has opened";
    EXPECT_FALSE(Has("Popup.Start"));
    // The opener sits on the navigation entity, not on the popup, so it can still be read after
    // the popup has closed.
    auto& opener = Nav().entity().AddComponent<TestOpener>();
    popup->onClose.Add(Engine::EventDelegate::Named(opener, "OnClose_Popup", true));
    Settle();
    EXPECT_TRUE(Has("Popup.Start"));
    EXPECT_FALSE(Nav().isOpenedBlocker());
    EXPECT_TRUE(Nav().hasOpenedPanel());

    // The same spot as the first tap. The dialog frame is 720 high and spans -360 to 360, so -600
    // misses it and lands on the backdrop; the root keeps the one click it had.
    Tap(0, -600);
    EXPECT_EQ(dynamic_cast<TestPanel*>(root)->clicks, 1) << "the backdrop takes the touch";
    // y -230 is the centre of btnOk. OnClick_Ok starts an animated close, and OnBeforeClosing sets
    // "yes" in time for the onClose handler to receive it.
    Tap(0, -230);
    Settle();
    EXPECT_EQ(opener.answers, std::vector<std::string>{"yes"});
    EXPECT_EQ(Nav().topPanel(), root);
    EXPECT_EQ(Nav().topPanelType(), "STATIC");
    // The root is logged by entity name behind a $, as it was not pushed by id. Each opening
    // writes the blocker going on and off; the close writes only the removal.
    EXPECT_EQ(Nav().GetPanelHistoryLog(),
              "+$TitlePanel, +CommonBlocker, -CommonBlocker, +popup, +CommonBlocker, "
              "-CommonBlocker, -popup");
    // The popup took the counter from 150 to 155 and its removal took it back, so the next push
    // gets 155 again and not 160.
    EXPECT_EQ(Nav().PushPanel("popup")->panelDepth(), 155) << "the counter went back to 150";
}

// The cover template sets hidePreviousPanels. The test checks that hiding reaches every panel
// below, while showing reaches only the one that becomes the top.
TEST_F(NavigationTest, ACoveringPanelHidesThoseBelowAndShowsThemAgainWhenItCloses) {
    Enter("Title");
    TestPanel& popup = PushOpen("popup");
    Journal().clear();
    TestPanel& cover = PushOpen("cover");
    EXPECT_EQ(cover.panelDepth(), 160);
    EXPECT_EQ(cover.transform().localPosition().z, -1800.0f);
    EXPECT_FALSE(popup.entity().activeSelf());
    EXPECT_FALSE(Nav().rootPanel()->entity().activeSelf());
    EXPECT_TRUE(Has("Popup.Hide+"));
    EXPECT_TRUE(Has("TitlePanel.Hide+"));
    Journal().clear();
    // Close(true) skips the closing animation, so one frame is enough. The journal was emptied
    // just before, which lets the whole list be compared: the cover is told of its end first, then
    // the popup is shown, then it is told that it is the top.
    cover.Close(true);
    Frames(1);
    EXPECT_EQ(Top(), &popup);
    EXPECT_TRUE(popup.entity().activeSelf());
    EXPECT_FALSE(Nav().rootPanel()->entity().activeSelf()) << "only the top shows itself";
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Cover.BeforeClosing", "Cover.Close", "Popup.Show+", "Popup.Top"}));
}

TEST_F(NavigationTest, AClosingPanelTakesNoMoreTapsAndRemovesItselfUnderANewerPanel) {
    Enter("Title");
    TestPanel& first = PushOpen("popup");
    // Three taps on btnOk take six frames in all, and the closing animation is still running when
    // they end. The first tap starts the close; the others must not reach OnClick_Ok, or clicks
    // would rise above 1.
    Tap(0, -230);
    Tap(0, -230);
    Tap(0, -230);
    EXPECT_EQ(first.clicks, 1) << "closing, it takes no more taps";
    EXPECT_FALSE(first.takesInput());
    // Pushed while the popup is still closing, so the popup is no longer the top when its
    // animation ends. Removing the top at that moment would take the wrong panel; two must remain,
    // the root and this one.
    TestPanel* second = dynamic_cast<TestPanel*>(Nav().PushPanel("plain"));
    ASSERT_NE(second, nullptr);
    Settle();
    EXPECT_TRUE(Has("Popup.Close"));
    EXPECT_EQ(Top(), second) << "the closed panel removed itself, not the top";
    EXPECT_EQ(Nav().panels().size(), 2u);
    EXPECT_FALSE(Nav().isOpenedBlocker());
}

TEST_F(NavigationTest, TheBackKeyClosesTheTopPanelAndDoesNothingWhileItOpens) {
    Enter("Title");
    auto* popup = Nav().PushPanel("popup");
    // Three frames leave the popup in the middle of its opening, with the blocker on.
    // TestBackTarget::CanGoBack then answers false and the key press has no effect.
    Frames(3);
    PressBack();
    EXPECT_FALSE(popup->willDispose()) << "the blocker is on while it opens";
    Settle();
    PressBack();
    EXPECT_TRUE(popup->willDispose());
    Settle();
    EXPECT_EQ(Nav().topPanelType(), "STATIC");
    // The refused press must leave no trace: two presses, but one close.
    EXPECT_EQ(Count("Popup.Close"), 1);

    // A panel closed while it is still opening still lets the blocker go.
    auto* early = Nav().PushPanel("popup");
    Frames(3);
    early->Close(false);
    Settle();
    EXPECT_FALSE(Nav().isOpenedBlocker());
    EXPECT_EQ(Nav().topPanelType(), "STATIC");
}

// Walks the whole path of a covered change: the loading panel opens, the scene loads, the loading
// panel waits in Opened, and it closes only after OnInitializedScene. Game uses loading in
// SceneInfos and names Title as its backScene.
TEST_F(NavigationTest, ScenesChangeBehindTheLoadingPanelAndTheBackKeyLeadsBack) {
    Enter("Title");
    auto* loading = dynamic_cast<LoadingController*>(Nav().GetLoadingPanel());
    ASSERT_NE(loading, nullptr);
    TestPanel& popup = PushOpen("popup");
    int before = 0;
    Nav().onBeforeChangeScene().AddListener(Engine::Delegate<void()>::Lambda([&before] { ++before; }));
    // The second argument is the id of a panel to push once Game has loaded. The call itself only
    // starts the cover and writes the history row; Title stays active until the cover is complete.
    Nav().ChangeScene("Game", "popup");
    EXPECT_TRUE(loading->entity().activeSelf());
    EXPECT_EQ(loading->state, LoadingState::Opening);
    EXPECT_NE(Nav().GetNavigationHistoryLog().find("SCN:Game"), std::string::npos)
        << "written before the load";
    Tap(0, -230);
    EXPECT_EQ(popup.clicks, 0) << "no panel takes taps once the scene is being left";
    PressBack();
    EXPECT_FALSE(popup.willDispose());
    EXPECT_EQ(Engine::SceneManager::ActiveName(), "Title") << "the load waits for the cover";
    Settle();
    EXPECT_EQ(before, 1);
    ASSERT_EQ(Engine::SceneManager::ActiveName(), "Game");
    ASSERT_EQ(Nav().scene()->name, "Game");
    // Enter loads Title directly through SceneManager, so no scene row was current when the change
    // began and there is nothing to remember as previous.
    EXPECT_EQ(Nav().prevScene(), nullptr) << "the first scene was not entered through a change";
    EXPECT_EQ(Nav().rootPanel()->entity().GetName(), "BoardPanel");
    EXPECT_EQ(Nav().topPanelType(), "popup") << "pushed on arrival";
    // These two calls must come in this order. After OnChangeScene the new scene's loading panel
    // stands fully open; OnInitializedScene then starts to close it and runs its callback at the
    // end of the closing, not at the call.
    Nav().OnChangeScene();
    // Asked for again because the Game scene carries its own CommonLoading; the pointer taken in
    // Title belongs to the scene that was left.
    auto* arrived = Nav().GetLoadingPanel();
    EXPECT_EQ(arrived->state, LoadingState::Opened);
    bool uncovered = false;
    Nav().OnInitializedScene(Engine::Delegate<void()>::Lambda([&uncovered] { uncovered = true; }));
    EXPECT_FALSE(uncovered);
    Settle();
    EXPECT_TRUE(uncovered);
    EXPECT_EQ(arrived->state, LoadingState::Closed);
    EXPECT_FALSE(arrived->entity().activeSelf());

    // Closing the popup leaves the root alone on the stack, so GoBack leads out of the scene. It
    // is called directly because Enter adds the back key component only to the scene it loads
    // itself.
    Top()->Close(true);
    Frames(1);
    Nav().GoBack();
    Settle();
    EXPECT_EQ(Engine::SceneManager::ActiveName(), "Title") << "the Game row leads back to the title";
    // Title appears only as the target of the way back. Its first entry, made by Enter, is not in
    // the scene history.
    EXPECT_EQ(Nav().GetSceneHistoryLog(), "Game, Title");
    ASSERT_NE(Nav().prevScene(), nullptr);
    EXPECT_EQ(Nav().prevScene()->name, "Game");
}

TEST_F(NavigationTest, ToastsStackAndGoAwayByThemselves) {
    Enter("Title");
    Engine::Entity* layer = Nav().toastMessageRoot()->parent();
    EXPECT_EQ(layer->GetName(), "_PanelToastMessage");
    // The toast layer takes its depth from the loading panel, 900 - 10 = 890. A scene without a
    // loading panel gives 990 instead.
    EXPECT_EQ(layer->GetComponent<Engine::UIPanel>()->depth, 890) << "under the loading panel (900)";
    for (const char* text : {"one", "two", "three"})
        Nav().ShowToastMessage(text, "UI/ToastMessage");
    const auto toasts = Nav().toastMessages();
    ASSERT_EQ(toasts.size(), 3u);
    // The newest toast stands at 520 and each older one is 130 lower. With three shown, "one" has
    // been moved down twice, to 520 - 2 * 130 = 260, and "two" once, to 390.
    EXPECT_EQ(toasts[0]->transform().localPosition().y, 520.0f - 260.0f);
    EXPECT_EQ(toasts[1]->transform().localPosition().y, 520.0f - 130.0f);
    EXPECT_EQ(toasts[2]->transform().localPosition().y, 520.0f);
    EXPECT_EQ(toasts[2]->lblMessage->text(), "three");
    // The cast picks the overload that takes a template, where a plain nullptr could also match a
    // string pointer.
    Nav().ShowToastMessage(static_cast<const Engine::Template*>(nullptr));
    EXPECT_EQ(Nav().toastMessages().size(), 3u) << "no template, no toast";
    Frames(130);
    EXPECT_TRUE(Nav().toastMessages().empty());
    EXPECT_EQ(Nav().toastMessageRoot()->transform().childCount(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(NavigationTest, StackOperationsKeepTheirCountersAndRefuseWhatIsMissing) {
    Enter("Title");
    UIPanelController* root = Nav().rootPanel();
    EXPECT_EQ(Nav().PushPanel("missing"), nullptr);
    EXPECT_EQ(Nav().topPanelType(), "") << "unchanged: a root found in the scene sets no id";
    EXPECT_EQ(Nav().panels().size(), 1u);
    auto* a = Nav().PushPanel("plain");
    auto* b = Nav().PushPanel("plain");
    auto* c = Nav().PushPanel("popup");
    // Two panels share the id "plain". By default the search returns the newer one, nearer the
    // top; with true it returns the older.
    EXPECT_EQ(Nav().GetPanel("plain"), b);
    EXPECT_EQ(Nav().GetPanel("plain", true), a);
    EXPECT_EQ(Nav().PopPanel(a), a);
    EXPECT_EQ(Nav().PopPanel(a), nullptr) << "no longer on the stack";
    // The pushes gave a, b and c 155, 160 and 165. Taking a out from the middle leaves the counter
    // at 165, so the next depth is 170. Lowering it would give the new panel the same depth as c.
    EXPECT_EQ(Nav().PushPanel("plain")->panelDepth(), 170) << "a removal below the top keeps the counter";
    // The three are b, c and the panel just pushed. With the root alone the counter is back at
    // 150, so the next push gets 155.
    EXPECT_EQ(Nav().PopToRootPanel().size(), 3u);
    EXPECT_EQ(Nav().topPanel(), root);
    EXPECT_EQ(Nav().PushPanel("plain")->panelDepth(), 155);
    (void)c;
    // An id that is not on the stack stops nothing, so the whole stack is emptied. Callers that
    // want to keep the root use PopToRootPanel.
    EXPECT_EQ(Nav().PopToPanel("nothing").size(), 2u) << "every panel, the root too";
    EXPECT_EQ(Nav().topPanel(), nullptr);
    EXPECT_EQ(Nav().PopPanel(), nullptr);

    // Without a current scene row these do nothing at all.
    Nav().GoBack();
    Nav().ReloadScene();
    // Gives a load started by mistake the frames it would need to show.
    Frames(2);
    EXPECT_EQ(Engine::SceneManager::ActiveName(), "Title");
    EXPECT_EQ(Nav().GetSceneHistoryCount(), 0);
}

// The faded template sets deactivateOnStart and has two children with tweeners, 0.2 seconds on
// Frame and 0.5 on Second. The panel counts as started when the first child's tweener ends.
TEST_F(NavigationTest, AFadedPanelKeepsItsContentHiddenUntilItOpens) {
    Enter("Title");
    auto* panel = Nav().PushPanel("faded");
    Engine::Entity* frame = panel->entity().Find("Frame");
    Engine::Entity* second = panel->entity().Find("Second");
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(panel->GetComponent<Engine::UIPanel>()->alpha(), 0.0f);
    Frames(2);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(panel->GetComponent<Engine::UIPanel>()->alpha(), 1.0f);
    EXPECT_LT(second->GetComponent<Engine::UIWidget>()->alpha(), 0.1f) << "its tweener plays from its start";
    // The count has to end between the two tweeners, past 0.2 seconds of play and short of 0.5. It
    // must be chosen anew if either duration changes.
    Frames(16);
    EXPECT_TRUE(Has("Faded.Start")) << "when the first child's tweener ends";
    EXPECT_LT(second->GetComponent<Engine::UIWidget>()->alpha(), 1.0f) << "the second still plays";
}

TEST_F(NavigationTest, AStackOfPanelsDrawsInOrder) {
    Enter("Title");
    PushOpen("popup");
    Nav().ShowToastMessage("hello", "UI/ToastMessage");
    Frames(12);
    auto device = Engine::RenderDevice::CreateHeadless(540, 960);
    // Half of the 1080 by 1920 that Push assumes, so taps sent after this line would land in the
    // wrong place. SetUp sets the full size again for the next test.
    Engine::Camera::SetOutputSize(540, 960);
    Engine::Image image = Engine::SceneRenderer::CaptureFrame(*device);
    image.SavePng("/tmp/navigation-stack.png");
    // The gray backdrop darkens the cream screen around the dialog.
    const Engine::Rgba8 corner = image.At(10, 10);
    EXPECT_LT(corner.r, 0xf6);

    // The loading panel covers everything, toasts included.
    Nav().OpenLoadingPanel(LoadingState::Opened);
    Frames(1);
    Engine::Image covered = Engine::SceneRenderer::CaptureFrame(*device);
    covered.SavePng("/tmp/navigation-loading.png");
    // The point is the toast's centre: at half scale y 520 lies 260 pixels above the middle, 480 -
    // 260 = 220, and x 0 is 270.
    EXPECT_LT(covered.At(270, 220).r, image.At(270, 220).r) << "the toast lies under the cover";
}

}  // namespace
}  // namespace Korvo::NavigationTest

namespace Korvo::NavigationTest {
namespace {

// Tests of single panel settings and of scenes that lack parts. Several write their own template
// or scene files before loading, in place of those from SetUp.
class PanelDetailTest : public NavigationFixture {
protected:
    static bool Has(const std::string& line) {
        return std::find(Journal().begin(), Journal().end(), line) != Journal().end();
    }
    static int Count(const std::string& line) {
        return static_cast<int>(std::count(Journal().begin(), Journal().end(), line));
    }
};

TEST_F(PanelDetailTest, AutoHideTargetsGoOffOnceAndComeBackExactly) {
    Write("Test/Hider.json", PanelTemplate("Hider", R"({"backdropType": "Transparent"})", false,
                                           R"(, {"name": "Glow", "components": [{"type": "UIWidget"}]},
                                                {"name": "Off", "active": false, "components": [{"type": "UIWidget"}]})"));
    // Takes the place of the table from SetUp, so "popup", "cover" and "faded" cannot be pushed in
    // this test.
    Write("PanelTemplates.json", R"({"type": "PanelTemplates", "templates": [
        {"name": "hider", "template": "Test/Hider"}, {"name": "plain", "template": "Test/Plain"}]})");
    Enter("Title");
    auto* hider = Nav().PushPanel("hider");
    Engine::Entity* glow = hider->entity().Find("Glow");
    Engine::Entity* off = hider->entity().Find("Off");
    // Glow is on and Off is already off when the first panel covers them, so only Glow is switched
    // off by the hider and only Glow is its to restore.
    hider->autoHideTargets = {glow, off};
    Settle();
    auto* first = Nav().PushPanel("plain");
    EXPECT_FALSE(glow->activeSelf());
    off->SetActive(true);  // switched on by someone else while covered
    // A second cover must not make the hider record its targets again: Glow is off by now and
    // would be lost from the list to restore.
    Nav().PushPanel("plain");
    Nav().PopPanel();
    EXPECT_EQ(Top(), first);
    EXPECT_FALSE(glow->activeSelf()) << "still covered";
    Nav().PopPanel();
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(off->activeSelf()) << "only what it switched off is restored, nothing more is touched";
}

TEST_F(PanelDetailTest, TheBackdropRoutesTouchesAndItsModifiersFollowIt) {
    Enter("Title");
    auto* popup = Nav().PushPanel("popup");
    Settle();
    ASSERT_NE(popup->backdropTouch(), nullptr);
    int presses = 0, clicks = 0;
    // The flag chooses the moment: false calls on the press, true on the finished click. y 700 is
    // above the dialog frame, which ends at 360, so the touch falls through to the backdrop.
    popup->CatchFallThroughTouchEvent(Engine::Delegate<void()>::Lambda([&presses] { ++presses; }), false);
    Push(Engine::PointerPhase::Down, 0, 700);
    Frames(1);
    EXPECT_EQ(presses, 1) << "a press is caught when it goes down";
    Push(Engine::PointerPhase::Up, 0, 700);
    Frames(1);
    // An empty delegate removes the press handler, so the next tap raises clicks and leaves
    // presses at 1.
    popup->CatchFallThroughTouchEvent({}, false);
    popup->CatchFallThroughTouchEvent(Engine::Delegate<void()>::Lambda([&clicks] { ++clicks; }), true);
    Tap(0, 700);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 1);

    // Modifiers follow the backdrop; an empty entry is named and skipped.
    Engine::Entity& holder = Engine::Entity::Create("fx", &popup->entity());
    auto& modifier = holder.AddComponent<RenderQueueModifier>();
    popup->renderQueueModifiers = {nullptr, &modifier};
    std::vector<std::string> warnings;
    auto id = Engine::Log::AddListener(
        [&warnings](Engine::Log::Level level, std::string_view text, std::string_view) {
            if (level == Engine::Log::Level::Warning)
                warnings.emplace_back(text);
        });
    popup->SetBackdrop(holder, false);
    // The listener holds a reference to the local warnings list, so it must be gone before the
    // test returns.
    Engine::Log::RemoveListener(id);
    EXPECT_EQ(warnings, std::vector<std::string>{"renderQueueModifiers[0] is NULL"});
    EXPECT_EQ(holder.transform().localPosition().z, 100.0f);
}

TEST_F(PanelDetailTest, TheLoadingMaskCallsBackOnceAtItsEndAndTheBlockerWritesEachSwitch) {
    Enter("Title");
    auto* loading = Nav().GetLoadingPanel();
    std::vector<std::string> calls;
    Nav().OpenLoadingPanel(LoadingState::Opened);
    EXPECT_EQ(loading->state, LoadingState::Opened);
    Nav().OpenLoadingPanel(LoadingState::Closing,
                           Engine::Delegate<void()>::Lambda([&calls] { calls.push_back("first"); }));
    // Two frames leave the first closing unfinished. The second call replaces its callback, so
    // "first" is dropped and never called, and whoever waits on it would wait forever.
    Frames(2);
    Nav().OpenLoadingPanel(LoadingState::Closing,
                           Engine::Delegate<void()>::Lambda([&calls] { calls.push_back("second"); }));
    EXPECT_EQ(loading->state, LoadingState::Closing);
    Settle();
    EXPECT_EQ(calls, std::vector<std::string>{"second"}) << "a later Init replaces the kept callback";
    EXPECT_EQ(loading->state, LoadingState::Closed);

    const int before = Nav().GetPanelHistoryCount();
    // The history counts calls, not changes, so switching on twice writes two rows. The state is a
    // plain flag: one switch off is enough to undo both.
    Nav().ToggleBlockerPanel(true);
    Nav().ToggleBlockerPanel(true);
    EXPECT_EQ(Nav().GetPanelHistoryCount(), before + 2);
    EXPECT_TRUE(Engine::UIBlocker::IsBlocking());
    Nav().GoBack();
    Nav().ToggleBlockerPanel(false);
    EXPECT_FALSE(Engine::UIBlocker::IsBlocking());
}

TEST_F(PanelDetailTest, AScenesOwnLayersAreOptional) {
    Write("Scenes/Bare.json", R"({"entities": [{"name": "UI Root", "layer": 5, "components": [
        {"type": "UIRoot"}, {"type": "UINavigationController"}], "children": [
        {"name": "Root", "components": [{"type": "UIPanel"}, {"type": "TestPanel"}]}]}]})");
    Write("Scenes/Empty.json", R"({"entities": [{"name": "UI Root", "components": [
        {"type": "UIRoot"}, {"type": "UINavigationController"}]}]})");
    // With no title scene and no rows, every scene change by name has nothing to find. The calls
    // below must return before they touch the toasts or the history.
    Write("SceneInfos.json", R"({"type": "SceneInfos", "scenes": []})");
    Engine::SceneManager::LoadSceneNow("Bare");
    Nav().ShowToastMessage("still here", "UI/ToastMessage");
    Nav().ChangeSceneToTitle();
    Nav().ReloadScene();
    Nav().GoBack();
    Frames(2);
    EXPECT_EQ(Engine::SceneManager::ActiveName(), "Bare") << "no title row, no current row: nothing";
    EXPECT_EQ(Nav().toastMessages().size(), 1u) << "not even the toasts are cleared";
    EXPECT_EQ(Nav().GetNavigationHistoryLog().find("SCN:"), std::string::npos);
    EXPECT_EQ(Nav().toastMessageRoot()->parent()->GetComponent<Engine::UIPanel>()->depth, 990);
    bool called = false;
    Nav().OpenLoadingPanel(LoadingState::Opening,
                           Engine::Delegate<void()>::Lambda([&called] { called = true; }));
    // The callback runs inside the call, with no frame in between, so a caller that waits for the
    // cover goes on in scenes without one.
    EXPECT_TRUE(called) << "no loading panel passes the callback on";
    Nav().ToggleBlockerPanel(true);
    EXPECT_FALSE(Nav().isOpenedBlocker());
    Nav().ShowToastMessage("UI/Missing");
    EXPECT_EQ(Nav().toastMessages().size(), 1u) << "a missing template shows nothing";
    // Drops what was logged so far, so that the one error counted below comes from loading Empty.
    errors.clear();
    Engine::SceneManager::LoadSceneNow("Empty");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("No root panel found."), std::string::npos);
}

// Unlike a root found in the scene, this one is created by a push: it has its id as type, takes
// 155 from the panel counter, is logged without the $ and makes hasOpenedPanel true.
TEST_F(PanelDetailTest, ADynamicRootIsPushedByIdAndCountsAsOpened) {
    Write("Scenes/Dynamic.json", R"({"entities": [{"name": "UI Root", "layer": 5, "components": [
        {"type": "UIRoot"}, {"type": "UINavigationController", "isDynamicRoot": true, "rootPanelType": "plain"}]}]})");
    Engine::SceneManager::LoadSceneNow("Dynamic");
    ASSERT_NE(Nav().rootPanel(), nullptr);
    EXPECT_EQ(Nav().rootPanel()->GetPanelType(), "plain");
    EXPECT_EQ(Nav().rootPanel()->panelDepth(), 155);
    EXPECT_TRUE(Nav().hasOpenedPanel());
    EXPECT_EQ(Nav().GetPanelHistoryLog(), "+plain");
}

TEST_F(PanelDetailTest, AManuallyStartedPanelWaitsForOpenAndAnImmediateCloseRunsItsListsInOrder) {
    Write("Test/Manual.json", PanelTemplate("Manual", R"({"manuallyStart": true})"));
    Write("PanelTemplates.json", R"({"type": "PanelTemplates", "templates": [
        {"name": "manual", "template": "Test/Manual"}]})");
    Enter("Title");
    auto* panel = Nav().PushPanel("manual");
    Settle();
    EXPECT_FALSE(Has("Manual.Start"));
    // The blocker goes on with the push and stays on until Open has finished, so a panel started
    // by hand holds back input for as long as nobody opens it.
    EXPECT_TRUE(Nav().isOpenedBlocker());
    panel->Open();
    panel->Open();
    Settle();
    EXPECT_EQ(Count("Manual.Start"), 1);
    EXPECT_FALSE(Nav().isOpenedBlocker());

    std::vector<std::string> order;
    panel->onClose.Add(Engine::EventDelegate::Lambda([&order] { order.push_back("close"); }));
    // Asks the controller from inside the handler. onClosed runs after the panel has left the
    // stack, when the root is already the top; onClose runs before.
    panel->onClosed.Add(Engine::EventDelegate::Lambda([&order] {
        order.push_back(UINavigationController::instance()->topPanelType() == "STATIC"
                            ? "closed after the pop"
                            : "closed");
    }));
    panel->Close(true);
    // A second Close must add nothing, neither to the order list nor to the journal. The panel is
    // still read here because no frame has passed since the first.
    panel->Close(false);
    EXPECT_EQ(order, (std::vector<std::string>{"close", "closed after the pop"}));
    EXPECT_EQ(Count("Manual.BeforeClosing"), 1) << "a panel closes once";
    EXPECT_TRUE(panel->onClose.empty());
}

}  // namespace
}  // namespace Korvo::NavigationTest
