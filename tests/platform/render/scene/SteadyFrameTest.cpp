// Counts heap allocations while steady frames are built, to hold the draw phase to its
// promise of allocating nothing once a scene stands still. The C allocator is interposed
// (every allocation of the program, C++ ones included, goes through it) and counts only on
// the thread that asked, while it asks. Sanitizer builds keep their own allocator and skip.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/render/RenderDevice.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/render/scene/TextMesh.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "tests/support/TestFolder.h"

#if defined(__SANITIZE_ADDRESS__)
#define STEADY_FRAME_COUNTS 0
#else
#define STEADY_FRAME_COUNTS 1
#endif

namespace {
thread_local bool counting = false;
thread_local long allocations = 0;
}  // namespace

#if STEADY_FRAME_COUNTS
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) noexcept {
    if (counting)
        ++allocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    if (counting)
        ++allocations;
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) noexcept {
    if (counting)
        ++allocations;
    return __libc_realloc(block, size);
}
void free(void* block) noexcept {
    __libc_free(block);
}
}
#endif

namespace Engine {
namespace {

TEST(SteadyFrameTest, BuildingAnUnchangedSceneAllocatesNothing) {
#if !STEADY_FRAME_COUNTS
    GTEST_SKIP() << "the sanitizer owns the allocation functions";
#endif
    World::Reset();
    const auto folder = Engine::Test::TestFolder("steady-frame-test");
    std::filesystem::create_directories(folder / "Art");
    std::ofstream(folder / "Art" / "tile.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" data-border="20 20 20 20">)"
           R"(<rect width="100" height="100" rx="20" fill="#cc8844"/></svg>)";
    Resources::SetRoot(folder);
    auto device = RenderDevice::CreateHeadless(120, 200);
    Entity::Create("Camera").AddComponent<Camera>().orthographicSize = 6.4f;
    Entity* first = nullptr;
    for (int i = 0; i < 20; ++i) {
        Entity& unit = Entity::Create("unit");
        if (first == nullptr)
            first = &unit;
        unit.transform().SetLocalPosition(
            {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5), 0.0f});
        auto& sprite = unit.AddComponent<SpriteRenderer>();
        sprite.sprite = Graphics::LoadSprite("Art/tile");
        sprite.drawMode = i % 2 == 0 ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple;
        sprite.size = {0.9f, 0.9f};
        Entity& label = Entity::Create("label", &unit);
        auto& text = label.AddComponent<TextMesh>();
        text.text = std::to_string(2 << i);
        text.outlineWidth = 0.05f;
    }
    for (int frame = 0; frame < 3; ++frame)
        SceneRenderer::DrawFrame(*device, true);

    // Frames that change nothing: built, hashed and found equal to the one on screen.
    allocations = 0;
    counting = true;
    for (int frame = 0; frame < 5; ++frame)
        SceneRenderer::DrawFrame(*device);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_FALSE(SceneRenderer::LastFrame().drawn);
    EXPECT_GT(SceneRenderer::LastFrame().renderersDrawn, 20);

    // An unchanged frame is never presented again; a moved block is, once.
    const std::uint64_t presented = device->PresentCount();
    SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(device->PresentCount(), presented);
    first->transform().SetLocalPosition({0.5f, 0.5f, 0.0f});
    SceneRenderer::DrawFrame(*device);
    SceneRenderer::DrawFrame(*device);
    EXPECT_EQ(device->PresentCount(), presented + 1);

    device.reset();
    World::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Engine
