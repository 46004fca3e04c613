/*
 * Checks that commands placed in a draw list run in sort order, leave the device's render target
 * as it was, and keep a frame from being taken for an unchanged one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

TEST(DrawListCommandTest, CommandsRunInSortOrderAndFramesWithThemAreNeverUnchanged) {
    World::Reset();
    auto device = RenderDevice::CreateHeadless(10, 10);
    DrawList list;
    std::vector<int> order;
    // A marker that is never dereferenced: it differs from nullptr, so the check below passes only
    // if the late command ran and saw no target.
    Texture* targetSeen = reinterpret_cast<Texture*>(1);
    SortKey late;
    late.layer = 5;
    SortKey early;
    early.layer = -5;
    auto temporary = Texture::CreateTarget(*device, 4, 4);
    list.AddCommand(late, [&](RenderDevice& on) {
        order.push_back(2);
        targetSeen = on.Target();
    });
    list.AddCommand(early, [&](RenderDevice& on) {
        order.push_back(1);
        on.SetTarget(temporary.get());  // put back by the list afterwards
    });
    list.AddRect({0, 0, 10, 10}, Color{1, 0, 0, 1}, BlendMode::Opaque, SortKey{});
    EXPECT_EQ(list.CountBatches(), 1) << "commands make no batch of their own";
    // The same list gives a new hash on each call while it holds commands, so a frame with
    // commands is not skipped as already presented.
    const std::uint64_t first = list.ContentHash();
    EXPECT_NE(list.ContentHash(), first);
    list.Submit(*device);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(targetSeen, nullptr) << "the target a command changed is restored";
    EXPECT_EQ(device->ReadPixels().At(5, 5), (Rgba8{255, 0, 0, 255}));
    temporary.reset();
    device.reset();
    World::Reset();
}

}  // namespace
}  // namespace Engine
