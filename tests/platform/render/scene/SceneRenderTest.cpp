/*
 * Builds small scenes from one-colour squares, text and particles, renders them without a window
 * and checks single pixels and the frame's counters. The fixture writes the art to a folder of its
 * own and points the resource root there, so sprites are loaded by name just as data files name
 * them. A test changes components between calls to DrawFrame or CaptureFrame, and the next frame
 * must show the change. Pixel positions follow from the fixture's camera: world (x, y) lands on
 * (50 + 10x, 50 - 10y), so a unit square at the origin covers 45 to 55 both ways.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/animation/ClipBinding.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/PixelEffects.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/MaterialHolder.h"
#include "platform/render/scene/ParticleSystemRenderer.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/render/scene/ScreenCanvas.h"
#include "platform/render/scene/Shaders.h"
#include "platform/render/scene/SortingGroup.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/scene/TextMesh.h"
#include "platform/render/text/TextLayout.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tests/support/TestFolder.h"

namespace Engine {
namespace {

// A 100 × 100 square in one colour, one world unit at 100 source units per unit.
std::string SquareSvg(const char* colour) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)") +
           R"(<rect width="100" height="100" fill=")" + colour + R"("/></svg>)";
}

// The test framework builds a new fixture object for each test, so the raw camera pointer is set
// afresh by SetUp and is not carried past the world reset in TearDown.
class SceneRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        folder = Engine::Test::TestFolder("scene-render");
        std::filesystem::create_directories(folder / "Art");
        // Each stream is a temporary that closes at the end of its statement, so the file is
        // complete on disk before a sprite is loaded from it.
        std::ofstream(folder / "Art" / "red.svg") << SquareSvg("#ff0000");
        std::ofstream(folder / "Art" / "blue.svg") << SquareSvg("#0000ff");
        std::ofstream(folder / "Art" / "green.svg") << SquareSvg("#00ff00");
        // The root has to be set before the first LoadSprite or Template::Load, since the tests
        // give names relative to this folder, such as Art/red, without the extension.
        Resources::SetRoot(folder);
        device = RenderDevice::CreateHeadless(100, 100);
        // Ten world units across the 100-pixel output: a unit is 10 pixels.
        Entity& eye = Entity::Create("Camera");
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColour = Color::FromRgba(0x000000FF);
    }
    void TearDown() override {
        device.reset();
        World::Reset();
        std::filesystem::remove_all(folder);
    }

    // The position is local to the parent, if one is given. The renderer is returned rather than
    // the entity, because the tests mostly go on to set its sorting fields; they reach the entity
    // back through it.
    SpriteRenderer& Square(const char* name, const char* art, glm::vec3 at, Entity* parent = nullptr) {
        Entity& entity = Entity::Create(name, parent);
        entity.transform().SetLocalPosition(at);
        auto& renderer = entity.AddComponent<SpriteRenderer>();
        renderer.sprite = Graphics::LoadSprite(art);
        return renderer;
    }

    // Reads the whole output back for one pixel, so tests that scan an area take the image once
    // and loop over that instead.
    Rgba8 Pixel(int x, int y) { return device->ReadPixels().At(x, y); }

    std::filesystem::path folder;
    std::unique_ptr<RenderDevice> device;
    Camera* camera = nullptr;
};

TEST_F(SceneRenderTest, SpritesSortByLayerAndOrderAndGroupsSortAsOne) {
    Graphics::SetSortingLayers({"Back", "Default", "Front"});
    // Overlapping squares at the centre: the highest order on the highest layer wins.
    auto& red = Square("red", "Art/red", {0, 0, 0});
    // Red covers columns 45 to 55, blue 50 to 60 and green 40 to 50, all on the same rows. Each
    // sample below picks a column where a known set of them overlaps.
    auto& blue = Square("blue", "Art/blue", {0.5f, 0, 0});
    red.sortingOrder = 5;
    blue.sortingLayer = "Front";
    auto& green = Square("green", "Art/green", {-0.5f, 0, 0});
    green.sortingLayer = "Back";
    green.sortingOrder = 100;
    SceneRenderer::DrawFrame(*device);
    // The layer is compared before the order: blue on Front beats red's order 5.
    EXPECT_EQ(Pixel(50, 50), (Rgba8{0, 0, 255, 255}));
    // Green overlaps here with order 100, yet its layer Back keeps it beneath red.
    EXPECT_EQ(Pixel(47, 50), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(43, 50), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(10, 10), (Rgba8{0, 0, 0, 255}));

    // Two groups: everything in the group of order 2 draws over the group of order 1,
    // whatever the orders inside.
    Entity& low = Entity::Create("low");
    low.AddComponent<SortingGroup>().sortingOrder = 1;
    Entity& high = Entity::Create("high");
    high.AddComponent<SortingGroup>().sortingOrder = 2;
    // Red covers columns 75 to 85 and green 80 to 90, so column 83 shows which group is on top,
    // and column 77 is red alone.
    Square("lowRed", "Art/red", {3, 3, 0}, &low).sortingOrder = 50;
    Square("highGreen", "Art/green", {3.5f, 3, 0}, &high).sortingOrder = -50;
    SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(Pixel(83, 20), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(77, 20), (Rgba8{255, 0, 0, 255}));
}

TEST_F(SceneRenderTest, ARendererSortsWithTheGroupAboveItAsTheTreeChanges) {
    Entity& low = Entity::Create("low");
    low.AddComponent<SortingGroup>().sortingOrder = 1;
    Entity& high = Entity::Create("high");
    high.AddComponent<SortingGroup>().sortingOrder = 2;
    // Both squares cover pixel (82, 20) throughout the test, so its colour changes only when the
    // sorting does.
    auto& red = Square("red", "Art/red", {3, 3, 0}, &low);
    red.sortingOrder = 50;
    auto& green = Square("green", "Art/green", {3.5f, 3, 0}, &high);
    green.sortingOrder = -50;
    const Rgba8 redInk{255, 0, 0, 255};
    const Rgba8 greenInk{0, 255, 0, 255};
    SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(Pixel(82, 20), greenInk) << "the higher group";
    // Both renderers now answer to the group of order 2, where their own orders decide: 50 against
    // -50.
    red.transform().SetParent(&high.transform());
    SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(Pixel(82, 20), redInk) << "one group: the higher order";
    // The nearest group above a renderer is the one that counts, and the entity's own comes first.
    // Its order 5 is held against the other group's 2, not against red's 50, or red would stay on
    // top.
    auto& own = green.entity().AddComponent<SortingGroup>();
    own.sortingOrder = 5;
    SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(Pixel(82, 20), greenInk) << "a group of its own, higher still";
    // A disabled group is passed over, so green falls back to the group on its parent and loses
    // again with -50.
    own.SetEnabled(false);
    SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(Pixel(82, 20), redInk) << "its own group switched off";
}

TEST_F(SceneRenderTest, AnUnchangedFrameIsNotDrawnAgain) {
    auto& red = Square("red", "Art/red", {0, 0, 0});
    Square("blue", "Art/blue", {2, 0, 0});
    const auto first = SceneRenderer::DrawFrame(*device);
    EXPECT_TRUE(first.drawn);
    // Same texture, same material: the two squares are one call, after the clear.
    EXPECT_EQ(first.drawCalls, 2);
    // The frame is still built in order to be compared with the last one, so batches keeps its
    // count while nothing is sent to the device and drawCalls is 0.
    const auto second = SceneRenderer::DrawFrame(*device);
    EXPECT_FALSE(second.drawn);
    EXPECT_EQ(second.drawCalls, 0);
    EXPECT_EQ(second.batches, 2);
    // Each kind of change, to a colour, a position or the active flag, must make the next frame
    // differ. The repeat after the colour change shows that a change is drawn once and not from
    // then on.
    red.colour = Color{1, 1, 1, 0.5f};
    EXPECT_TRUE(SceneRenderer::DrawFrame(*device).drawn);
    EXPECT_FALSE(SceneRenderer::DrawFrame(*device).drawn);
    red.transform().SetLocalPosition({0.1f, 0, 0});
    EXPECT_TRUE(SceneRenderer::DrawFrame(*device).drawn);
    red.entity().SetActive(false);
    EXPECT_TRUE(SceneRenderer::DrawFrame(*device).drawn);
    // Blue covers columns 65 to 75, so with red inactive only the background is left at the
    // centre.
    EXPECT_EQ(Pixel(50, 50), (Rgba8{0, 0, 0, 255}));
}

TEST_F(SceneRenderTest, CamerasCullByLayerAndDrawIntoTheirViewports) {
    auto& red = Square("red", "Art/red", {0, 0, 0});
    red.entity().layer = 3;
    // A bit of the mask stands for a layer, so clearing bit 3 hides the entities on layer 3 from
    // this camera.
    camera->cullingMask = ~(1u << 3);
    SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(Pixel(50, 50), (Rgba8{0, 0, 0, 255}));
    // A second camera on the left half sees only layer 3, and clears in grey.
    Entity& second = Entity::Create("Second");
    auto& left = second.AddComponent<Camera>();
    left.cullingMask = 1u << 3;
    // The first camera covers the whole output, so this one has to draw later; otherwise the
    // other's clear would wipe out the left half.
    left.depth = 1;
    left.orthographicSize = 1.0f;
    // The viewport is 50 × 100 pixels and shows two units of height, so a unit is 50 pixels. The
    // red square fills its width and rows 25 to 75, which leaves grey at row 5.
    left.rect = {0.0f, 0.0f, 0.5f, 1.0f};
    left.backgroundColour = Color::FromRgba(0x808080FF);
    const auto stats = SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(stats.cameras, 2);
    EXPECT_EQ(Pixel(25, 50), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(25, 5), (Rgba8{128, 128, 128, 255}));
    EXPECT_EQ(Pixel(75, 50), (Rgba8{0, 0, 0, 255}));
    // The added camera does not displace the first as the main one, and the first still maps
    // points over the full output: (1, 1) gives 50 + 10 and 50 - 10.
    EXPECT_EQ(Camera::Main(), camera);
    const glm::vec2 screen = camera->WorldToScreenPoint({1.0f, 1.0f});
    EXPECT_EQ(screen, glm::vec2(60.0f, 40.0f));
}

TEST_F(SceneRenderTest, SpritesTheCameraDoesNotSeeAreLeftOut) {
    // The camera sees x and y from -5 to 5; a one-unit square at 5.6 lies wholly outside,
    // one at 5.4 reaches in by a tenth.
    auto& in = Square("in", "Art/red", {0, 0, 0});
    // It spans 4.9 to 5.9, which leaves just the last pixel column, 99, inside the view.
    auto& edge = Square("edge", "Art/blue", {5.4f, 0, 0});
    auto& out = Square("out", "Art/green", {5.6f, 0, 0});
    (void)in;
    (void)edge;
    EXPECT_EQ(SceneRenderer::DrawFrame(*device, true).renderersDrawn, 2);
    EXPECT_EQ(Pixel(99, 50), (Rgba8{0, 0, 255, 255}));
    // Scaled up it reaches in, and is drawn.
    out.transform().SetLocalScale({4.0f, 1.0f, 1.0f});
    // Four units wide about 5.6, the green square now starts at 3.6. Culling therefore has to take
    // the scale into account, not the sprite's size alone.
    EXPECT_EQ(SceneRenderer::DrawFrame(*device, true).renderersDrawn, 3);
    EXPECT_EQ(Pixel(99, 50), (Rgba8{0, 255, 0, 255}));
}

TEST_F(SceneRenderTest, TemplatesSetRendererFieldsAndMaterialsByName) {
    std::filesystem::create_directories(folder / "Materials");
    // The alpha, shader and render queue given here are looked for below on the crate, which names
    // this material by its path without the extension.
    std::ofstream(folder / "Materials" / "Ghost.json")
        << R"({"type": "Material", "colour": "#ffffff", "alpha": 0.5, "shader": "Effects/White", "renderQueue": 3100})";
    std::ofstream(folder / "Unit.json") << R"({"name": "Unit", "position": [0, 0, 0], "components": [
        {"type": "SortingGroup", "sortingOrder": 4},
        {"type": "MaterialHolder", "materials": ["Materials/Ghost"]}],
      "children": [
        {"name": "Crate", "components": [{"type": "SpriteRenderer", "sprite": "Art/blue", "colour": "#ff0000",
            "drawMode": "Sliced", "size": [2, 1], "sortingOrder": 1, "sharedMaterial": "Materials/Ghost"}]},
        {"name": "Label", "components": [{"type": "TextMesh", "text": "8", "size": 1.5, "colour": "#00ff00ff",
            "alignment": "Centre", "outlineWidth": 0.1, "sortingOrder": 2}]}]})";
    Entity& unit = Template::Load("Unit").Instantiate();
    auto* crate = unit.Find("Crate")->GetComponent<SpriteRenderer>();
    // An assertion that ends the test, since the lines after it read through the pointer.
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->drawMode, SpriteDrawMode::Sliced);
    EXPECT_EQ(crate->size, glm::vec2(2.0f, 1.0f));
    EXPECT_EQ(crate->colour, Color::FromRgba(0xFF0000FF));
    // The queue is the material's 3100, as the renderer's own data sets none.
    EXPECT_EQ(crate->EffectiveRenderQueue(), 3100);
    ASSERT_TRUE(crate->sharedMaterial);
    EXPECT_EQ(crate->sharedMaterial->shader, "Effects/White");
    auto* label = unit.Find("Label")->GetComponent<TextMesh>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "8");
    EXPECT_EQ(unit.GetComponent<MaterialHolder>()->Count(), 1u);

    SceneRenderer::DrawFrame(*device);
    // The crate spans 20 × 10 pixels, drawn white (the effect) at half alpha over black.
    const Rgba8 crateColour = Pixel(42, 50);
    // Half alpha over black gives 255 × 0.5, about 128. Equal red and green show that the effect
    // replaced the crate's own red tint. Column 42 lies on the crate, which starts at 40, but left
    // of the digit.
    EXPECT_NEAR(crateColour.r, 128, 2);
    EXPECT_EQ(crateColour.r, crateColour.g);
    // The green digit stands over the crate, centred on the unit.
    const Image frame = device->ReadPixels();
    // The bounds on green and red leave out the grey crate, whose channels are all near 128, so
    // only the digit's pixels are counted.
    int greenInk = 0;
    for (int y = 40; y < 60; ++y)
        for (int x = 40; x < 60; ++x)
            if (frame.At(x, y).g > 200 && frame.At(x, y).r < 100)
                ++greenInk;
    EXPECT_GT(greenInk, 10);

    // A deep copy carries every field.
    Entity& copy = Instantiate(unit);
    auto* copiedCrate = copy.Find("Crate")->GetComponent<SpriteRenderer>();
    ASSERT_NE(copiedCrate, nullptr);
    // The copy refers to the same sprite and the same shared material as the original; these are
    // compared by identity, while size and the fields after it are compared by value.
    EXPECT_EQ(copiedCrate->sprite, crate->sprite);
    EXPECT_EQ(copiedCrate->sharedMaterial, crate->sharedMaterial);
    EXPECT_EQ(copiedCrate->size, crate->size);
    EXPECT_EQ(copy.Find("Label")->GetComponent<TextMesh>()->outlineWidth, 0.1f);
    EXPECT_EQ(copy.GetComponent<SortingGroup>()->sortingOrder, 4);
    // Removed at once, so the next frame shows the original unit alone.
    SceneManager::DestroyImmediate(copy);

    // The renderer's own copy changes it alone.
    crate->material().alpha = 1.0f;
    // The shared material keeps its 0.5 although the renderer now draws with 1.0, which takes the
    // pixel from about 128 to 255.
    EXPECT_EQ(crate->sharedMaterial->alpha, 0.5f);
    SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(Pixel(42, 50), (Rgba8{255, 255, 255, 255}));
}

TEST_F(SceneRenderTest, TextInMotionKeepsItsGlyphsUntilItsScaleHolds) {
    Entity& entity = Entity::Create("Score");
    auto& text = entity.AddComponent<TextMesh>();
    text.text = "8";
    text.size = 2.0f;
    SceneRenderer::DrawFrame(*device);
    // The first quad is read next, and taking the front of an empty list is undefined.
    ASSERT_FALSE(text.Layout().quads.empty());
    // Taken as a copy, because the text may be laid out again by later frames and the old values
    // are needed for the comparison.
    const RectF resting = text.Layout().quads.front().uv;
    // While it grows, the glyph set at its resting size is drawn larger.
    entity.transform().SetLocalScale({1.3f, 1.3f, 1.0f});
    SceneRenderer::DrawFrame(*device);
    // The scale differs from the frame before both times, so the text counts as moving and keeps
    // its first glyphs.
    entity.transform().SetLocalScale({1.6f, 1.6f, 1.0f});
    SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(text.Layout().quads.front().uv, resting);
    // Held at its new scale, it is set again with glyphs of that size.
    SceneRenderer::DrawFrame(*device);
    const RectF settled = text.Layout().quads.front().uv;
    // The glyph image should be about 1.6 times as tall. The bound of 1.4 leaves room for rounding
    // to whole pixels and still rules out the 1.3 passed on the way.
    EXPECT_GT(settled.h, resting.h * 1.4f);
}

TEST_F(SceneRenderTest, ShadersTakeTheirValuesFromMaterialsAndPropertyBlocks) {
    Material flash;
    flash.name = "Flash";
    flash.shader = "Effects/Flash";
    flash.SetColour("_FlashColor", Color::White());
    flash.SetFloat("_FlashAmount", 0.0f);
    Material outline;
    outline.name = "Outline";
    outline.shader = "Effects/Outline";
    auto& flashed = Square("flashed", "Art/red", {-2, 0, 0});
    flashed.SetSharedMaterial(&flash);
    auto& outlined = Square("outlined", "Art/blue", {2, 0, 0});
    outlined.SetSharedMaterial(&outline);
    MaterialPropertyBlock block;
    // The outline material sets neither value, so the green ring below can only come from this
    // block.
    block.SetFloat("_OutlineSize", 3.0f);
    block.SetColour("_OutlineColor", Color::FromRgba(0x00FF00FF));
    outlined.SetPropertyBlock(block);

    Image image = SceneRenderer::CaptureFrame(*device);
    EXPECT_EQ(image.At(30, 50), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At(70, 50), (Rgba8{0, 0, 255, 255}));
    // The blue square starts at column 65. An outline of 3 reaches column 63 but not 58, which
    // stays black.
    EXPECT_EQ(image.At(63, 50), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(image.At(58, 50), (Rgba8{0, 0, 0, 255}));

    // A flash at full amount turns the sprite white; its own block overrides the material.
    MaterialPropertyBlock full;
    full.SetFloat("_FlashAmount", 1.0f);
    flashed.SetPropertyBlock(full);
    image = SceneRenderer::CaptureFrame(*device);
    EXPECT_EQ(image.At(30, 50), (Rgba8{255, 255, 255, 255}));
    // The block changes what this renderer draws and leaves the material, which others may share,
    // at 0.
    EXPECT_EQ(flash.GetFloat("_FlashAmount"), 0.0f);
}

// A material keeps the shader it looked up; a new name or a registration must still show.
TEST_F(SceneRenderTest, AMaterialFollowsItsShaderNameAndLaterRegistrations) {
    const std::uint16_t grey = *PixelEffects::Find("grey");
    const std::uint16_t flash = *PixelEffects::Find("flash");
    Material material;
    material.name = "Changing";
    material.shader = "Effects/Grey";
    EXPECT_EQ(material.ToDraw().effect, grey);

    material.shader = "Effects/Flash";
    // The value is stored in the material under its property name, apart from the shader. It
    // therefore outlasts the changes of shader below and is found again as 0.25.
    material.SetFloat("_FlashAmount", 0.25f);
    EXPECT_EQ(material.ToDraw().effect, flash);
    EXPECT_EQ(material.ToDraw().effectAmount, 0.25f);

    material.shader = "Tests/RegisteredLater";
    // A shader name nobody has registered draws with effect 0 instead of failing.
    EXPECT_EQ(material.ToDraw().effect, 0);
    Shaders::Register({"Tests/RegisteredLater", "grey", "", ""});
    EXPECT_EQ(material.ToDraw().effect, grey);
    // Registering a name again replaces its entry. The third value names the property that
    // supplies the effect's amount.
    Shaders::Register({"Tests/RegisteredLater", "flash", "_FlashAmount", ""});
    EXPECT_EQ(material.ToDraw().effect, flash);
    EXPECT_EQ(material.ToDraw().effectAmount, 0.25f);
    Shaders::Register({"Tests/RegisteredLater", "", "", ""});
    EXPECT_EQ(material.ToDraw().effect, 0);
}

TEST_F(SceneRenderTest, ParticlesDrawAsOneItemAndColoursHaveCurveChannels) {
    Entity& effect = Entity::Create("effect");
    auto& system = effect.AddComponent<ParticleSystem>();
    system.sprite = "Art/green";
    auto& particles = effect.AddComponent<ParticleSystemRenderer>();
    std::vector<Particle> placed(2);
    placed[0].position = {0, 0, 0};
    placed[1].position = {3, 3, 0};
    for (Particle& particle : placed) {
        particle.remainingLifetime = particle.startLifetime = 1.0f;
        // A size of 2 is 20 pixels, so the first particle covers columns 40 to 60: column 59 is
        // inside and 62 is not.
        particle.startSize = 2.0f;
    }
    system.SetParticles(placed, 2);
    particles.colour = Color{1, 1, 1, 1};
    const auto stats = SceneRenderer::DrawFrame(*device);
    // One item is the clear and the other holds both particles.
    EXPECT_EQ(stats.items, 2);
    EXPECT_EQ(Pixel(50, 50), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(59, 50), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(62, 50), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(Pixel(80, 20), (Rgba8{0, 255, 0, 255}));

    // The resolver takes an object and a channel name and returns the address of that float inside
    // the object, so a write through it changes the colour itself. A name that is no channel, such
    // as w, gives null.
    const CurveChannels::Resolver* channels = CurveChannels::Find(CodecOf<Color>());
    ASSERT_NE(channels, nullptr);
    Color colour = Color::White();
    *(*channels)(&colour, "a") = 0.25f;
    EXPECT_EQ(colour.a, 0.25f);
    EXPECT_EQ((*channels)(&colour, "w"), nullptr);
}

TEST_F(SceneRenderTest, TheScreenCanvasDrawsWidgetsInPixelsAsOneItem) {
    std::ofstream(folder / "Art" / "updown.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
           R"(<rect width="100" height="50" fill="#ff0000"/><rect y="50" width="100" height="50" fill="#0000ff"/></svg>)";
    camera->entity().SetActive(false);
    const Sprite& updown = *Graphics::LoadSprite("Art/updown");
    TextStyle style;
    style.font = Graphics::Fonts().Find("Quicksand-Bold");
    style.size = 20.0f;
    TextLayout text;
    Graphics::Text().Layout("Hi", style, 0, 0, 1.0f, text);
    DrawList list;
    {
        ScreenCanvas canvas(list);
        canvas.DrawSprite(updown, {0, 0, 20, 20}, Color::White());
        // The last argument turns the sprite upside down, so the blue half is on top at (30, 5),
        // where the unturned one beside it shows red.
        canvas.DrawSprite(updown, {20, 0, 20, 20}, Color::White(), SpriteDrawMode::Simple, 1.0f, false, true);
        canvas.DrawRect({50, 0, 20, 20}, Color::FromRgba(0x00FF00FF));
        canvas.DrawText(text, 10, 60);
    }
    EXPECT_EQ(list.ItemCount(), 1u);
    device->Clear(Color::Black());
    // Two sprites, a rectangle and a text go out in a single call. The clear went straight to the
    // device, so unlike in DrawFrame it is not part of the count.
    EXPECT_EQ(list.Submit(*device), 1);
    EXPECT_EQ(Pixel(10, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(10, 15), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(30, 5), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(60, 10), (Rgba8{0, 255, 0, 255}));
    const Image image = device->ReadPixels();
    int ink = 0;
    for (int y = 60; y < 90; ++y)
        for (int x = 10; x < 40; ++x)
            ink += image.At(x, y).r > 128 ? 1 : 0;
    EXPECT_GT(ink, 20);
}

TEST_F(SceneRenderTest, BadDataNamesWhatIsWrong) {
    std::ofstream(folder / "Bad.json")
        << R"({"name": "Bad", "components": [{"type": "SpriteRenderer", "sprite": "Art/none"}]})";
    EXPECT_THROW(Template::Load("Bad").Instantiate(), DataError);
    std::ofstream(folder / "Art" / "broken.svg") << "<svg><rect/></svg>";
    std::ofstream(folder / "Broken.json")
        << R"({"name": "Broken", "components": [{"type": "SpriteRenderer", "sprite": "Art/broken"}]})";
    try {
        Template::Load("Broken").Instantiate();
        // Reached only if nothing was thrown; it records the failure, which an empty try block
        // would let pass.
        ADD_FAILURE() << "a sprite without a size loaded";
    } catch (const DataError& error) {
        // The message has to name the offending file, so that whoever edits the data can find it.
        EXPECT_NE(std::string(error.what()).find("broken.svg"), std::string::npos) << error.what();
    }
    auto& red = Square("red", "Art/red", {0, 0, 0});
    red.sortingLayer = "NoSuchLayer";
    // The renderer's error is logged and the frame goes on.
    const auto stats = SceneRenderer::DrawFrame(*device);
    EXPECT_TRUE(stats.drawn);
    // The square with the unknown layer is left out, while the clear alone still makes this a
    // drawn frame.
    EXPECT_EQ(stats.renderersDrawn, 0);
}

}  // namespace
}  // namespace Engine
