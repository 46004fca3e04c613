// Counts heap allocations while steady frames are built, to hold the draw phase to its
// promise of allocating nothing once a scene stands still. The count replaces the global
// allocation functions of this test program; sanitizer builds keep their own and skip.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

#if defined(__SANITIZE_ADDRESS__)
#define STEADY_FRAME_COUNTS 0
#else
#define STEADY_FRAME_COUNTS 1
#endif

namespace {
// The library's default array new forwards to the plain form replaced below, so arrays count too;
// direct calls to malloc do not.
std::atomic<long> allocations{0};
std::atomic<bool> counting{false};
}  // namespace

#if STEADY_FRAME_COUNTS
// The replaced functions pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough: the tally stands alone and no other data is handed between threads
    // through it.
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // asks for one byte.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

namespace Engine {
namespace {

TEST(SteadyFrameTest, BuildingAnUnchangedSceneAllocatesNothing) {
#if !STEADY_FRAME_COUNTS
    GTEST_SKIP() << "the sanitizer owns the allocation functions";
#endif
    World::Reset();
    const auto folder = std::filesystem::temp_directory_path() / "steady-frame-test";
    std::filesystem::create_directories(folder / "Art");
    // The temporary stream closes at the end of this statement, so the art is complete on disk
    // before LoadSprite reads it.
    std::ofstream(folder / "Art" / "tile.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" data-border="20 20 20 20">)"
           R"(<rect width="100" height="100" rx="20" fill="#cc8844"/></svg>)";
    Resources::SetRoot(folder);
    auto device = RenderDevice::CreateHeadless(120, 200);
    Entity::Create("Camera").AddComponent<Camera>().orthographicSize = 6.4f;
    for (int i = 0; i < 20; ++i) {
        Entity& unit = Entity::Create("unit");
        // Integer division sets the row: units fill five columns and four rows, so i = 7 lands at
        // (0, 1).
        unit.transform().SetLocalPosition(
            {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5), 0.0f});
        auto& sprite = unit.AddComponent<SpriteRenderer>();
        sprite.sprite = Graphics::LoadSprite("Art/tile");
        sprite.drawMode = i % 2 == 0 ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple;
        sprite.size = {0.9f, 0.9f};
        Entity& label = Entity::Create("label", &unit);
        auto& text = label.AddComponent<TextMesh>();
        // Doubling gives each label its own text, from "2" up to "1048576", so lengths run from
        // one to seven digits.
        text.text = std::to_string(2 << i);
        text.outlineWidth = 0.05f;
    }
    // Warm-up frames take the one-time allocations before counting starts.
    for (int frame = 0; frame < 3; ++frame)
        SceneRenderer::DrawFrame(*device, true);

    // Zeroed before counting starts, and counting stops before the checks, whose own allocations
    // must not be included.
    allocations = 0;
    counting = true;
    for (int frame = 0; frame < 5; ++frame)
        SceneRenderer::DrawFrame(*device, frame == 0);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    // Guards against passing because little was drawn: the scene holds 20 sprites and 20 labels,
    // so sprites alone would not exceed 20.
    EXPECT_GT(SceneRenderer::LastFrame().renderersDrawn, 20);

    device.reset();
    World::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Engine
