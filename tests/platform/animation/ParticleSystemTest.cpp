/*
 * Steps particle systems by hand-chosen amounts of time and compares counts, positions, sizes and
 * colours with values worked out in advance. MakeSystem gives a system that emits nothing by
 * itself; a test adds bursts, a rate or Emit calls, advances it with Simulate and reads it back
 * through particleCount or GetParticles. Steps such as 0.125 and 0.5 are exact in binary, so they
 * add up without rounding and the boundary cases can be compared exactly.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/animation/ParticleSystem.h"
#include "platform/device/Random.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "tests/platform/animation/AnimationTestSupport.h"

namespace Engine {
namespace {

class ParticleSystemTest : public AnimationWorld {
protected:
    // The lifetime of 100 seconds keeps particles alive throughout a test that sets no shorter
    // one, so a count shows what was emitted. The system is already playing when this returns.
    ParticleSystem& MakeSystem() {
        Entity& entity = Entity::Create("emitter");
        auto& system = entity.AddComponent<ParticleSystem>();
        system.main.startLifetime = MinMaxFloat::Constant(100.0f);
        system.emission.rateOverTime = 0.0f;
        return system;
    }
};

// Within a cycle a burst belongs to the step that starts at its time, not to the one that ends
// there: the burst at 0.5 is missing after step 4 and present after step 5. Step 9 opens the
// second cycle and brings 7 + 3 = 10.
TEST_F(ParticleSystemTest, BurstsAndRatesEmitExactCountsPerCycle) {
    struct Case {
        const char* name;
        bool looping;
        float rate;
        std::vector<ParticleBurst> bursts;
        int maxParticles;
        std::vector<int> expected;  // after each eighth of a second, 1 to 25
    };
    // Expands changes into 25 counts. A pair fills from its step to the end and later pairs
    // overwrite it, so they must be in ascending order: {1, 3}, {5, 7} gives four 3s, then 7s.
    auto counts = [](std::initializer_list<std::pair<int, int>> changes) {
        std::vector<int> out(25, 0);
        for (auto [from, value] : changes) {
            for (int i = from - 1; i < 25; ++i)
                out[static_cast<std::size_t>(i)] = value;
        }
        return out;
    };
    // At 8 per second a step adds one particle, and the count stops at 8 when the single cycle of
    // one second ends. The capped case stays at 10 in later cycles because its particles are still
    // alive and leave no room.
    const Case cases[] = {
        {"bursts each cycle",
         true,
         0.0f,
         {{0.0f, 3}, {0.5f, 4}},
         1000,
         counts({{1, 3}, {5, 7}, {9, 10}, {13, 14}, {17, 17}, {21, 21}, {25, 24}})},
        // The end of a last cycle still counts.
        {"once", false, 0.0f, {{0.0f, 3}, {1.0f, 4}}, 1000, counts({{1, 3}, {8, 7}})},
        {"rate",
         false,
         8.0f,
         {},
         1000,
         counts({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}})},
        {"capped", true, 0.0f, {{0.0f, 100}}, 10, counts({{1, 10}})},
    };
    for (const auto& item : cases) {
        ParticleSystem& system = MakeSystem();
        system.main.duration = 1.0f;
        system.main.looping = item.looping;
        system.main.maxParticles = item.maxParticles;
        system.emission.rateOverTime = item.rate;
        system.emission.SetBursts(item.bursts);
        system.Play();
        std::vector<int> seen;
        for (int i = 0; i < 25; ++i) {
            system.Simulate(0.125f);
            seen.push_back(system.particleCount());
        }
        EXPECT_EQ(seen, item.expected) << item.name;
        SceneManager::DestroyImmediate(system.entity());
    }
}

TEST_F(ParticleSystemTest, ParticlesExpireAtTheEndOfTheirLifetime) {
    ParticleSystem& system = MakeSystem();
    system.main.playOnAwake = false;
    system.main.startLifetime = {0.5f, 1.0f};
    system.Stop();
    system.Emit(20);
    std::array<Particle, 20> read;
    ASSERT_EQ(system.GetParticles(read), 20);
    int longest = 0;
    for (const auto& p : read) {
        EXPECT_GE(p.startLifetime, 0.5f);
        EXPECT_LE(p.startLifetime, 1.0f);
        EXPECT_EQ(p.remainingLifetime, p.startLifetime);
        longest = std::max(longest, static_cast<int>(std::ceil(p.startLifetime / 0.125f)));
    }
    // Each step takes an eighth of a second off every particle; none outlives its draw.
    for (int step = 1; step <= 8; ++step) {
        system.Simulate(0.125f);
        // The comparison is strict because a particle with nothing left is gone: a draw of exactly
        // 0.5 counts after step 3 but no longer after step 4.
        int expected = 0;
        for (const auto& p : read)
            expected += p.startLifetime > 0.125f * static_cast<float>(step) ? 1 : 0;
        EXPECT_EQ(system.particleCount(), expected) << "step " << step;
    }
    EXPECT_LE(longest, 8);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());

    // A play that does not loop ends with its last particle.
    system.main.looping = false;
    system.main.duration = 0.5f;
    system.main.startLifetime = MinMaxFloat::Constant(1.0f);
    system.emission.SetBursts({{0.0f, 2}});
    system.Play();
    // Time goes to 0.25 and then 0.75, past the duration of 0.5, so emission is over while the two
    // particles with a lifetime of 1.0 keep the system playing. The last step reaches 1.25, when
    // they are gone.
    system.Simulate(0.25f);
    system.Simulate(0.5f);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FALSE(system.isEmitting());
    system.Simulate(0.5f);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesReadAndWrittenBackAreTheOnesThatMove) {
    ParticleSystem& system = MakeSystem();
    system.Stop();
    system.Emit(4);
    std::array<Particle, 4> buffer;
    ASSERT_EQ(system.GetParticles(buffer), 4);
    for (int i = 0; i < 4; ++i) {
        buffer[i].position = glm::vec3(static_cast<float>(i), 0.0f, 10.0f);
        buffer[i].velocity = glm::vec3(0.0f, 0.0f, -5.0f);
        buffer[i].remainingLifetime = 2.0f;
    }
    buffer[1].remainingLifetime = 0.0f;  // arrived: gone at once
    system.SetParticles(buffer, 4);
    EXPECT_EQ(system.particleCount(), 3);

    std::array<Particle, 8> again;
    ASSERT_EQ(system.GetParticles(again), 3);
    EXPECT_EQ(again[0].position, glm::vec3(0, 0, 10));
    EXPECT_EQ(again[1].position, glm::vec3(2, 0, 10));
    EXPECT_EQ(again[2].remainingLifetime, 2.0f);

    // Gravity, then the hook, then the move.
    system.main.gravity = glm::vec3(0.0f, -10.0f, 0.0f);
    system.SetParticleHook(
        ParticleSystem::ParticleHook::Lambda([](Particle& p, float) { p.velocity.x = 4.0f; }));
    system.Simulate(0.5f);
    ASSERT_EQ(system.GetParticles(again), 3);
    // Half a second of gravity makes the y velocity -5 and the hook sets x to 4, so the place is 4
    // * 0.5 = 2, -5 * 0.5 = -2.5 and 10 - 5 * 0.5 = 7.5. Moving first would leave x and y at 0.
    EXPECT_EQ(again[0].position, glm::vec3(2.0f, -2.5f, 7.5f));
    EXPECT_EQ(again[0].remainingLifetime, 1.5f);
}

TEST_F(ParticleSystemTest, DataShapesAndTheGeneratorGiveTheSameParticlesEveryRun) {
    Write("Sparks.json",
          R"({"name": "Sparks", "position": [10, 0, 0], "components": [{"type": "ParticleSystem",
        "main": {"startLifetime": [1, 2], "startSpeed": [2, 3], "startSize": 0.5,
                 "startColor": ["#ff000080", [0, 0, 1, 1]], "simulationSpace": "World", "playOnAwake": true},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 16}]},
        "shape": {"shapeType": "Circle", "radius": 2},
        "sizeOverLifetime": {"enabled": true, "start": 1, "end": 0},
        "sprite": "Art/spark"}]})");
    // Seeding before the instance is made puts both runs at the same point of the random sequence.
    // The particles are copied out before the entity is destroyed, and its system with it.
    auto run = [] {
        Random::InitState(7);
        Entity& sparks = Template::Load("Sparks").Instantiate();
        auto* system = sparks.GetComponent<ParticleSystem>();
        system->Simulate(0.0f);
        system->Simulate(0.1f);
        std::vector<Particle> out(32);
        out.resize(static_cast<std::size_t>(system->GetParticles(out)));
        SceneManager::DestroyImmediate(sparks);
        return out;
    };
    std::vector<Particle> first = run();
    std::vector<Particle> second = run();
    ASSERT_EQ(first.size(), 16u);
    ASSERT_EQ(second.size(), 16u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Particle& p = first[i];
        EXPECT_EQ(p.position, second[i].position);
        EXPECT_EQ(p.velocity, second[i].velocity);
        // Born in a disc of radius 2 round the entity's world place, moving outward.
        glm::vec3 offset = p.position - glm::vec3(10, 0, 0);
        float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 2.0f - 1e-4f);
        EXPECT_LE(speed, 3.0f + 1e-4f);
        // Takes 0.1 seconds of travel back off before comparing with the radius: a particle born
        // on the rim with speed 3 can by now be 2.3 from the centre.
        EXPECT_LE(glm::length(offset - p.velocity * 0.1f), 2.0f + 1e-4f);
        EXPECT_EQ(p.startSize, 0.5f);
        EXPECT_LE(p.startColor.r, 1.0f);
        EXPECT_FLOAT_EQ(p.startColor.r + p.startColor.b, 1.0f) << "one draw mixes the two colours";
    }
    ParticleSystem& probe = MakeSystem();
    probe.sizeOverLifetime = {true, 1.0f, 0.0f};
    Particle half;
    half.startSize = 0.5f;
    half.startLifetime = 2.0f;
    half.remainingLifetime = 1.0f;
    // Half the lifetime has passed, so the factor between 1 and 0 is 0.5 and the size is 0.5 * 0.5
    // = 0.25.
    EXPECT_FLOAT_EQ(probe.CurrentSize(half), 0.25f);
    probe.colorOverLifetime = {true, glm::vec4(1.0f), glm::vec4(0.0f, 1.0f, 1.0f, 0.0f)};
    half.startColor = glm::vec4(1.0f, 0.5f, 1.0f, 1.0f);
    // Halfway between the two colours lies (0.5, 1, 1, 0.5), which multiplies the start colour
    // channel by channel; green gives 0.5 * 1 = 0.5.
    EXPECT_EQ(probe.CurrentColor(half), glm::vec4(0.5f, 0.5f, 1.0f, 0.5f));
}

TEST_F(ParticleSystemTest, ASwitchedOffEffectIsEmptyAndPlaysAfreshWhenBack) {
    ParticleSystem& system = MakeSystem();
    system.emission.SetBursts({{0.0f, 5}});
    EXPECT_TRUE(system.isPlaying()) << "plays when enabled";
    system.Simulate(0.1f);
    EXPECT_EQ(system.particleCount(), 5);
    system.entity().SetActive(false);
    EXPECT_EQ(system.particleCount(), 0);
    system.entity().SetActive(true);
    system.Simulate(0.1f);
    EXPECT_EQ(system.particleCount(), 5) << "the burst of a new cycle";
    system.Pause();
    system.Simulate(10.0f);
    EXPECT_EQ(system.particleCount(), 5);
    // Reads 0.1 and not 0.2, so the clock began again from zero on reactivation, and the ten
    // seconds simulated while paused did not count.
    EXPECT_FLOAT_EQ(system.time(), 0.1f);
}

}  // namespace
}  // namespace Engine
