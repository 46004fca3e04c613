/*
 * Supplies the panels, scenes and input that the navigation tests run on. SetUp links the shared
 * resources into the test's folder and writes templates and scenes as JSON text; Enter loads one
 * of them and connects the back key to TestBackTarget. Taps then travel through Push to the
 * buttons, whose handlers on TestPanel act on the controller and note themselves in one shared
 * journal. Positions in the JSON and the coordinates of the tests' taps belong together, so moving
 * a button means changing the tests too.
 */
#include "tests/framework/ui/NavigationTestSupport.h"

#include "framework/ui/input/BackButtonController.h"
#include "platform/scene/Template.h"

namespace Korvo::NavigationTest {

ENGINE_COMPONENT(TestPanel);
ENGINE_COMPONENT(TestOpener);

// One list for the whole process, built on first use. Lines from an earlier test would stay in it,
// so SetUp empties it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The base fields come first so that "config" and the rest still load. The method names must match
// the "method" entries in the JSON below.
void TestPanel::Describe(Engine::Fields<TestPanel>& fields) {
    UIPanelController::Describe(fields);
    fields.Method("OnClick_Ok", &TestPanel::OnClick_Ok);
    fields.Method("OnClick_Open", &TestPanel::OnClick_Open);
}

void TestPanel::OnClick_Ok() {
    ++clicks;
    Note("Ok");
    Close(false);
}

void TestPanel::OnClick_Open() {
    ++clicks;
    Note("Open");
    UINavigationController::instance()->PushPanel("popup");
}

// Runs before the onClose handlers, which is why the result set here reaches them.
void TestPanel::OnBeforeClosing() {
    Note("BeforeClosing");
    SetCloseResult("yes");
}

// Refuses while the blocker is on, so the key cannot close a panel that is still opening, and
// refuses for a top panel that takes no input because it is closing.
bool TestBackTarget::CanGoBack() {
    UINavigationController* nav = UINavigationController::instance();
    if (nav == nullptr || nav->isOpenedBlocker())
        return false;
    UIPanelController* top = nav->topPanel();
    return top != nullptr && top->takesInput() && top->CanGoBack();
}

// To be called only after CanGoBack has returned true: the instance and the top panel are used
// unchecked.
void TestBackTarget::GoBack() {
    UINavigationController::instance()->topPanel()->GoBack();
}

namespace {

// The shared templates and art are the game's own; the panels and scenes are the test's.
void LinkResources(const std::filesystem::path& folder) {
    const std::filesystem::path shipped = TALLYPLUNK_SOURCE_DIR "/Resources";
    for (const char* name : {"Art", "UI", "Clips", "PanelBackdropTemplates.json"})
        std::filesystem::create_symlink(shipped / name, folder / name);
}

}  // namespace

// Builds a panel whose first child, Frame, holds the dialog and, if asked for, the opening
// tweener, left disabled for the panel to start. config is pasted in as a JSON object.
// extraChildren follows Frame in the array and so must begin with a comma.
std::string NavigationFixture::PanelTemplate(const std::string& name, const std::string& config, bool tween,
                                             const std::string& extraChildren) {
    const std::string tweener =
        tween ? R"(, {"type": "TweenScale", "enabled": false, "from": [0.6, 0.6, 1], "to": [1, 1, 1],
                     "duration": 0.2, "method": "OutBack"})"
              : "";
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "UIPanel"}, {"type": "TestPanel", "config": )" + config + R"(}],
      "children": [{"name": "Frame", "components": [
        {"type": "UISprite", "spriteName": "dialog_frame", "spriteType": "Sliced", "width": 820, "height": 720})" +
           tweener + R"(],
        "children": [
          {"name": "Ribbon", "position": [0, 330, 0], "components": [
            {"type": "UISprite", "spriteName": "ribbon", "spriteType": "Sliced", "width": 760, "height": 150,
             "depth": 1}]},
          {"name": "Well", "position": [0, 40, 0], "components": [
            {"type": "UISprite", "spriteName": "dialog_well", "spriteType": "Sliced", "width": 640, "height": 300,
             "depth": 1}]},
          {"name": "btnOk", "position": [0, -230, 0], "components": [
            {"type": "UISprite", "spriteName": "btn_primary", "spriteType": "Sliced", "width": 420, "height": 140,
             "depth": 2, "raycastTarget": true},
            {"type": "UIButton", "onClick": [{"target": "", "method": "OnClick_Ok"}]}]}]})" +
           extraChildren + "]}";
}

