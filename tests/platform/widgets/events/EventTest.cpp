/*
 * Drives the UI's touch handling with pointer events and checks which entity receives what. Probes
 * append their events to one journal shared by the whole process, while a scripted component
 * records the calls that buttons make by name. Each pointer event is followed by at least one
 * frame, because the input is handled there. Together the tests cover depth order, clipping,
 * fall-through, blocking, dragging, button states and releases off the widget.
 */
#include "platform/scene/Template.h"
#include "platform/widgets/controls/UIButton.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

// A panel's script: its handlers are called by name from the buttons' delegates.
class ClickTarget : public Component {
public:
    static void Describe(Fields<ClickTarget>& fields) {
        fields.Method("OnClick_Play", &ClickTarget::OnClick_Play);
        fields.Method("OnClick_Level", &ClickTarget::OnClick_Level);
    }
    void OnClick_Play() { calls.push_back("play"); }
    // The template's parameter list [3, "tap"] is converted to these two types, which gives the
    // entry "level 3 tap".
    void OnClick_Level(int level, std::string why) {
        calls.push_back("level " + std::to_string(level) + " " + why);
    }
    bool WantsUpdates() const override { return false; }
    std::vector<std::string> calls;
};
ENGINE_COMPONENT(ClickTarget);
ENGINE_COMPONENT(EventProbe);

class EventTest : public WidgetFixture {
protected:
    void SetUp() override {
        // Square needs the resource folder that the base creates.
        WidgetFixture::SetUp();
        Square("white", "#ffffff");
    }
    static void Push(PointerPhase phase, float x, float y) { Input::PushPointer(At(phase, x, y)); }
    /// A press and release at one point, a frame each, plus a frame to settle.
    static void Tap(float x, float y) {
        Push(PointerPhase::Down, x, y);
        Frame();
        Push(PointerPhase::Up, x, y);
        Frame();
    }
    // The probe sits on the sprite's own entity, so journal entries carry the name given here. The
    // sprite reaches 100 units from its centre in each direction.
    UISprite& Target(const char* name, Entity& panel, glm::vec2 at, int depth) {
        UISprite& sprite = Sprite(name, panel, "white", at, {200, 200}, depth);
        sprite.raycastTarget = true;
        sprite.entity().AddComponent<EventProbe>();
        return sprite;
    }
};

TEST_F(EventTest, TheFrontWidgetTakesTheTouchAndClaimsItOthersFallThrough) {
    Entity& back = Panel("Back", 10);
    Entity& front = Panel("Front", 20);
    // Along x, "low" covers -100 to 100, "high" -50 to 150 and "higher" 0 to 200. So -60 hits only
    // the first, -30 the first two and 80 all three, where panel depth decides before widget
    // depth.
    Target("low", back, {0, 0}, 100);      // high widget depth, but in the back panel
    Target("high", front, {50, 0}, 0);     // front panel wins where they overlap
    Target("higher", front, {100, 0}, 1);  // same panel, higher depth
    Entity& clipped = Panel("Clipped", 30);
    auto& clipPanel = *clipped.GetComponent<UIPanel>();
    clipPanel.clipping = UIPanel::Clipping::SoftClip;
    // This panel has the highest depth and its sprite spans y from -100 to 100, so it would win
    // the first three cases if the clip region, which lies further down, were not respected.
    clipPanel.baseClipRegion = {0, -400, 200, 200};
    Target("hidden", clipped, {0, 0}, 0);  // outside its panel's clip: not hit
    Entity& floor = Entity::Create("Floor");
    floor.AddComponent<EventProbe>();
    // The floor has no widget and gets only what the UI did not hit. Such a touch stays unclaimed,
    // though the floor still receives the full press, release and click.
    UICamera::SetFallThrough(&floor);

    struct Case {
        float x, y;
        const char* expected;
        bool claimed;
    };
    const Case cases[] = {
        {-60, 0, "low", true},
        {-30, 0, "high", true},
        {80, 0, "higher", true},
        {0, 600, "Floor", false},
    };
    for (const Case& c : cases) {
        // The journal is static, so entries of the previous case would otherwise mix with this
        // one.
        EventProbe::Journal().clear();
        Push(PointerPhase::Down, c.x, c.y);
        Frame();
        // Checked between press and release, while the touch is still down.
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::IsClaimed(Input::Touches()[0].touchId), c.claimed) << c.expected;
        Push(PointerPhase::Up, c.x, c.y);
        Frame();
        const std::string who = c.expected;
        EXPECT_EQ(EventProbe::Journal(),
                  (std::vector<std::string>{who + ".Press", who + ".Release", who + ".Click"}));
    }
}

