#include <SDL.h>

#include <memory>

#include <gtest/gtest.h>

#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

namespace Engine {
namespace {

constexpr Rgba8 kRed{220, 30, 30, 255};
constexpr Rgba8 kBlue{20, 40, 230, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

void PaintBlock(Texture& texture, const RectI& area, Rgba8 colour) {
    SDL_Surface* surface = texture.PaintSurface();
    const SDL_Rect rect{area.x, area.y, area.w, area.h};
    SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
    texture.Invalidate(area);
}

// Draws the whole of `texture` at the top left of what the device draws into.
void DrawWhole(RenderDevice& device, Texture& texture) {
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    const Vertex corners[4] = {{0, 0, {255, 255, 255, 255}, 0, 0},
                               {w, 0, {255, 255, 255, 255}, 1, 0},
                               {w, h, {255, 255, 255, 255}, 1, 1},
                               {0, h, {255, 255, 255, 255}, 0, 1}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    device.DrawTriangles(&texture, BlendMode::Alpha, corners, 4, indices, 6);
}

Rgba8 Swapped(Rgba8 c) {
    return {c.b, c.g, c.r, c.a};
}

// A texture that lets its pixels go once the device holds them keeps its whole image: what
// is painted afterwards is added to it, and a read, a pixel effect or another device bring
// all of it back. Run on the software device and, where there is one, on a window's.
void LetGoPixelsStayWhole(RenderDevice& device) {
    Texture texture(16, 16, "let go");
    texture.ReleasePixelsOnceUploaded();
    PaintBlock(texture, {0, 0, 8, 8}, kRed);
    texture.Bind(device);
    EXPECT_FALSE(texture.HoldsPixels());

    // Painted after the pixels went: only the new block is sent, the first one stays.
    PaintBlock(texture, {8, 8, 8, 8}, kBlue);
    device.Clear(Color::Black());
    DrawWhole(device, texture);
    Image drawn = device.ReadPixels();
    EXPECT_EQ(drawn.At(2, 2), kRed);
    EXPECT_EQ(drawn.At(12, 12), kBlue);
    EXPECT_EQ(drawn.At(12, 2), kBlack);
    EXPECT_FALSE(texture.HoldsPixels());

    const Image read = texture.ReadImage();
    EXPECT_TRUE(texture.HoldsPixels());
    EXPECT_EQ(read.At(2, 2), kRed);
    EXPECT_EQ(read.At(12, 12), kBlue);
    EXPECT_EQ(read.At(12, 2).a, 0);
    texture.Bind(device);
    EXPECT_FALSE(texture.HoldsPixels());

    // A pixel effect asked for while drawing into a clipped target reads the image back and
    // leaves the target and the clip as they were.
    auto target = Texture::CreateTarget(device, 16, 16, "clipped");
    device.SetTarget(target.get());
    device.Clear(Color::Black());
    const RectI clip{0, 0, 8, 16};
    device.SetClip(&clip);
    Texture* variant = texture.Variant(1, &Swapped);
    ASSERT_NE(variant, nullptr);
    EXPECT_TRUE(texture.HoldsPixels());
    EXPECT_EQ(device.Target(), target.get());
    DrawWhole(device, *variant);
    device.SetClip(nullptr);
    drawn = device.ReadPixels();
    EXPECT_EQ(drawn.width, 16);
    EXPECT_EQ(drawn.At(2, 2), Swapped(kRed));
    EXPECT_EQ(drawn.At(12, 12), kBlack);  // outside the clip
    EXPECT_EQ(variant->ReadImage().At(12, 12), Swapped(kBlue));
    device.SetTarget(nullptr);

    // Moving to another device takes the image along.
    Texture moved(8, 8, "moved");
    moved.ReleasePixelsOnceUploaded();
    PaintBlock(moved, {0, 0, 8, 8}, kBlue);
    moved.Bind(device);
    EXPECT_FALSE(moved.HoldsPixels());
    auto other = RenderDevice::CreateHeadless(8, 8);
    other->Clear(Color::Black());
    DrawWhole(*other, moved);
    EXPECT_EQ(other->ReadPixels().At(4, 4), kBlue);
}

TEST(TextureTest, PixelsLetGoStayWholeOnTheSoftwareDevice) {
    auto device = RenderDevice::CreateHeadless(32, 32);
    LetGoPixelsStayWhole(*device);

    // A device that goes away hands back what only it held.
    Texture texture(8, 8, "lost");
    texture.ReleasePixelsOnceUploaded();
    PaintBlock(texture, {0, 0, 8, 8}, kRed);
    texture.Bind(*device);
    device->ResizeHeadless(16, 16);
    EXPECT_TRUE(texture.HoldsPixels());
    device->Clear(Color::Black());
    DrawWhole(*device, texture);
    EXPECT_EQ(device->ReadPixels().At(4, 4), kRed);
}

TEST(TextureTest, PixelsLetGoStayWholeOnAWindowDevice) {
#if defined(__SANITIZE_ADDRESS__)
    // The offscreen video driver's renderers leave allocations of the system's graphics
    // libraries behind, which the leak checker would report against this test.
    GTEST_SKIP() << "a window renderer under the leak checker";
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "no video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 32, 32, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto device = RenderDevice::CreateForWindow(window);
        LetGoPixelsStayWhole(*device);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace Engine
