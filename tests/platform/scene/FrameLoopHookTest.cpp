#include <gtest/gtest.h>

#include <string>

#include "platform/scene/FrameLoop.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

// Hooks change the hook list while their phase runs: a removed hook never runs again, not even
// later in the same phase, and an added one waits for the next frame.
TEST(FrameLoopHookTest, HooksChangedWhilePhaseRunsTakeEffectSafely) {
    World::Reset();
    std::string journal;
    int later = 0;
    int added = 0;
    int self = 0;
    self = FrameLoop::AddPhaseHook(FrameLoop::Phase::Routines, [&] {
        journal += "s";
        FrameLoop::RemovePhaseHook(self);
    });
    const int first = FrameLoop::AddPhaseHook(FrameLoop::Phase::Routines, [&] {
        journal += "f";
        if (later != 0) {
            FrameLoop::RemovePhaseHook(later);
            later = 0;
            added = FrameLoop::AddPhaseHook(FrameLoop::Phase::Routines, [&] { journal += "a"; });
        }
    });
    later = FrameLoop::AddPhaseHook(FrameLoop::Phase::Routines, [&] { journal += "l"; });

    FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(journal, "sf");
    FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(journal, "sffa");

    // Removed outside a frame, hooks go at once.
    FrameLoop::RemovePhaseHook(first);
    FrameLoop::RemovePhaseHook(added);
    FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(journal, "sffa");
    World::Reset();
}

}  // namespace
}  // namespace Engine
