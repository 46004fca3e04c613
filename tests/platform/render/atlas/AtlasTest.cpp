#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "platform/render/DrawList.h"
#include "platform/render/DrawMaterial.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"
#include "platform/render/atlas/Atlas.h"
#include "platform/render/atlas/SkylinePacker.h"
#include "platform/render/atlas/SpriteGeometry.h"

namespace Engine {
namespace {

bool Overlap(const RectI& a, const RectI& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

TEST(SkylinePackerTest, PlacesWithoutOverlapInsideThePageUntilFull) {
    SkylinePacker packer(256, 256);
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> side(4, 40);
    std::vector<RectI> placed;
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        const int w = side(generator);
        const int h = side(generator);
        const auto spot = packer.Insert(w, h);
        if (!spot) {
            ++refused;
            continue;
        }
        EXPECT_EQ(spot->w, w);
        EXPECT_EQ(spot->h, h);
        EXPECT_GE(spot->x, 0);
        EXPECT_GE(spot->y, 0);
        EXPECT_LE(spot->Right(), 256);
        EXPECT_LE(spot->Bottom(), 256);
        for (const RectI& other : placed)
            ASSERT_FALSE(Overlap(*spot, other)) << i;
        placed.push_back(*spot);
    }
    EXPECT_GT(refused, 0);
    // A skyline of mixed sizes should still fill most of the page before it refuses.
    EXPECT_GT(packer.Occupancy(), 0.7f);
    EXPECT_FALSE(packer.Insert(257, 1));
    packer.Reset();
    EXPECT_EQ(packer.Insert(256, 256), (RectI{0, 0, 256, 256}));
}

TEST(SkylinePackerTest, EqualTilesFillRowsExactly) {
    SkylinePacker packer(64, 64);
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(packer.Insert(16, 16)) << i;
    EXPECT_FALSE(packer.Insert(1, 1));
    EXPECT_FLOAT_EQ(packer.Occupancy(), 1.0f);
}

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("atlas_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "art");
        std::ofstream(root / "art" / "box.svg")
            << R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100")"
               R"( data-pivot="0.5 0" data-border="10 20 30 40" data-ppu="50">)"
               R"(<rect x="0" y="0" width="100" height="100" fill="#ff0000"/>)"
               R"(<rect x="100" y="0" width="100" height="100" fill="#0000ff"/></svg>)";
        std::ofstream(root / "art" / "bad.svg") << "<svg><rect/></svg>";
        std::ofstream(root / "art" / "frame.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" data-border="20 20 20 20">)"
               R"(<rect width="100" height="100" fill="#ff0000"/><rect x="20" y="20" width="60" height="60")"
               R"( fill="#0000ff"/></svg>)";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    static Rgba8 PagePixel(const AtlasRegion& region, float fx, float fy) {
        SDL_Surface* s = region.page->Surface();
        const int x = region.rect.x + static_cast<int>(fx * static_cast<float>(region.rect.w));
        const int y = region.rect.y + static_cast<int>(fy * static_cast<float>(region.rect.h));
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    std::filesystem::path root;
};

TEST_F(AtlasTest, SvgIsReadDescribedAndRasterisedPerSizeBucket) {
    Atlas atlas(root.string(), 512);
    const SpriteId id = atlas.Find("art/box.svg");
    EXPECT_EQ(atlas.Find("art/box.svg"), id);
    const SpriteInfo& info = atlas.Info(id);
    EXPECT_EQ(info.width, 200.0f);
    EXPECT_EQ(info.height, 100.0f);
    EXPECT_EQ(info.pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(info.border, (SpriteBorder{10, 20, 30, 40}));
    EXPECT_EQ(info.WorldSize(), glm::vec2(4.0f, 2.0f));

    const AtlasSprite& small = atlas.Get(id, 30.0f);
    EXPECT_EQ(small.region.rect.h, Atlas::Bucket(30.0f));
    EXPECT_EQ(small.region.rect.w, 2 * small.region.rect.h);
    EXPECT_EQ(PagePixel(small.region, 0.25f, 0.5f), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(PagePixel(small.region, 0.75f, 0.5f), (Rgba8{0, 0, 255, 255}));
    // Close sizes share a raster; a much larger one gets its own, sharp one.
    EXPECT_EQ(&atlas.Get(id, 29.0f), &small);
    const AtlasSprite& large = atlas.Get(id, 60.0f);
    EXPECT_GE(large.region.rect.h, 60);
    EXPECT_EQ(large.region.page, small.region.page);
    EXPECT_FLOAT_EQ(large.scale, static_cast<float>(large.region.rect.h) / 100.0f);
    EXPECT_FALSE(Overlap(small.region.rect, large.region.rect));
    const RectF uv = large.region.uv;
    EXPECT_FLOAT_EQ(uv.x * 512.0f, static_cast<float>(large.region.rect.x));
}

TEST_F(AtlasTest, ArtInMotionDrawsFromANearbyRasterAndSettlesAtItsOwnSize) {
    Atlas atlas(root.string(), 512);
    const SpriteId id = atlas.Find("art/box.svg");
    const AtlasSprite& resting = atlas.Get(id, 32.0f);
    EXPECT_EQ(resting.region.rect.h, 32);
    // Growing or shrinking through nearby sizes reuses the raster there is.
    for (float height : {20.0f, 25.0f, 35.0f, 45.0f})
        EXPECT_EQ(&atlas.Get(id, height, SizeChange::Moving), &resting) << height;
    // Far from it, art in motion gets a raster a little larger than asked, which the next
    // sizes of a growth find.
    const AtlasSprite& grown = atlas.Get(id, 70.0f, SizeChange::Moving);
    EXPECT_GT(grown.region.rect.h, Atlas::Bucket(70.0f));
    EXPECT_EQ(&atlas.Get(id, 78.0f, SizeChange::Moving), &grown);
    // What shows for the first time borrows a nearby raster for that frame, and with none
    // near gets one of its own size.
    EXPECT_EQ(&atlas.Get(id, 30.0f, SizeChange::First), &resting);
    EXPECT_EQ(atlas.Get(atlas.Find("art/frame.svg"), 10.0f, SizeChange::First).region.rect.h,
              Atlas::Bucket(10.0f));
    // Once the size holds still the sprite is drawn from a raster of its own size.
    const AtlasSprite& settled = atlas.Get(id, 45.0f);
    EXPECT_EQ(settled.region.rect.h, Atlas::Bucket(45.0f));
    EXPECT_NE(&settled, &resting);
}

TEST_F(AtlasTest, BigPicturesHoldingStillHaveATextureOfTheirExactSizeUntilNoLongerAskedFor) {
    std::ofstream(root / "art" / "backdrop.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1080 1920">)"
           R"(<rect width="1080" height="960" fill="#ff0000"/>)"
           R"(<rect y="960" width="1080" height="960" fill="#0000ff"/></svg>)";
    Atlas atlas(root.string(), 512);
    const SpriteId id = atlas.Find("art/backdrop.svg");
    const AtlasSprite& still = atlas.Get(id, 921.0f);
    // Exactly as tall as shown (not a bucket), even taller than a page, and in no page.
    EXPECT_EQ(still.region.rect.h, 921);
    EXPECT_EQ(still.region.rect.w, 518);
    EXPECT_EQ(still.region.page->Height(), 921);
    EXPECT_EQ(atlas.PageCount(), 0);
    EXPECT_FLOAT_EQ(still.scale, 921.0f / 1920.0f);
    EXPECT_EQ(PagePixel(still.region, 0.5f, 0.25f), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(PagePixel(still.region, 0.5f, 0.75f), (Rgba8{0, 0, 255, 255}));
    // In motion it draws from a texture of a nearby step, which the next sizes find; small
    // art keeps to the pages.
    const AtlasSprite& moving = atlas.Get(id, 400.0f, SizeChange::Moving);
    EXPECT_NE(moving.region.page, still.region.page);
    EXPECT_GT(moving.region.rect.h, Atlas::Bucket(400.0f));
    EXPECT_EQ(&atlas.Get(id, 420.0f, SizeChange::Moving), &moving);
    EXPECT_EQ(atlas.OwnTextureCount(), 2);
    EXPECT_EQ(atlas.PageCount(), 0);
    const Texture* smallArt = atlas.Get(atlas.Find("art/box.svg"), 40.0f).region.page;
    EXPECT_EQ(smallArt, &atlas.Page(0));
    // Asked for every frame it stays; once nobody asks, it goes after a while.
    for (int frame = 0; frame < 2 * Atlas::kOwnTextureFrames; ++frame) {
        atlas.BeginFrame();
        ASSERT_EQ(&atlas.Get(id, 921.0f), &still);
    }
    EXPECT_EQ(atlas.OwnTextureCount(), 1);
    const AtlasSprite& other = atlas.Get(id, 700.0f);
    EXPECT_EQ(other.region.rect.h, 700);
    EXPECT_EQ(atlas.OwnTextureCount(), 2);
    for (int frame = 0; frame < Atlas::kOwnTextureFrames; ++frame) {
        atlas.BeginFrame();
        atlas.Get(id, 700.0f);
    }
    atlas.BeginFrame();
    EXPECT_EQ(atlas.OwnTextureCount(), 1);
    EXPECT_EQ(atlas.Get(id, 700.0f).region.rect.h, 700);
}

TEST_F(AtlasTest, PixelsOnDemandWaitUntilMadeAndRastersMadeMootAreNeverPainted) {
    std::ofstream(root / "art" / "backdrop.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1080 1920">)"
           R"(<rect width="1080" height="1920" fill="#00ff00"/></svg>)";
    Atlas atlas(root.string(), 512);
    atlas.SetPixelsOnDemand(true);
    const SpriteId box = atlas.Find("art/box.svg");
    // Placed and sized at once, painted only when pixels are made.
    const AtlasSprite& sprite = atlas.Get(box, 30.0f);
    EXPECT_EQ(sprite.region.rect.h, Atlas::Bucket(30.0f));
    EXPECT_EQ(sprite.region.rect.w, 2 * sprite.region.rect.h);
    EXPECT_EQ(PagePixel(sprite.region, 0.25f, 0.5f).a, 0);
    const AtlasSprite& backdrop = atlas.Get(atlas.Find("art/backdrop.svg"), 921.0f);
    EXPECT_EQ(backdrop.region.rect.h, 921);
    EXPECT_EQ(PagePixel(backdrop.region, 0.5f, 0.5f).a, 0);
    EXPECT_EQ(atlas.PendingCount(), 2);
    atlas.MakePixels();
    EXPECT_EQ(atlas.PendingCount(), 0);
    EXPECT_EQ(PagePixel(sprite.region, 0.25f, 0.5f), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(PagePixel(sprite.region, 0.75f, 0.5f), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(PagePixel(backdrop.region, 0.5f, 0.5f), (Rgba8{0, 255, 0, 255}));

    // A picture let go of before it was drawn, and rasters from before a fresh start, are
    // not painted at all.
    atlas.Get(atlas.Find("art/backdrop.svg"), 700.0f);
    for (int frame = 0; frame <= Atlas::kOwnTextureFrames + 1; ++frame)
        atlas.BeginFrame();
    EXPECT_EQ(atlas.OwnTextureCount(), 0);
    const AtlasRegion before = atlas.Get(box, 40.0f).region;
    atlas.Clear();
    EXPECT_EQ(atlas.PendingCount(), 0);
    atlas.MakePixels();
    EXPECT_EQ(PagePixel(before, 0.25f, 0.5f).a, 0);

    // Art started ahead on other threads is written at the next making of pixels.
    const AtlasSprite& ahead = atlas.Get(box, 40.0f);
    atlas.PaintAhead();
    EXPECT_EQ(atlas.PendingCount(), 0);
    atlas.MakePixels();
    EXPECT_EQ(PagePixel(ahead.region, 0.25f, 0.5f), (Rgba8{255, 0, 0, 255}));

    // Turning it off paints what waits.
    const AtlasSprite& later = atlas.Get(box, 50.0f);
    atlas.SetPixelsOnDemand(false);
    EXPECT_EQ(PagePixel(later.region, 0.75f, 0.5f), (Rgba8{0, 0, 255, 255}));
}

TEST_F(AtlasTest, WhatAHeldSizeWasAnsweredStandsUntilRastersAreLetGo) {
    std::ofstream(root / "art" / "backdrop.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1080 1920">)"
           R"(<rect width="1080" height="1920" fill="#00ff00"/></svg>)";
    Atlas atlas(root.string(), 512);
    const SpriteId box = atlas.Find("art/box.svg");
    const SpriteId backdrop = atlas.Find("art/backdrop.svg");
    SizeMotion motion;
    atlas.Get(box, 64.0f, motion);
    const AtlasSprite& held = atlas.Get(box, 64.0f, motion);
    EXPECT_EQ(held.region.rect.h, 64);
    EXPECT_EQ(&atlas.Get(box, 64.0f, motion), &held);
    // Another sprite through the same motion is answered for itself.
    EXPECT_EQ(atlas.Get(backdrop, 64.0f, motion).info, &atlas.Info(backdrop));
    // After a fresh start the raster is made again, and is the one the atlas holds.
    atlas.Get(box, 64.0f, motion);
    atlas.Clear();
    const AtlasSprite& again = atlas.Get(box, 64.0f, motion);
    EXPECT_EQ(&atlas.Get(box, 64.0f), &again);
    // A big picture asked for each frame through its motion keeps its texture.
    SizeMotion still;
    const AtlasSprite& picture = atlas.Get(backdrop, 921.0f, still);
    for (int frame = 0; frame < 2 * Atlas::kOwnTextureFrames; ++frame) {
        atlas.BeginFrame();
        ASSERT_EQ(&atlas.Get(backdrop, 921.0f, still), &picture);
    }
    EXPECT_EQ(atlas.OwnTextureCount(), 1);
}

TEST(SizeMotionTest, TellsAChangingSizeFromOneThatHolds) {
    SizeMotion motion;
    EXPECT_EQ(motion.Next(50.0f), SizeChange::First);
    EXPECT_EQ(motion.Next(50.0f), SizeChange::Held);
    EXPECT_EQ(motion.Next(50.0f * (1.0f + 1e-6f)), SizeChange::Held);  // rounding of a rotating transform
    EXPECT_EQ(motion.Next(50.5f), SizeChange::Moving);
    EXPECT_EQ(motion.Next(51.0f), SizeChange::Moving);
    EXPECT_EQ(motion.Next(51.0f), SizeChange::Held);
}

TEST_F(AtlasTest, BucketsRoundUpByAtMostAQuarterOctave) {
    int previous = 0;
    for (float height : {1.0f, 8.0f, 9.0f, 15.0f, 16.0f, 17.0f, 100.0f, 150.0f, 151.0f, 1000.0f}) {
        const int bucket = Atlas::Bucket(height);
        EXPECT_GE(static_cast<float>(bucket), height);
        EXPECT_LE(static_cast<float>(bucket), std::max(8.0f, height * 1.19f + 1.0f)) << height;
        EXPECT_GE(bucket, previous);
        previous = bucket;
    }
    EXPECT_EQ(Atlas::Bucket(16.0f), 16);
}

TEST_F(AtlasTest, MissingOrSizelessFilesAreNamedInTheError) {
    Atlas atlas(root.string());
    try {
        atlas.Find("art/missing.svg");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("missing.svg"), std::string::npos);
    }
    EXPECT_THROW(atlas.Find("art/bad.svg"), std::runtime_error);
}

TEST_F(AtlasTest, OverflowAddsPagesThenStartsAfreshAtTheNextFrame) {
    Atlas atlas(root.string(), 64, 1);
    SDL_Surface* glyph = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 5; ++i)
        atlas.Place(glyph);
    EXPECT_EQ(atlas.PageCount(), 2);
    const auto generation = atlas.Generation();
    atlas.BeginFrame();
    EXPECT_EQ(atlas.Generation(), generation + 1);
    EXPECT_EQ(atlas.PageCount(), 1);
    atlas.BeginFrame();
    EXPECT_EQ(atlas.Generation(), generation + 1);
    SDL_FreeSurface(glyph);
}

TEST_F(AtlasTest, AfterAFreshStartEachNewPlacementClearsItsPadding) {
    Atlas atlas(root.string(), 64, 1);
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(big, nullptr, SDL_MapRGBA(big->format, 255, 0, 0, 255));
    const AtlasRegion first = atlas.Place(big);
    atlas.Place(big);
    atlas.Place(big);
    EXPECT_EQ(atlas.PageCount(), 3);
    atlas.BeginFrame();
    ASSERT_EQ(atlas.PageCount(), 1);
    // A smaller image where the red one was: filtering at its edges reads the padding, which
    // must not show the red left behind.
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(small, nullptr, SDL_MapRGBA(small->format, 0, 0, 255, 255));
    const AtlasRegion second = atlas.Place(small);
    EXPECT_EQ(second.page, first.page);
    EXPECT_EQ(PagePixel(second, 0.5f, 0.5f), (Rgba8{0, 0, 255, 255}));
    SDL_Surface* page = second.page->Surface();
    for (int offset : {-2, -1}) {
        for (const auto& [x, y] : {std::pair{second.rect.x + offset, second.rect.y + 5},
                                   std::pair{second.rect.Right() - 1 - offset, second.rect.y + 5},
                                   std::pair{second.rect.x + 5, second.rect.Bottom() - 1 - offset}}) {
            const auto* texel = static_cast<const std::uint8_t*>(page->pixels) + y * page->pitch + x * 4;
            EXPECT_EQ(texel[3], 0) << x << "," << y;
        }
    }
    SDL_FreeSurface(small);
    SDL_FreeSurface(big);
}

TEST_F(AtlasTest, SlicedTiledAndFlippedSpritesDrawAsTheyShould) {
    Atlas atlas(root.string(), 512);
    const AtlasSprite& frame = atlas.Get(atlas.Find("art/frame.svg"), 100.0f);
    const AtlasSprite& box = atlas.Get(atlas.Find("art/box.svg"), 60.0f);
    ASSERT_EQ(box.region.page, frame.region.page);
    auto device = RenderDevice::CreateHeadless(200, 200);
    device->Clear(Color::Black());
    // Local space has y up; the output has y down.
    const Affine2D toOutput{1, 0, 0, -1, 0, 200};
    std::vector<Quad> quads;
    SpriteShape sliced{{0, 130, 160, 60}, SpriteDrawMode::Sliced, 1.0f};
    AppendSpriteQuads(frame, sliced, {}, toOutput, quads);
    EXPECT_EQ(quads.size(), 9u);
    SpriteShape stretched{{0, 60, 160, 40}, SpriteDrawMode::Simple, 1.0f};
    AppendSpriteQuads(frame, stretched, {}, toOutput, quads);
    // Tiles of 40 × 20 over 100 × 20: two whole and a half one.
    SpriteShape tiled{{0, 20, 100, 20}, SpriteDrawMode::Tiled, 0.2f};
    const std::size_t before = quads.size();
    AppendSpriteQuads(box, tiled, {}, toOutput, quads);
    EXPECT_EQ(quads.size() - before, 3u);
    SpriteShape flipped{{120, 0, 40, 20}, SpriteDrawMode::Simple, 1.0f, true};
    AppendSpriteQuads(box, flipped, {}, toOutput, quads);
    DrawList list;
    list.AddQuads(frame.region.page, DrawMaterial{}, SortKey{}, quads);
    EXPECT_EQ(list.Submit(*device), 1);
    const Image image = device->ReadPixels();
    const auto red = [&](int x, int y) { return image.At(x, y).r > 200 && image.At(x, y).b < 50; };
    const auto blue = [&](int x, int y) { return image.At(x, y).b > 200 && image.At(x, y).r < 50; };
    // Sliced (rows 10..70 of the output): a 20-pixel frame whatever the size.
    EXPECT_TRUE(red(10, 40));
    EXPECT_TRUE(blue(30, 40));
    EXPECT_TRUE(blue(135, 40));
    EXPECT_TRUE(red(150, 40));
    EXPECT_TRUE(red(80, 15));
    EXPECT_TRUE(blue(80, 35));
    // Stretched (rows 100..140): the frame widens with the sprite, 32 pixels here.
    EXPECT_TRUE(red(30, 120));
    EXPECT_TRUE(blue(40, 120));
    // Tiled (rows 160..180): red, blue, red, blue, then the red half of the third tile.
    EXPECT_TRUE(red(10, 170));
    EXPECT_TRUE(blue(30, 170));
    EXPECT_TRUE(red(50, 170));
    EXPECT_TRUE(red(90, 170));
    EXPECT_FALSE(red(110, 170) || blue(110, 170));
    // Flipped: blue on the left.
    EXPECT_TRUE(blue(125, 190));
    EXPECT_TRUE(red(155, 190));
}

}  // namespace
}  // namespace Engine
