/*
 * Checks the material effects by drawing a scene without a window and reading pixels back. The
 * scene is a red square with a child square beside it, on black, so an effect must reach both. The
 * cache manager gives an object a cloned material for an effect and takes it away on revert. Other
 * tests cover the plain colour helpers, the greying that leaves ownership with the caller, and
 * texture scaling.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "framework/ui/render/MaterialCacheManager.h"
#include "framework/ui/render/MaterialExtension.h"
#include "framework/ui/render/TextureUtil.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/Material.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {
namespace {

using Engine::Rgba8;

class MaterialHelpersTest : public UiTestWorld {
protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        Write("Art/red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                             R"(<rect width="100" height="100" fill="#ff0000"/></svg>)");
        // The frame is 100 × 100 pixels, and the pixel positions in Drawn depend on that size.
        device = Engine::RenderDevice::CreateHeadless(100, 100);
        auto& camera = Engine::Entity::Create("Camera").AddComponent<Engine::Camera>();
        // This is half the visible height, so 10 units fill 100 pixels and one unit is ten pixels.
        camera.orthographicSize = 5.0f;
        camera.backgroundColour = Engine::Color::FromRgba(0x000000FF);
        // A red square of one unit (ten pixels) at the centre, with a child square to its right.
        object = &Engine::Entity::Create("object");
        Square(*object);
        Engine::Entity& child = Engine::Entity::Create("child", object);
        // Two units are 20 pixels, which puts the child's centre at x = 50 + 20 = 70.
        child.transform().SetLocalPosition({2, 0, 0});
        Square(child);
    }
    void TearDown() override {
        // The device was made after the base set up its world, so it is released before the base
        // resets it.
        device.reset();
        UiTestWorld::TearDown();
    }
    static void Square(Engine::Entity& entity) {
        entity.AddComponent<Engine::SpriteRenderer>().sprite = Engine::Graphics::LoadSprite("Art/red");
    }
    // The centre of the object and of its child, as drawn now.
    std::pair<Rgba8, Rgba8> Drawn() {
        const Engine::Image frame = Engine::SceneRenderer::CaptureFrame(*device);
        return {frame.At(50, 50), frame.At(70, 50)};
    }
    static void ExpectColour(Rgba8 actual, Rgba8 expected, const char* what) {
        // One step of difference is allowed for rounding, as 0.5 × 255 = 127.5 may become 127 or
        // 128. Alpha is not compared.
        EXPECT_LE(std::abs(actual.r - expected.r), 1) << what;
        EXPECT_LE(std::abs(actual.g - expected.g), 1) << what;
        EXPECT_LE(std::abs(actual.b - expected.b), 1) << what;
    }

    std::unique_ptr<Engine::RenderDevice> device;
    Engine::Entity* object = nullptr;
};

TEST_F(MaterialHelpersTest, EachEffectDrawsItsPixelsOnTheObjectAndItsChildren) {
    MaterialCacheManager& cache = MaterialCacheManager::instance();
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*apply)(MaterialCacheManager&, Engine::Entity&);
        Rgba8 expected;
    };
    // Red has a weight of 0.299 in the usual grey formula, and 0.299 × 255 is about 76. Half white
    // gives 128 in every channel, as white at half strength over black does; mixing white into the
    // red would have kept red at 255. Half alpha lets the black ground through, so red falls to
    // 128.
    const Case cases[] = {
        {"grey", [](MaterialCacheManager& c, Engine::Entity& e) { c.SetGray(e); }, {76, 76, 76, 255}},
        {"brightness",
         [](MaterialCacheManager& c, Engine::Entity& e) { c.SetBrightness(e, 0.5f); },
         {128, 0, 0, 255}},
        {"white",
         [](MaterialCacheManager& c, Engine::Entity& e) { c.SetWhite(e, 1.0f); },
         {255, 255, 255, 255}},
        {"half white",
         [](MaterialCacheManager& c, Engine::Entity& e) { c.SetWhite(e, 0.5f); },
         {128, 128, 128, 255}},
        {"alpha", [](MaterialCacheManager& c, Engine::Entity& e) { c.SetAlpha(e, 0.5f); }, {128, 0, 0, 255}},
        {"tint",
         [](MaterialCacheManager& c, Engine::Entity& e) {
             // The tint replaces the red. Multiplying the two colours would have given black.
             c.SetTint(e, Engine::Color{0, 1, 0, 1});
         },
         {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.apply(cache, *object);
        const auto [own, child] = Drawn();
        ExpectColour(own, c.expected, "object");
        ExpectColour(child, c.expected, "child");
        // The reference turns false when its object is destroyed, which a raw pointer could not
        // show after the revert.
        Engine::Ref<Engine::Material> copy(cache.GetClonedMaterial(*object));
        EXPECT_EQ(copy->name, "_Clone");
        // Reverting also returns the object to plain red, so every case starts from the same
        // state.
        cache.RevertMaterial(*object);
        EXPECT_FALSE(copy) << "the copy is destroyed";
        EXPECT_FALSE(cache.IsRegistered(*object));
        ExpectColour(Drawn().first, {255, 0, 0, 255}, "reverted");
    }
}

TEST_F(MaterialHelpersTest, RegistrationsAreReusedOrReplacedByShader) {
    MaterialCacheManager& cache = MaterialCacheManager::instance();
    cache.SetGray(*object);
    Engine::Ref<Engine::Material> grey(cache.GetClonedMaterial(*object));
    // The same shader again keeps the existing copy, so references to it stay valid.
    cache.SetGray(*object);
    EXPECT_EQ(cache.GetClonedMaterial(*object), grey.Get()) << "registered once";
    // Two renderers: the object's own and its child's.
    EXPECT_EQ(cache.GetRenderers(*object).size(), 2u);
    // One object holds one copy at a time. A different shader destroys the old copy, so a pointer
    // to it must not be kept across such a call.
    cache.SetTint(*object, Engine::Color{0, 0, 1, 1});
    EXPECT_FALSE(grey) << "the grey copy gives way to a tint copy";
    EXPECT_EQ(cache.GetClonedMaterial(*object)->shader, MaterialCacheManager::SHADER_TINT);
    cache.RevertMaterial(*object);

    cache.SetAlpha(*object, 0.5f);
    Engine::Material* faded = cache.GetClonedMaterial(*object);
    ExpectColour(Drawn().first, {128, 0, 0, 255}, "half transparent");
    // Full alpha puts the former material back on show but keeps the registration and the copy,
    // ready for the next fade.
    cache.SetAlpha(*object, 1.0f);
    ExpectColour(Drawn().first, {255, 0, 0, 255}, "the former material shows at full alpha");
    EXPECT_TRUE(cache.IsRegistered(*object));
    // A quarter of 255 is 63.75, drawn as 64.
    cache.SetAlpha(*object, 0.25f);
    EXPECT_EQ(cache.GetClonedMaterial(*object), faded) << "the same copy again";
    ExpectColour(Drawn().first, {64, 0, 0, 255}, "a quarter");

    Engine::Entity& bare = Engine::Entity::Create("bare");
    // Registration reports false when there is nothing to register. The effect calls below accept
    // such an object too.
    EXPECT_FALSE(cache.RegisterMaterial(bare, MaterialCacheManager::SHADER_WHITE));
    cache.SetGray(bare);
    cache.SetAlpha(bare, 0.5f);
    EXPECT_FALSE(cache.IsRegistered(bare)) << "an object without renderers is never registered";
    // Reverting an object that was never registered is allowed.
    cache.RevertMaterial(bare);
}

TEST_F(MaterialHelpersTest, MaterialColourHelpers) {
    Engine::Material material;
    material.colour = Engine::Color{1, 1, 1, 0.8f};
    // Brightness leaves alpha at 0.8, and SetAlpha in turn leaves the three colour channels.
    // SetColor replaces all four.
    MaterialExtension::SetBrightness(material, 0.5f);
    EXPECT_EQ(material.colour, (Engine::Color{0.5f, 0.5f, 0.5f, 0.8f}));
    MaterialExtension::SetAlpha(material, 0.2f);
    EXPECT_EQ(material.colour, (Engine::Color{0.5f, 0.5f, 0.5f, 0.2f}));
    MaterialExtension::SetColor(material, Engine::Color{0, 1, 0, 1});
    EXPECT_EQ(material.colour, (Engine::Color{0, 1, 0, 1}));
}

TEST_F(MaterialHelpersTest, GreyingAnObjectHandsTheCopyToTheCaller) {
    // The caller owns this material. It is kept in scope while the scene is drawn, since the
    // renderers show it.
    std::unique_ptr<Engine::Material> grey = TextureUtil::ChangeColorIntoGray(*object);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->shader, MaterialCacheManager::SHADER_GRAY_SCALE_VERT);
    const auto [own, child] = Drawn();
    ExpectColour(own, {76, 76, 76, 255}, "object");
    ExpectColour(child, {76, 76, 76, 255}, "child");
    // Without renderers no material is made, so the result is null.
    EXPECT_EQ(TextureUtil::ChangeColorIntoGray(Engine::Entity::Create("bare")), nullptr);
}

TEST_F(MaterialHelpersTest, ScalingSamplesTheSourceBilinearlyFromTheBottomLeft) {
    // A 4 × 4 source whose red channel is 16 × column and green 16 × row from the bottom.
    Engine::Image source;
    source.width = source.height = 4;
    // 4 × 4 pixels of four bytes each.
    source.rgba.resize(64);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const std::size_t at = static_cast<std::size_t>(row * 4 + column) * 4u;
            source.rgba[at] = static_cast<std::uint8_t>(16 * column);
            // Image rows run from the top down, so row 3 is the bottom one and gets green 0, while
            // row 0 gets 48.
            source.rgba[at + 1] = static_cast<std::uint8_t>(16 * (3 - row));
            source.rgba[at + 2] = 0;
            source.rgba[at + 3] = 255;
        }
    }
    auto texture = Engine::Texture::FromImage(source, "source");
    // Target pixel x samples at u = x / 2, so the two columns read at 0 and 0.5, and rows do the
    // same from the bottom.
    auto scaled = TextureUtil::ScaleTexture(*texture, 2, 2);
    const Engine::Image result = scaled->ReadImage();
    ASSERT_EQ(result.width, 2);
    // Sampled at u, v of 0 (the edge texel) and 0.5 (half way between texels 1 and 2: 24).
    EXPECT_EQ(result.At(0, 1), (Rgba8{0, 0, 0, 255})) << "(0, 0)";
    // In texels, 0.5 × 4 − 0.5 = 1.5, which lies midway between 16 and 32 and gives 24. At counts
    // rows from the top, so y = 1 is the bottom row, where green is 0.
    EXPECT_EQ(result.At(1, 1), (Rgba8{24, 0, 0, 255})) << "(0.5, 0)";
    EXPECT_EQ(result.At(0, 0), (Rgba8{0, 24, 0, 255})) << "(0, 0.5)";
    EXPECT_EQ(result.At(1, 0), (Rgba8{24, 24, 0, 255})) << "(0.5, 0.5)";
}

}  // namespace
}  // namespace Korvo
