#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace Engine {

/// Every tween test starts and ends with an empty manager.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }

    /// Frames of `dt` seconds, scaled and real alike.
    static void Run(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i)
            TweenManager::Update(dt, dt);
    }

    /// A linear float tween of `value` to `end`.
    Tween Linear(float& value, float end, float duration) {
        return TweenManager::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end,
                                       duration)
            .SetEase(Ease::Linear);
    }

    TweenCallback Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    std::vector<std::string> log;
};

}  // namespace Engine