// navigation is pasted behind the controller's last field and must begin with a comma when not
// empty. The camera's cullingMask 32 is 1 << 5, which matches layer 5 of the UI Root. The button's
// target path repeats rootPanel, so handler and panel stay together.
std::string NavigationFixture::SceneText(const std::string& rootPanel, const std::string& navigation) {
    return R"({"entities": [{"name": "UI Root", "layer": 5, "components": [
        {"type": "UIRoot"},
        {"type": "UINavigationController", "loadingPanel": "UI Root/CommonLoading",
         "blockerPanel": "UI Root/CommonBlocker")" +
           navigation + R"(}],
      "children": [
        {"name": "Camera", "layer": 5, "position": [0, 0, -1000], "components": [
          {"type": "Camera", "orthographicSize": 1, "cullingMask": 32, "backgroundColour": "#f6e7c8"},
          {"type": "UICamera"}]},
        {"name": ")" +
           rootPanel + R"(", "components": [{"type": "UIPanel"}, {"type": "TestPanel"}], "children": [
          {"name": "Hud", "position": [0, 800, 0], "components": [
            {"type": "UISprite", "spriteName": "hud_pill", "spriteType": "Sliced", "width": 600, "height": 110}]},
          {"name": "btnOpen", "position": [0, -600, 0], "components": [
            {"type": "UISprite", "spriteName": "btn_secondary", "spriteType": "Sliced", "width": 420,
             "height": 140, "raycastTarget": true},
            {"type": "UIButton", "onClick": [{"target": "UI Root/)" +
           rootPanel + R"(", "method": "OnClick_Open"}]}]}]},
        {"template": "UI/CommonLoading"},
        {"template": "UI/CommonBlocker"}]}]})";
}

void NavigationFixture::SetUp() {
    UiTestWorld::SetUp();
    Journal().clear();
    LinkResources(folder);
    // Push relies on this size: its centre is 540, 960.
    Engine::Camera::SetOutputSize(1080, 1920);
    Write("Test/Popup.json", PanelTemplate("Popup", R"({"backdropType": "Gray"})"));
    Write("Test/Cover.json",
          PanelTemplate("Cover", R"({"hidePreviousPanels": true, "backdropType": "Black"})"));
    Write("Test/Plain.json", PanelTemplate("Plain", "{}", false));
    Write("Test/Faded.json", PanelTemplate("Faded", R"({"deactivateOnStart": true})", true,
                                           R"(, {"name": "Second", "components": [
                {"type": "UIWidget", "width": 10, "height": 10, "color": "#ffffff80"},
                {"type": "TweenAlpha", "enabled": false, "from": 0, "to": 1, "duration": 0.5}]})"));
    Write("PanelTemplates.json", R"({"type": "PanelTemplates", "templates": [
        {"name": "popup", "template": "Test/Popup"}, {"name": "cover", "template": "Test/Cover"},
        {"name": "plain", "template": "Test/Plain"}, {"name": "faded", "template": "Test/Faded"}]})");
    Write("SceneInfos.json", R"({"type": "SceneInfos", "titleSceneType": "Title", "scenes": [
        {"name": "Title", "sceneName": "Title", "canGoBack": false, "backScene": "", "useLoading": false},
        {"name": "Game", "sceneName": "Game", "canGoBack": true, "backScene": "Title", "useLoading": true}]})");
    Write("Scenes/Title.json", SceneText("TitlePanel"));
    Write("Scenes/Game.json", SceneText("BoardPanel"));
}

void NavigationFixture::TearDown() {
    // Input outlives the test, so a key left down by a test that stopped inside PressBack would
    // carry over into the next.
    Engine::Input::PushKey(Engine::Key::Back, false);
    UiTestWorld::TearDown();
}

// Goes past the navigation's own scene change, so no scene row becomes current and no history is
// written. On return the root has opened and the blocker is off.
void NavigationFixture::Enter(const std::string& scene) {
    Engine::SceneManager::LoadSceneNow(scene);
    auto& back = Nav().entity().AddComponent<BackButtonController>();
    back.Init(&backTarget);
    Settle();
}

UINavigationController& NavigationFixture::Nav() const {
    UINavigationController* nav = UINavigationController::instance();
    if (nav == nullptr)
        throw std::runtime_error("no navigation controller");
    return *nav;
}

// Null for an empty stack and also for a top panel that is not a TestPanel.
TestPanel* NavigationFixture::Top() const {
    return dynamic_cast<TestPanel*>(Nav().topPanel());
}

// Takes positions as the JSON has them, from the centre with y up, and turns them into pixels from
// the top left. (0, -230) becomes (540, 960 + 230) = (540, 1190).
void NavigationFixture::Push(Engine::PointerPhase phase, float x, float y) {
    Engine::Input::PushPointer(Engine::PointerEvent{phase, 540.0f + x, 960.0f - y, -1.0, 0});
}

// Press and release get a frame each, so the camera sees them as two events. PressBack does the
// same with the key.
void NavigationFixture::Tap(float x, float y) {
    Push(Engine::PointerPhase::Down, x, y);
    Frames(1);
    Push(Engine::PointerPhase::Up, x, y);
    Frames(1);
}

void NavigationFixture::PressBack() {
    Engine::Input::PushKey(Engine::Key::Back, true);
    Frames(1);
    Engine::Input::PushKey(Engine::Key::Back, false);
    Frames(1);
}

}  // namespace Korvo::NavigationTest