TEST_F(EventTest, ABlockerSwallowsEveryTouchAndADragDoesNotClick) {
    Entity& panel = Panel("Panel", 1);
    Target("pad", panel, {0, 0}, 0);
    // The blocker claims the touch although it has no sprite and sits outside the root, and the
    // pad under the finger hears nothing.
    Entity& blocker = Entity::Create("Blocker");
    blocker.AddComponent<UIBlocker>();
    Push(PointerPhase::Down, 0, 0);
    Frame();
    EXPECT_TRUE(Input::IsClaimed(Input::Touches()[0].touchId));
    Push(PointerPhase::Up, 0, 0);
    Frame();
    EXPECT_TRUE(EventProbe::Journal().empty());

    // With the blocker inactive the same press reaches the pad again.
    blocker.SetActive(false);
    Push(PointerPhase::Down, 0, 0);
    Frame();
    // A move of 40 passes the drag threshold, and the start and the first drag arrive together in
    // this frame.
    Push(PointerPhase::Move, 40, 0);
    Frame();
    Push(PointerPhase::Move, 60, 0);
    Frame();
    // The finger is still over the pad, which ends at x = 100, so it is the drag that suppresses
    // the click. The release is reported before the end of the drag.
    Push(PointerPhase::Up, 60, 0);
    Frame();
    EXPECT_EQ(EventProbe::Journal(), (std::vector<std::string>{"pad.Press", "pad.DragStart", "pad.Drag",
                                                               "pad.Drag", "pad.Release", "pad.DragEnd"}));
}

TEST_F(EventTest, AButtonFromATemplateClicksThroughRealPointerInput) {
    // The first onClick entry names no component and the second does, yet both reach the script.
    // Layer 5 equals uiLayer, the only one in the camera's culling mask.
    Write("Dialog.json", R"({"name": "Dialog", "layer": 5,
        "components": [{"type": "UIPanel", "depth": 150}, {"type": "ClickTarget"}],
        "children": [
          {"name": "btnPlay", "layer": 5, "position": [0, -200, 0], "components": [
            {"type": "UISprite", "spriteName": "white", "spriteType": "Sliced", "width": 400, "height": 140,
             "raycastTarget": true},
            {"type": "UIButton", "pressScale": 0.9, "scaleDuration": 0.05,
             "onClick": [{"target": "", "method": "OnClick_Play"},
                         {"target": "", "component": "ClickTarget", "method": "OnClick_Level",
                          "parameters": [3, "tap"], "oneShot": true}]}]},
          {"name": "btnOff", "layer": 5, "position": [0, 200, 0], "components": [
            {"type": "UISprite", "spriteName": "white", "width": 400, "height": 140, "raycastTarget": true},
            {"type": "UIButton", "isEnabled": false,
             "onClick": [{"target": "", "method": "OnClick_Play"}]}]}]})");
    Entity& dialog = Template::Load("Dialog").Instantiate(&root->entity());
    auto& script = *dialog.GetComponent<ClickTarget>();
    Entity& play = *dialog.Find("btnPlay");
    Frame();

    Push(PointerPhase::Down, 0, -200);
    // Ten frames last about 0.17 s, longer than the 0.05 s scale animation, so the scale has
    // settled when it is read.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_NEAR(play.transform().localScale().x, 0.9f, 1e-4f) << "the button gives under the finger";
    EXPECT_EQ(play.GetComponent<UIButton>()->state(), UIButtonColor::State::Pressed);
    Push(PointerPhase::Up, 0, -200);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_NEAR(play.transform().localScale().x, 1.0f, 1e-4f);
    // The delegates run in the order of the template's list.
    EXPECT_EQ(script.calls, (std::vector<std::string>{"play", "level 3 tap"}));

    Tap(0, -200);  // the one-shot delegate has gone
    Tap(0, 200);   // a disabled button takes the touch but does not click
    Tap(0, -500);  // beside both buttons
    // Only the first of the three taps adds a call. The buttons cover y from -270 to -130 and from
    // 130 to 270, so -500 misses both.
    EXPECT_EQ(script.calls, (std::vector<std::string>{"play", "level 3 tap", "play"}));
    EXPECT_EQ(dialog.Find("btnOff")->GetComponent<UIButton>()->state(), UIButtonColor::State::Disabled);
}

TEST_F(EventTest, ReleasingBesideTheButtonDoesNotClick) {
    Entity& panel = Panel("Panel", 1);
    // The pad ends at x = 100, so 95 is on it and 105 is not. The absence of DragStart shows that
    // the release position, and not a drag, prevented the click.
    Target("pad", panel, {0, 0}, 0);
    // Less than the drag threshold, but off the widget: a press that slid off.
    Push(PointerPhase::Down, 95, 0);
    Frame();
    Push(PointerPhase::Up, 105, 0);
    Frame();
    EXPECT_EQ(EventProbe::Journal(), (std::vector<std::string>{"pad.Press", "pad.Release"}));
}

}  // namespace
}  // namespace Engine::WidgetTest
