/*
 * Draws small frames, mostly on a headless device, and compares the pixels read back with values
 * worked out by hand. A test fills a DrawList with rects and quads; Submit sorts them, joins
 * neighbours into batches and draws to the device's current target, and ReadPixels returns the
 * result. The colour and camera tests are plain arithmetic and need no device, and the last test
 * uses a hidden window. Screen y runs down while world y runs up, which the camera has to turn
 * over.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/PixelEffects.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"
#include "tests/support/TestFolder.h"

namespace Engine {
namespace {

Rgba8 Px(const Image& image, int x, int y) {
    return image.At(x, y);
}

std::unique_ptr<Texture> SolidTexture(int w, int h, Rgba8 colour) {
    auto texture = std::make_unique<Texture>(w, h, "solid");
    SDL_Surface* s = texture->Surface();
    // SDL_MapRGBA packs the colour for this surface's own format, so the channel order is right
    // whatever that format is.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
    // The pixels were written straight into the surface, so the texture has to be told which area
    // changed.
    texture->Invalidate({0, 0, w, h});
    return texture;
}

// Each channel goes to the nearest of 256 steps, halves to even, clamped; white and colours
// next to it take no shortcut of their own.
TEST(ColourTest, EightBitChannelsRoundToNearestHalvesToEven) {
    const auto reference = [](float value) {
        // Written as a negated comparison so that NaN, which compares false with everything, also
        // ends up as 0.
        if (!(value > 0.0f))
            return 0;
        if (value >= 1.0f)
            return 255;
        // In the default rounding mode nearbyint takes halves to the even number: 0.5 × 255 =
        // 127.5 becomes 128.
        return static_cast<int>(std::nearbyint(value * 255.0f));
    };
    std::vector<float> values = {0.0f, -0.0f, -1.0f, 1.0f, 2.0f, std::nextafter(1.0f, 0.0f), NAN, 0.5f};
    for (int step = 0; step < 255; ++step) {
        // Aims midway between two steps and then takes the next float on either side, where an
        // error in rounding shows first.
        const float half = (static_cast<float>(step) + 0.5f) / 255.0f;
        values.insert(values.end(), {half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0f)});
    }
    for (int i = 0; i <= 100000; ++i)
        values.push_back(static_cast<float>(i) / 100000.0f);
    for (const float value : values) {
        const Rgba8 alone = ToRgba8(Color{value, value, value, value});
        const Rgba8 besideWhite = ToRgba8(Color{1.0f, 1.0f, 1.0f, value});
        const auto want = static_cast<std::uint8_t>(reference(value));
        ASSERT_EQ(alone, (Rgba8{want, want, want, want})) << value;
        ASSERT_EQ(besideWhite, (Rgba8{255, 255, 255, want})) << value;
    }
}

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::CreateHeadless(64, 64);
        // Pixels that a test leaves alone read back as opaque black, which several checks rely on.
        device->Clear(Color::Black());
    }
    /// Submits the list and reads back what the device drew.
    Image Drawn() {
        list.Submit(*device);
        return device->ReadPixels();
    }
    std::unique_ptr<RenderDevice> device;
    DrawList list;
};

TEST_F(DrawListTest, SortKeyDecidesOrderAndEqualKeysKeepSubmissionOrder) {
    const RectF all{0, 0, 32, 32};
    SortKey low;
    low.order = 1;
    SortKey high;
    high.order = 2;
    // This key has the highest order but the lowest layer. If order were compared first, blue
    // would cover red at (10, 10).
    SortKey otherLayer;
    otherLayer.layer = -1;
    otherLayer.order = 99;
    // Added highest first: the sort must still put red on top.
    list.AddRect(all, Color::FromRgba(0xFF0000FF), BlendMode::Alpha, high);
    list.AddRect(all, Color::FromRgba(0x00FF00FF), BlendMode::Alpha, low);
    list.AddRect(all, Color::FromRgba(0x0000FFFF), BlendMode::Alpha, otherLayer);
    // Equal keys: the later one wins.
    list.AddRect({32, 0, 32, 32}, Color::FromRgba(0x00FF00FF), BlendMode::Alpha, low);
    list.AddRect({32, 0, 32, 32}, Color::FromRgba(0xFFFF00FF), BlendMode::Alpha, low);
    // The camera number outranks the layer: white is added before magenta and has the lower layer,
    // and it still ends on top at (10, 40).
    SortKey camera;
    camera.camera = 1;
    camera.layer = -5;
    list.AddRect({0, 32, 32, 32}, Color::FromRgba(0xFFFFFFFF), BlendMode::Alpha, camera);
    list.AddRect({0, 32, 32, 32}, Color::FromRgba(0xFF00FFFF), BlendMode::Alpha, high);
    const Image image = Drawn();
    EXPECT_EQ(Px(image, 10, 10), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(Px(image, 40, 10), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(Px(image, 10, 40), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(Px(image, 40, 40), (Rgba8{0, 0, 0, 255}));
}

TEST_F(DrawListTest, BlendModesAndTint) {
    const SortKey key;
    list.AddRect({0, 0, 64, 64}, Color::FromRgba(0x808080FF), BlendMode::Opaque, key);
    // Half red over grey 128 gives 0.5 × 255 + 0.5 × 128 ≈ 192 in red and 0.5 × 128 = 64 in the
    // other channels.
    list.AddRect({0, 0, 16, 16}, Color{1, 0, 0, 0.5f}, BlendMode::Alpha, key);
    // Additive sums the channels: 64 + 128 = 192.
    list.AddRect({16, 0, 16, 16}, Color::FromRgba(0x404040FF), BlendMode::Additive, key);
    // Multiply scales what is beneath: 128 × 128 / 255 ≈ 64, then 0, then 128 × 255 / 255 = 128.
    list.AddRect({32, 0, 16, 16}, Color::FromRgba(0x8000FFFF), BlendMode::Multiply, key);
    auto white = SolidTexture(4, 4, {255, 255, 255, 255});
    DrawMaterial tinted;
    tinted.tint = Color::FromRgba(0x00FF00FF);
    list.AddQuad(white.get(), tinted, key, Quad::Axis({48, 0, 16, 16}, {0, 0, 1, 1}, {255, 255, 255, 255}));
    const Image image = Drawn();
    // Two steps of slack allow for rounding in the blending; alpha is not compared.
    const auto near = [](Rgba8 got, Rgba8 want) {
        return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 &&
               std::abs(got.b - want.b) <= 2;
    };
    EXPECT_TRUE(near(Px(image, 8, 8), {192, 64, 64, 255}));
    EXPECT_TRUE(near(Px(image, 24, 8), {192, 192, 192, 255}));
    EXPECT_TRUE(near(Px(image, 40, 8), {64, 0, 128, 255}));
    EXPECT_TRUE(near(Px(image, 56, 8), {0, 255, 0, 255}));
    EXPECT_TRUE(near(Px(image, 8, 40), {128, 128, 128, 255}));
}

// Items of several quads after others: each corner keeps its place and colour, and only
// the tinted item's corners take the tint.
TEST_F(DrawListTest, ItemsOfManyQuadsKeepEveryCornerAndTintOnlyTheirOwn) {
    const SortKey key;
    auto white = SolidTexture(4, 4, {255, 255, 255, 255});
    const RectF uv{0, 0, 1, 1};
    list.AddRect({0, 48, 16, 16}, Color::FromRgba(0xFFFF00FF), BlendMode::Alpha, key);
    const Quad plain[] = {Quad::Axis({0, 0, 16, 16}, uv, {255, 0, 0, 255}),
                          Quad::Axis({16, 0, 16, 16}, uv, {0, 255, 0, 255}),
                          Quad::Axis({32, 0, 16, 16}, uv, {0, 0, 255, 255})};
    DrawMaterial halved;
    halved.tint = Color{0.5f, 0.5f, 0.5f, 1.0f};
    list.AddQuads(white.get(), halved, key, plain);
    // Leaves out the red quad, so red keeps its halved colour of 128 while green and blue are
    // covered at full strength.
    list.AddQuads(white.get(), DrawMaterial{}, key, std::span<const Quad>(plain).subspan(1));
    list.AddQuads(white.get(), halved, key, std::span<const Quad>{});
    // Four corners per quad: the rect gives 4, the three quads 12 and the two quads 8. The empty
    // span adds nothing.
    EXPECT_EQ(list.VertexCount(), 4u + 12u + 8u);
    const Image image = Drawn();
    EXPECT_EQ(Px(image, 8, 56), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(Px(image, 8, 8), (Rgba8{128, 0, 0, 255}));
    // The untinted item drawn later over the same places.
    EXPECT_EQ(Px(image, 24, 8), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(Px(image, 40, 8), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(Px(image, 56, 8), (Rgba8{0, 0, 0, 255}));
}

TEST_F(DrawListTest, NeighboursSharingTextureAndMaterialBecomeOneDrawCall) {
    auto a = SolidTexture(4, 4, {255, 0, 0, 255});
    auto b = SolidTexture(4, 4, {0, 0, 255, 255});
    const RectF uv{0, 0, 1, 1};
    SortKey key;
    DrawMaterial plain;
    DrawMaterial tinted;
    tinted.tint = Color{0.5f, 0.5f, 0.5f, 1};
    DrawMaterial additive;
    additive.blend = BlendMode::Additive;
    // a, a(tinted), a: one batch, tint does not split it.
    list.AddQuad(a.get(), plain, key, Quad::Axis({0, 0, 8, 8}, uv, {}));
    list.AddQuad(a.get(), tinted, key, Quad::Axis({8, 0, 8, 8}, uv, {}));
    list.AddQuad(a.get(), plain, key, Quad::Axis({16, 0, 8, 8}, uv, {}));
    // b: a second; a with another blend mode: a third; b again: a fourth.
    list.AddQuad(b.get(), plain, key, Quad::Axis({24, 0, 8, 8}, uv, {}));
    list.AddQuad(a.get(), additive, key, Quad::Axis({32, 0, 8, 8}, uv, {}));
    list.AddQuad(b.get(), plain, key, Quad::Axis({40, 0, 8, 8}, uv, {}));
    // A higher order on texture a, sorted after everything: a fifth call.
    SortKey later;
    later.order = 1;
    list.AddQuad(a.get(), plain, later, Quad::Axis({48, 0, 8, 8}, uv, {}));
    // Clipped items split batches by clip.
    const RectI clip{0, 32, 16, 16};
    // The clip cuts the quad, 32 pixels wide, down to its left 16: (8, 40) is red and (24, 40)
    // stays black.
    list.AddQuad(a.get(), plain, later, Quad::Axis({0, 32, 32, 16}, uv, {}), &clip);
    EXPECT_EQ(list.CountBatches(), 6);
    // Submit returns the number of draw calls it made, which must agree with the count worked out
    // beforehand.
    EXPECT_EQ(list.Submit(*device), 6);
    const Image image = device->ReadPixels();
    // The tint still applies inside a shared batch: 255 × 0.5 rounds to 128, while the untinted
    // quads around it keep their colour.
    EXPECT_EQ(Px(image, 12, 4), (Rgba8{128, 0, 0, 255}));
    EXPECT_EQ(Px(image, 28, 4), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(Px(image, 52, 4), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(Px(image, 8, 40), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(Px(image, 24, 40), (Rgba8{0, 0, 0, 255}));
    // The count for the last frame is read after Present has ended that frame.
    device->Present();
    EXPECT_EQ(device->DrawCallsLastFrame(), 6);
}

TEST_F(DrawListTest, ContentHashFollowsWhatIsDrawn) {
    // Clearing first makes each hash cover just these two rects, so equal arguments must give
    // equal hashes.
    const auto build = [&](float x, Color colour) {
        list.Clear();
        list.AddRect({x, 0, 8, 8}, colour, BlendMode::Alpha, SortKey{});
        list.AddRect({0, 8, 8, 8}, Color::White(), BlendMode::Alpha, SortKey{});
        return list.ContentHash();
    };
    const auto first = build(0, Color::White());
    EXPECT_EQ(build(0, Color::White()), first);
    EXPECT_NE(build(1, Color::White()), first);
    EXPECT_NE(build(0, Color::Black()), first);
    EXPECT_TRUE(device->ChangedSinceLastPresent(first));
    device->MarkPresented(first);
    EXPECT_FALSE(device->ChangedSinceLastPresent(first));
    // After a resize the old picture no longer fits, so even the same hash counts as changed.
    device->ResizeHeadless(32, 32);
    EXPECT_TRUE(device->ChangedSinceLastPresent(first));
}

TEST_F(DrawListTest, PixelEffectsRecolourTheTexture) {
    auto red = SolidTexture(4, 4, {200, 40, 40, 255});
    const RectF uv{0, 0, 1, 1};
    DrawMaterial grey;
    grey.effect = PixelEffects::Require("grey");
    DrawMaterial white;
    white.effect = PixelEffects::Require("white");
    DrawMaterial flash;
    flash.effect = PixelEffects::Require("flash");
    // Half way from the texture's colour to white: (200 + 255) / 2 ≈ 228 and (40 + 255) / 2 ≈ 148.
    flash.effectAmount = 0.5f;
    list.AddQuad(red.get(), grey, SortKey{}, Quad::Axis({0, 0, 8, 8}, uv, {}));
    list.AddQuad(red.get(), white, SortKey{}, Quad::Axis({8, 0, 8, 8}, uv, {}));
    list.AddQuad(red.get(), flash, SortKey{}, Quad::Axis({16, 0, 8, 8}, uv, {}));
    const Image image = Drawn();
    const Rgba8 g = Px(image, 4, 4);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    // Grey follows perceived brightness, 0.299 × 200 + 0.701 × 40 ≈ 88; a plain average of the
    // channels would give about 93.
    EXPECT_NEAR(g.r, 88, 2);
    EXPECT_EQ(Px(image, 12, 4), (Rgba8{255, 255, 255, 255}));
    EXPECT_NEAR(Px(image, 20, 4).r, 228, 2);
    EXPECT_NEAR(Px(image, 20, 4).g, 148, 2);
    EXPECT_THROW(PixelEffects::Require("no such effect"), std::invalid_argument);
}

TEST(RenderDeviceTest, RenderTargetsAndPngRoundTrip) {
    auto device = RenderDevice::CreateHeadless(16, 16);
    auto target = Texture::CreateTarget(*device, 8, 8, "target");
    // From here Clear and ReadPixels work on the 8 × 8 texture and not on the device's own 16 × 16
    // picture, hence the width of 8 below.
    device->SetTarget(target.get());
    device->Clear(Color::FromRgba(0x0080FFFF));
    const Image drawn = device->ReadPixels();
    ASSERT_EQ(drawn.width, 8);
    EXPECT_EQ(drawn.At(3, 3), (Rgba8{0, 128, 255, 255}));
    // A null target means the device's own picture again. The switch has to come before the
    // texture is drawn, or it would be drawn onto itself.
    device->SetTarget(nullptr);
    device->Clear(Color::Black());
    DrawList list;
    // Covers the lower right quarter, so (12, 12) shows the texture and (2, 2) stays black.
    list.AddQuad(target.get(), DrawMaterial{}, SortKey{}, Quad::Axis({8, 8, 8, 8}, {0, 0, 1, 1}, {}));
    list.Submit(*device);
    const auto folder = Engine::Test::TestFolder("render-device");
    std::filesystem::create_directories(folder);
    const auto path = (folder / "read-back.png").string();
    device->SavePng(path);
    const Image read = Image::Load(path);
    EXPECT_EQ(read.width, 16);
    EXPECT_EQ(read.At(12, 12), (Rgba8{0, 128, 255, 255}));
    EXPECT_EQ(read.At(2, 2), (Rgba8{0, 0, 0, 255}));
    // The same file decoded from memory, as a download would be.
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto decoded = Texture::FromMemory(bytes.data(), bytes.size(), "download");
    EXPECT_EQ(decoded->Width(), 16);
    EXPECT_THROW(Texture::FromMemory("nonsense", 8, "bad"), std::runtime_error);
    // Closed before the folder is removed, since some systems do not delete a file that is still
    // open.
    file.close();
    std::filesystem::remove_all(folder);
    // A texture outliving its device simply uploads to the next one.
    auto texture = SolidTexture(2, 2, {9, 9, 9, 255});
    list.Clear();
    list.AddQuad(texture.get(), DrawMaterial{}, SortKey{}, Quad::Axis({0, 0, 2, 2}, {0, 0, 1, 1}, {}));
    list.Submit(*device);
    device.reset();
    auto next = RenderDevice::CreateHeadless(4, 4);
    // Submit leaves the items in the list, so the same list can be drawn again on another device.
    list.Submit(*next);
    EXPECT_EQ(next->ReadPixels().At(1, 1), (Rgba8{9, 9, 9, 255}));
}

}  // namespace
}  // namespace Engine

#include "platform/render/OrthoCamera.h"

namespace Engine {
namespace {

TEST(OrthoCameraTest, MapsTheWorldOntoItsViewport) {
    OrthoCamera camera;
    // size is half the visible height: 2 × 6.4 = 12.8 units over 1920 pixels make 150 pixels per
    // unit.
    camera.size = 6.4f;
    camera.position = {2.0f, 3.5f};
    // A 9:16 output of 1080 × 1920: 150 pixels per unit, as the board wants.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(1080, 1920), 150.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(1080, 1920), 0.5625f);
    EXPECT_EQ(camera.WorldToScreen({2.0f, 3.5f}, 1080, 1920), glm::vec2(540.0f, 960.0f));
    // One unit right and one up from the centre: 540 + 150 = 690, and 960 - 150 = 810 because
    // screen y runs down.
    EXPECT_EQ(camera.WorldToScreen({3.0f, 4.5f}, 1080, 1920), glm::vec2(690.0f, 810.0f));
    const glm::vec2 back = camera.ScreenToWorld({690.0f, 810.0f}, 1080, 1920);
    EXPECT_FLOAT_EQ(back.x, 3.0f);
    EXPECT_FLOAT_EQ(back.y, 4.5f);
    const RectF seen = camera.VisibleWorld(1080, 1920);
    // Half the visible width is 6.4 × 0.5625 = 3.6 units, so the left edge lies that far left of
    // the camera.
    EXPECT_FLOAT_EQ(seen.x, 2.0f - 3.6f);
    EXPECT_FLOAT_EQ(seen.h, 12.8f);

    // The top half of the output only: the view centre moves to that half's middle.
    camera.viewport = {0.0f, 0.5f, 1.0f, 0.5f};
    // The viewport counts y from the bottom, so its upper half starts at pixel row 0 and is 100 of
    // the 200 rows high.
    EXPECT_EQ(camera.PixelViewport(100, 200), (RectI{0, 0, 100, 100}));
    EXPECT_EQ(camera.WorldToScreen(camera.position, 100, 200), glm::vec2(50.0f, 50.0f));

    camera.cullingMask = (1u << 5) | 1u;
    EXPECT_TRUE(camera.Sees(0));
    EXPECT_TRUE(camera.Sees(5));
    EXPECT_FALSE(camera.Sees(4));
    // Layer 32 lies past the last bit of a 32-bit mask and counts as not seen.
    EXPECT_FALSE(camera.Sees(32));
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST(RenderDeviceTest, AWindowDeviceDrawsAndPresents) {
#if defined(__SANITIZE_ADDRESS__)
    // The offscreen video driver's renderers leave allocations of the system's graphics
    // libraries behind, which the leak checker would report against this test.
    GTEST_SKIP() << "a window renderer under the leak checker";
#endif
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner block ends the device's life before SDL_DestroyWindow takes away the window it
        // draws to.
        auto device = RenderDevice::CreateForWindow(window);
        EXPECT_FALSE(device->IsHeadless());
        EXPECT_EQ(device->Width(), 64);
        EXPECT_EQ(device->Height(), 48);
        DrawList list;
        list.AddRect({0, 0, 32, 48}, Color::FromRgba(0x00FF00FF), BlendMode::Opaque, SortKey{});
        device->Clear(Color::Black());
        EXPECT_EQ(list.Submit(*device), 1);
        // Read before Present, since SDL does not promise what the back buffer holds afterwards.
        EXPECT_EQ(device->ReadPixels().At(10, 10), (Rgba8{0, 255, 0, 255}));
        device->Present();
        device->MarkPresented(list.ContentHash());
        EXPECT_FALSE(device->ChangedSinceLastPresent(list.ContentHash()));
        // Only a headless device may be resized this way; with a window the call throws.
        EXPECT_THROW(device->ResizeHeadless(10, 10), std::logic_error);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace Engine
