/*
 * Checks toggles, a stepped slider and partly filled sprites on one shared panel. Toggles and the
 * slider are built on inactive entities, activated once configured, and then driven by pointer
 * events with a frame run after each. The filled sprites need no frames: their mesh is requested
 * directly and its area is compared with the expected share of the rectangle.
 */
#include <cmath>

#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/controls/UIToggle.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

class ControlsTest : public WidgetFixture {
protected:
    // The base has to run first: Square writes into the folder and Panel attaches to the root, and
    // both are created there.
    void SetUp() override {
        WidgetFixture::SetUp();
        Square("white", "#ffffff");
        panel = &Panel("Panel", 1);
    }
    // Press and release get a frame each, so the controls see them as two separate steps.
    static void Tap(float x, float y) {
        Input::PushPointer(At(PointerPhase::Down, x, y));
        Frame();
        Input::PushPointer(At(PointerPhase::Up, x, y));
        Frame();
    }
    // Builds a box that takes touches, with a check mark as its child one depth above. The toggle
    // shows its value through the mark's alpha, and each change is appended to the shared list as
    // the name plus "+" or "-".
    UIToggle& Toggle(const char* name, float x, int group) {
        UISprite& box = Sprite(name, *panel, "white", {x, 0}, {100, 100});
        box.raycastTarget = true;
        UISprite& mark = Sprite("Mark", box.entity(), "white", {0, 0}, {60, 60}, 1);
        // Keeps the toggle from starting before its group, mark and callback are set.
        box.entity().SetActive(false);
        auto& toggle = box.entity().AddComponent<UIToggle>();
        toggle.group = group;
        toggle.activeSprite = Ref<UIWidget>(&mark);
        // The same callback serves all toggles: it asks for the current toggle instead of
        // capturing one, so it also names a toggle that another one switched off.
        toggle.onChange.Add(EventDelegate::Lambda([this] {
            changes.push_back(UIToggle::current()->entity().GetName() +
                              (UIToggle::current()->value() ? "+" : "-"));
        }));
        box.entity().SetActive(true);
        return toggle;
    }
    /// The area of a sprite's filled mesh (its quads, as two triangles each).
    static float Area(UISprite& sprite) {
        // Filled directly from the sprite as it is configured now, so no frame has to run before
        // measuring.
        UIGeometry geometry;
        sprite.OnFill(geometry);
        float area = 0.0f;
        auto triangle = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
            // Half the absolute cross product, so the winding order does not matter. For (0, 0),
            // (200, 0), (200, 100) it gives 200 * 100 / 2 = 10000.
            return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        };
        // Four vertices make one quad. Writing the bound as q + 3 keeps an empty mesh from
        // underflowing the unsigned size and gives it area 0; a quad with two equal corners still
        // counts correctly as one triangle.
        for (std::size_t q = 0; q + 3 < geometry.verts.size(); q += 4) {
            const auto* v = &geometry.verts[q];
            area += triangle(v[0], v[1], v[2]) + triangle(v[0], v[2], v[3]);
        }
        return area;
    }

    Entity* panel = nullptr;
    std::vector<std::string> changes;
};

