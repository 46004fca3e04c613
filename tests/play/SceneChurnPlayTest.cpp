#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <vector>

#include "platform/scene/Object.h"
#include "tests/play/PlaySession.h"

#if defined(__SANITIZE_ADDRESS__)
#define TALLYPLUNK_HEAP_MEASURABLE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLYPLUNK_HEAP_MEASURABLE 0
#endif
#endif
#ifndef TALLYPLUNK_HEAP_MEASURABLE
#define TALLYPLUNK_HEAP_MEASURABLE 1
#endif

namespace Tallyplunk::Play {
namespace {

/// Going from the title to the board and back, many times over, must leave nothing behind:
/// the live objects and the heap in use stand where they stood after the first few rounds.
class SceneChurnPlay : public PlaySession {
protected:
    struct Reading {
        int round = 0;
        std::size_t objects = 0;
        std::size_t heap = 0;
    };

    Reading Read(int round) {
        Reading reading{round, Engine::Object::LiveCount(), 0};
#if TALLYPLUNK_HEAP_MEASURABLE
        reading.heap = mallinfo2().uordblks;
#endif
        return reading;
    }
};

TEST_F(SceneChurnPlay, TwoHundredRoundsFromTitleToBoardLeaveObjectsAndHeapFlat) {
    Saved("");
    Run("settle");
    constexpr int rounds = 200;
    // The first rounds load what stays cached for good (templates, textures, fonts); the
    // readings from there on must not climb.
    constexpr int warmRound = 10;
    constexpr std::size_t objectSlack = 16;
    constexpr std::size_t heapSlack = 64 * 1024;
    std::vector<Reading> readings;
    for (int round = 1; round <= rounds; ++round) {
        Run("scene Game");
        ASSERT_EQ(Run("state")["scene"], "Game") << "round " << round;
        Run("scene Title");
        Run("settle");
        Json state = Run("state");
        ASSERT_EQ(state["scene"], "Title") << "round " << round;
        ASSERT_TRUE(state["errors"].empty()) << state.dump();
        if (round == 1 || round % warmRound == 0)
            readings.push_back(Read(round));
    }
    const Reading& warm = readings[1];
    ASSERT_EQ(warm.round, warmRound);
    for (const Reading& reading : readings) {
        std::cout << "round " << reading.round << ": " << reading.objects << " objects, " << reading.heap
                  << " heap bytes\n";
        if (reading.round < warmRound)
            continue;
        EXPECT_LE(reading.objects, warm.objects + objectSlack) << "round " << reading.round;
        if (TALLYPLUNK_HEAP_MEASURABLE) {
            EXPECT_LE(reading.heap, warm.heap + heapSlack) << "round " << reading.round;
        }
    }
    if (!TALLYPLUNK_HEAP_MEASURABLE)
        std::cout << "the heap is not measured under the address sanitizer\n";
}

}  // namespace
}  // namespace Tallyplunk::Play
