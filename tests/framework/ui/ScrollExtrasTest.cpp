/*
 * Exercises the small scroll and layout components against real entities and frames: pivot tick
 * sounds, state buttons, two-list toggles, rounded sprites, item shifting, point following, grid
 * repositioning and anchored labels. Each test builds its entities from a JSON template or by
 * hand, runs whole frames so that the components can start and update, then reads the resulting
 * entity state. Input goes through Tap at design points measured from the screen's centre, so a
 * template's position and the tap that hits it must agree. The fixture writes the button art
 * before a test's template can ask for it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/ui/layout/UIButton2.h"
#include "framework/ui/layout/UIFollowPosition.h"
#include "framework/ui/layout/UIGridReposition.h"
#include "framework/ui/layout/UIRoundSprite.h"
#include "framework/ui/layout/UIStylizedLabel.h"
#include "framework/ui/layout/UIToggledComponents2.h"
#include "framework/ui/scroll/ScrollViewItemBase.h"
#include "framework/ui/scroll/UIScrollViewSFX.h"
#include "platform/audio/AudioManager.h"
#include "platform/widgets/controls/UIToggle.h"
#include "tests/framework/ui/PresentationTestSupport.h"

namespace Korvo {
namespace {

using Engine::Entity;
using Engine::UIButtonColor;

class ScrollExtrasTest : public PresentationWorld {
protected:
    void SetUp() override {
        PresentationWorld::SetUp();
        Write("Art/UI/btn.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"/>)");
    }
};

TEST_F(ScrollExtrasTest, TheTickSoundTicksForEachNewItemAtThePivot) {
    std::filesystem::create_directories(folder / "Sounds");
    // The length 44 is given because the text holds zero bytes; without it the string would end at
    // the first one and the file would be cut short.
    std::ofstream(folder / "Sounds/tick.wav", std::ios::binary) << std::string(
        "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\0\0\0\0", 44);
    Write("Settings/AudioItems.json", R"({"categories": [{"name": "SFX"}],
        "items": [{"id": "SFX_tick", "category": "SFX", "file": "Sounds/tick.wav"}]})");
    Engine::AudioManager::Init({folder, "Settings/AudioItems.json", false});
    // Empties the record of played sounds, so that the next call counts only what the component
    // itself plays.
    Engine::AudioManager::TakePlayedSounds();

    Entity& pivot = Entity::Create("pivot");
    Entity& a = Entity::Create("a");
    Entity& b = Entity::Create("b");
    Entity& c = Entity::Create("c");
    // Parks the items far outside the target zone, so that an item is at the pivot only when the
    // test puts it there.
    for (Entity* item : {&a, &b, &c})
        item->transform().SetPosition({5, 5, 0});
    Entity& holder = Entity::Create("sfx");
    auto& sfx = holder.AddComponent<UIScrollViewSFX>();
    sfx.target = AudioItemInfo{"SFX", "SFX_tick", false};
    sfx.pivot = &pivot.transform();

    // Within 0.1 across and 0.3 up and down, strictly.
    a.transform().SetPosition({0.05f, -0.2f, 0});
    EXPECT_TRUE(sfx.IsInTarget(a.transform()));
    // Exactly 0.1 across is already outside, because the limit itself does not count as in the
    // target.
    a.transform().SetPosition({0.1f, 0, 0});
    EXPECT_FALSE(sfx.IsInTarget(a.transform()));

    // None of the three items is in the zone here, since a was just left at 0.1, so the single
    // tick belongs to Init and not to an arriving item.
    sfx.Init({&a.transform(), &b.transform(), &c.transform()}, nullptr);
    int ticks = static_cast<int>(Engine::AudioManager::TakePlayedSounds().size());
    EXPECT_EQ(ticks, 1) << "Init ticks once";
    // Puts one item on the pivot for a single frame, moves it away again so that the next item
    // arrives alone, and returns how many sounds that frame played.
    auto pass = [&](Entity& item) {
        item.transform().SetPosition({0, 0, 0});
        Frames(1);
        item.transform().SetPosition({5, 5, 0});
        return static_cast<int>(Engine::AudioManager::TakePlayedSounds().size());
    };
    // One tick for a, one for b and none when a comes back, so the sum is 1 + 1 + 0 = 2.
    EXPECT_EQ(pass(a) + pass(b) + pass(a), 2) << "A, B, A tick for A and B only";
    // An item that has not ticked yet still does, so the silence before came from the repeated
    // item and not from a sound that had stopped working.
    EXPECT_EQ(pass(c), 1);
}

TEST_F(ScrollExtrasTest, StateButtonsShowTheChildOfTheirState) {
    Entity& made = Make("Buttons", R"({"name": "Buttons", "children": [
        {"name": "two", "components": [{"type": "UISprite", "spriteName": "btn", "raycastTarget": true},
           {"type": "UIButton2", "normalWidget": "two/normal", "disabledWidget": "two/disabled"}],
         "children": [{"name": "normal"}, {"name": "disabled"}]},
        {"name": "four", "position": [0, 300, 0], "components": [
           {"type": "UISprite", "spriteName": "btn", "raycastTarget": true},
           {"type": "UIButtonWidget", "normalWidget": "four/normal", "hoverWidget": "four/hover"}],
         "children": [{"name": "normal"}, {"name": "hover"}]},
        {"name": "switch", "position": [300, 0, 0], "components": [
           {"type": "UISprite", "spriteName": "btn", "raycastTarget": true}, {"type": "UIButton"},
           {"type": "UIButtonToggleTarget", "target": "target"}]},
        {"name": "target"}]})");
    Frames(2);
    auto* two = made.Find("two")->GetComponent<UIButton2>();
    two->SetState(UIButtonColor::State::Disabled, true);
    EXPECT_FALSE(made.Find("two/normal")->activeSelf());
    EXPECT_TRUE(made.Find("two/disabled")->activeSelf());
    // Undoes by hand what the Disabled state did. If SetState applied an unchanged state again, it
    // would hide this child once more.
    made.Find("two/normal")->SetActive(true);
    two->SetState(UIButtonColor::State::Disabled, true);
    EXPECT_TRUE(made.Find("two/normal")->activeSelf()) << "the same state changes nothing";

    auto* four = made.Find("four")->GetComponent<UIButtonWidget>();
    // The template names only a normal and a hover widget for this button, so the pressed state
    // has to fall back to one of them.
    four->SetState(UIButtonColor::State::Pressed, true);
    EXPECT_TRUE(made.Find("four/normal")->activeSelf()) << "no pressed child: the normal one";
    EXPECT_FALSE(made.Find("four/hover")->activeSelf());
    four->SetState(UIButtonColor::State::Hover, true);
    EXPECT_TRUE(made.Find("four/hover")->activeSelf());
    EXPECT_FALSE(made.Find("four/normal")->activeSelf());

    // The point is the switch's own position in the template. The first tap hides the target and
    // the second shows it again, so each click flips the current state.
    Tap(300, 0);
    EXPECT_FALSE(made.Find("target")->activeSelf());
    Tap(300, 0);
    EXPECT_TRUE(made.Find("target")->activeSelf());
}

TEST_F(ScrollExtrasTest, AToggleSwitchesItsTwoLists) {
    Entity& made = Make("Toggled", R"({"name": "Toggled", "components": [
        {"type": "UISprite", "spriteName": "btn", "raycastTarget": true}, {"type": "UIToggle"},
        {"type": "UIToggledComponents2", "activate": ["on"], "deactivate": ["off"]}],
        "children": [{"name": "on"}, {"name": "off"}]})");
    Frames(2);
    Tap(0, 0);
    EXPECT_TRUE(made.Find("on")->activeSelf());
    EXPECT_FALSE(made.Find("off")->activeSelf());
    // The next tap still reaches the toggle, but with this component disabled the lists must stay
    // as the first tap left them.
    made.GetComponent<UIToggledComponents2>()->SetEnabled(false);
    Tap(0, 0);
    EXPECT_TRUE(made.Find("on")->activeSelf()) << "a disabled component switches nothing";
}

TEST_F(ScrollExtrasTest, ARoundSpriteBuildsItsCornersFromSegments) {
    struct Case {
        float round;
        std::size_t vertices;
    };
    // The expected counts follow 4 * (2 * n + 1) for n segments: 36 vertices with 4 segments and
    // 164 with 20. With no rounding n is 0, which leaves the 4 corners of a plain quad.
    const Case cases[] = {{7, 4 * (2 * 4 + 1)}, {100, 4 * (2 * 20 + 1)}, {0, 4}};
    auto& sprite = Entity::Create("round", panel).AddComponent<UIRoundSprite>();
    sprite.spriteName = "btn";
    sprite.width = 400;
    sprite.height = 300;
    for (const Case& c : cases) {
        sprite.SetRound(c.round);
        // A fresh geometry for each case, so that the counts hold nothing from the case before.
        Engine::UIGeometry geometry;
        sprite.OnFill(geometry);
        EXPECT_EQ(geometry.verts.size(), c.vertices) << c.round;
        EXPECT_EQ(geometry.uvs.size(), c.vertices);
        if (c.round == 7) {
            // The sprite is 400 by 300 around its centre, so its left edge is at -200 and its
            // bottom at -150. The first vertex sits on the left edge, raised by the rounding of 7
            // to -143.
            EXPECT_FLOAT_EQ(geometry.verts[0].x, -200.0f) << "the left strip starts on the edge";
            EXPECT_FLOAT_EQ(geometry.verts[0].y, -150.0f + 7.0f);
        }
    }
}

TEST_F(ScrollExtrasTest, ItemsShiftTheirChildrenOnlyWithAMarker) {
    // Gives the test a way to call MoveVisual with a plain distance, where the public calls take a
    // share of the limit.
    struct Row : ScrollViewItemBase {
        void Shift(float d) { MoveVisual(d); }
    };
    Entity& marked = Entity::Create("marked", panel);
    Entity& mark = Entity::Create("mark", &marked);
    mark.transform().SetLocalPosition({-30, 0, 0});
    Entity& art = Entity::Create("art", &marked);
    art.transform().SetLocalPosition({5, 7, 0});
    auto& row = marked.AddComponent<Row>();
    row.moveLimitMark = &mark.transform();
    row.Init(0, nullptr);
    // The marker stands at -30 and the limit is its distance, so the sign is dropped.
    EXPECT_FLOAT_EQ(row.moveLimit, 30.0f);
    // Half of the limit is 15, so the art goes from 5 to 20 while its height of 7 stays.
    row.MoveVisualToRight(0.5f);
    EXPECT_EQ(art.transform().localPosition(), glm::vec3(20, 7, 0));
    // The shift is measured from the art's first place and not from where the last move left it: 5
    // - 30 = -25, where adding up the moves would give 20 - 30 = -10.
    row.MoveVisualToLeft(1.0f);
    EXPECT_EQ(art.transform().localPosition(), glm::vec3(-25, 7, 0));
    row.SetScale(2.0f);
    EXPECT_EQ(marked.transform().localScale(), glm::vec3(2));

    Entity& plain = Entity::Create("plain", panel);
    Entity& child = Entity::Create("child", &plain);
    auto& bare = plain.AddComponent<Row>();
    bare.Init(1, nullptr);
    // No moveLimitMark was set on this row, so even a direct distance of 40 must leave the child
    // in place.
    bare.Shift(40);
    EXPECT_EQ(child.transform().localPosition(), glm::vec3(0)) << "no marker: nothing moves";
}

}  // namespace
}  // namespace Korvo

namespace Korvo {
namespace {

TEST_F(ScrollExtrasTest, AFollowerStandsOnWholeUnitsOverItsPoint) {
    Entity& follower = Entity::Create("follower", panel);
    // The camera draws only layer 5, as its culling mask is 1u << 5.
    follower.layer = 5;
    auto& follow = follower.AddComponent<UIFollowPosition>();
    // The same camera serves as both the world and the UI camera, so the point maps back onto
    // itself and only the rounding remains to be seen.
    follow.Init(panel->transform().TransformPoint({10.7f, -3.2f, 0.0f}), camera, camera);
    Frames(1);
    // Both coordinates are rounded down: 10.7 becomes 10 and -3.2 becomes -4. Rounding to the
    // nearest would give 11 and -3, and cutting off the fraction would give -3 as well.
    EXPECT_EQ(follower.transform().localPosition(), glm::vec3(10, -4, 0));
}

}  // namespace
}  // namespace Korvo

namespace Korvo {
namespace {

TEST_F(ScrollExtrasTest, AGridRepositionerLaysOutTwiceAndRests) {
    Entity& made = Make("Grid", R"({"name": "Grid", "components": [
        {"type": "UIGrid", "cellWidth": 100, "cellHeight": 100}, {"type": "UIGridReposition"}],
        "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    auto* again = made.GetComponent<UIGridReposition>();
    // The first layout happens in this frame; the frames after it cover the second, after which
    // the component turns itself off.
    Frames(1);
    made.Find("b")->transform().SetLocalPosition({999, 999, 0});
    Frames(2);
    EXPECT_FALSE(again->enabled()) << "done after its second layout";
    made.Find("b")->transform().SetLocalPosition({999, 999, 0});
    // The component has switched itself off by now, so it is enabled again first. Reposition then
    // lays the grid out within the call, as no frame runs before the check.
    again->SetEnabled(true);
    again->Reposition();
    EXPECT_NE(made.Find("b")->transform().localPosition(), glm::vec3(999, 999, 0));
}

}  // namespace
}  // namespace Korvo

namespace Korvo {
namespace {

TEST_F(ScrollExtrasTest, AStylizedLabelPlacesItselfByItsAnchorsOnceWhenItStarts) {
    Entity& boxEntity = Entity::Create("box", panel);
    auto& box = boxEntity.AddComponent<Engine::UIWidget>();
    box.width = 400.0f;
    auto& label = Entity::Create("label", panel).AddComponent<UIStylizedLabel>();
    // The left side is tied to the box's left edge plus 10 and the right side to its right edge
    // minus 10, so a box 400 wide gives 400 - 20 = 380.
    label.leftAnchor = {Engine::Ref<Entity>(&boxEntity), false, 0.0f, 10.0f};
    label.rightAnchor = {Engine::Ref<Entity>(&boxEntity), false, 1.0f, -10.0f};
    label.updateAnchors = Engine::UIRect::AnchorUpdate::OnStart;
    Frames(1);
    EXPECT_FLOAT_EQ(label.width, 380.0f) << "placed by its init step";
    // A label that still followed its anchors would become 600 - 20 = 580 wide in the next frame.
    box.width = 600.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(label.width, 380.0f) << "anchors that update on start are not followed later";
}

}  // namespace
}  // namespace Korvo