TEST_F(ControlsTest, TogglesOfAGroupAreRadioButtonsThatNameThemselves) {
    UIToggle& a = Toggle("a", -200, 1);
    UIToggle& b = Toggle("b", 0, 1);
    UIToggle& solo = Toggle("solo", 200, 0);
    a.SetValue(true);  // before start: only the starting value
    Frame();
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(a.activeSprite->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(b.activeSprite->alpha(), 0.0f);

    // One tap on "b" yields two changes, and the one switched off reports first.
    Tap(0, 0);
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    Tap(0, 0);  // the one that is on stays on
    // Group 0 does not bind its toggles, so a second tap switches this one off again, unlike "b"
    // above.
    Tap(200, 0);
    Tap(200, 0);
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+", "solo+", "solo-"}));
    EXPECT_EQ(UIToggle::GetActiveToggle(1), &b);
    EXPECT_FALSE(solo.value());
}

TEST_F(ControlsTest, ASliderTakesTheValueUnderTheFingerInSteps) {
    UISprite& track = Sprite("Slider", *panel, "white", {0, 0}, {400, 40});
    track.raycastTarget = true;
    UISprite& fill = Sprite("Fill", track.entity(), "white", {0, 0}, {400, 40}, 1);
    Entity& thumb = Entity::Create("Thumb", &track.entity());
    track.entity().SetActive(false);
    auto& slider = track.entity().AddComponent<UISlider>();
    slider.foregroundWidget = Ref<UIWidget>(&fill);
    slider.backgroundWidget = Ref<UIWidget>(&track);
    slider.thumb = Ref<Entity>(&thumb);
    // Five steps include both ends, so they lie 0.25 apart: 0, 0.25, 0.5, 0.75 and 1.
    slider.numberOfSteps = 5;
    track.entity().SetActive(true);
    Frame();

    // The track runs from -200 to 200, so x = -110 is 90 / 400 = 0.225 along it.
    Input::PushPointer(At(PointerPhase::Down, -110, 0));  // 0.225 of the way: the step 0.25
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    // A quarter of 400 is 100 wide. With its left end held at -200 the fill's centre moves to
    // -150, while the thumb sits at the fill's right end, -100.
    EXPECT_NEAR(fill.width, 100.0f, 1e-3f);
    EXPECT_NEAR(fill.transform().localPosition().x, -150.0f, 1e-3f) << "filled from the left end";
    EXPECT_NEAR(thumb.transform().localPosition().x, -100.0f, 1e-3f);
    Input::PushPointer(At(PointerPhase::Move, 150, 0));
    Frame();
    Input::PushPointer(At(PointerPhase::Up, 150, 0));
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

TEST_F(ControlsTest, FilledSpritesCoverTheirShareOfTheRectangle) {
    UISprite& sprite = Sprite("Fill", *panel, "white", {0, 0}, {200, 100});
    sprite.type = UISprite::Type::Filled;
    struct Case {
        UISprite::FillDirection direction;
        float amount;
        bool invert;
        float share;  // of the rectangle's area
    };
    // A sweep around the middle of the bottom edge through 45 degrees from the left covers
    // the triangle (0.5, 0), (0, 0), (0, 0.5) of the unit square: an eighth.
    const Case cases[] = {
        {UISprite::FillDirection::Horizontal, 0.3f, false, 0.3f},
        {UISprite::FillDirection::Vertical, 0.6f, true, 0.6f},
        {UISprite::FillDirection::Radial90, 0.5f, false, 0.5f},
        {UISprite::FillDirection::Radial180, 0.25f, false, 0.125f},
        {UISprite::FillDirection::Radial180, 0.5f, true, 0.5f},
        {UISprite::FillDirection::Radial360, 0.25f, false, 0.25f},
        {UISprite::FillDirection::Radial360, 0.75f, true, 0.75f},
        {UISprite::FillDirection::Radial360, 0.125f, false, 0.125f},
        {UISprite::FillDirection::Radial360, 1.0f, false, 1.0f},
        {UISprite::FillDirection::Radial360, 0.0f, false, 0.0f},
    };
    // One sprite is reused, so each case has to set all three fields. Inverting changes which part
    // is covered and not how much, so its share still equals the amount.
    for (const Case& c : cases) {
        sprite.fillDirection = c.direction;
        sprite.fillAmount = c.amount;
        sprite.invert = c.invert;
        // The full rectangle is 200 * 100 = 20000, and the tolerance is one unit of that area.
        EXPECT_NEAR(Area(sprite), 20000.0f * c.share, 1.0f)
            << static_cast<int>(c.direction) << " at " << c.amount;
    }
}

}  // namespace
}  // namespace Engine::WidgetTest
