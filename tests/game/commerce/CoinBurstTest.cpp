/*
 * Runs the coin burst widget by hand, frame by frame, to check how many coins it fires, what the
 * counter shows meanwhile and when the caller is told that it is over. Build wires label, emitter,
 * vacuum and widget; Init sets the start balance and the amount, Play starts the burst, and
 * RunUntilFinished steps frames while noting the counter texts, the last arrival and the callback.
 * The end has to be reached even if coins are missing, expire or stop on the way. Tests that loop
 * over cases tear the world down and set it up again for each one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/commerce/WidgetCoinBurst.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/widgets/text/UILabel.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk {
namespace {

/// A coin burst widget with a counter, an emitter and its vacuum, built the way the reward
/// panels' templates build it; frames are run by hand.
class CoinBurstTest : public Testing::GameTest {
protected:
    void Build(float particleLife = 5.0f, int maxParticles = 1000) {
        Engine::Entity& root = Engine::Entity::Create("widCoinBurst");
        Engine::Entity& labelEntity = Engine::Entity::Create("lblCoin", &root);
        label = &labelEntity.AddComponent<Engine::UILabel>();
        Engine::Entity& emitter = Engine::Entity::Create("CoinBurst", &root);
        // The emitter is off while it is being configured, and neither the system nor the vacuum
        // plays by itself, so coins appear only through the widget.
        emitter.SetActive(false);
        system = &emitter.AddComponent<Engine::ParticleSystem>();
        system->main.looping = false;
        system->main.duration = 0.2f;
        system->main.playOnAwake = false;
        // Without a start speed the coins do not fly off by themselves; the vacuum is what moves
        // them.
        system->main.startSpeed = Engine::MinMaxFloat::Constant(0.0f);
        // The life must be longer than the flight for all coins to arrive; tests pass a short one
        // to let them expire on the way.
        system->main.startLifetime = Engine::MinMaxFloat::Constant(particleLife);
        system->main.maxParticles = maxParticles;
        system->shape.shapeType = Engine::ParticleShapeType::Circle;
        system->shape.position = {0.0f, -300.0f, 10.0f};
        system->shape.radius = 50.0f;
        vacuum = &emitter.AddComponent<VacuumParticles>();
        vacuum->autoPlay = false;
        vacuum->shapeRad = 50.0f;
        burstControl = &emitter.AddComponent<ParticleBurstControl>();
        burstControl->ps = system;
        burstControl->vp = vacuum;
        widget = &root.AddComponent<WidgetCoinBurst>();
        widget->lblCoin = label;
        widget->coinBurst = burstControl;
    }
    void Play() {
        widget->Play(WidgetCoinBurst::FinishedHandler::Lambda([this] {
            ++finishedCalls;
            // The playing state is read inside the callback, since it is already false by the time
            // the frame has ended.
            playingAtCallback = widget->isPlaying();
            frameOfCallback = frames;
        }));
    }
    /// Frames until the callback has run, at most `limit`; records every counter text shown.
    bool RunUntilFinished(int limit = 600) {
        for (int i = 0; i < limit && finishedCalls == 0; ++i) {
            ++frames;
            Engine::FrameLoop::RunFrame(1.0f / 60.0f);
            // Only changes are kept, so the list is the sequence of different texts and not one
            // entry per frame.
            if (shown.empty() || shown.back() != label->text())
                shown.push_back(label->text());
            // Total and finished are both 0 before the coins are born, which would look like a
            // complete arrival without the second check.
            if (lastArrivalFrame < 0 && vacuum->finishedParticles() == vacuum->totalParticles() &&
                vacuum->totalParticles() > 0)
                lastArrivalFrame = frames;
        }
        return finishedCalls > 0;
    }

    Engine::UILabel* label = nullptr;
    Engine::ParticleSystem* system = nullptr;
    VacuumParticles* vacuum = nullptr;
    ParticleBurstControl* burstControl = nullptr;
    WidgetCoinBurst* widget = nullptr;
    std::vector<std::string> shown;
    int finishedCalls = 0;
    bool playingAtCallback = false;
    int frames = 0;
    // Frame numbers start at 1 inside the run loop, so -1 means that the event has not been seen.
    int frameOfCallback = -1;
    int lastArrivalFrame = -1;
};

TEST_F(CoinBurstTest, ParticleCountFollowsTheAmount) {
    Build();
    // Up to 5 the count is the amount itself. Above that it is 5 plus a tenth of the amount, with
    // halves rounded to the even number: 15 gives 5 + 2 = 7, 25 also gives 5 + 2 = 7, and 35 gives
    // 5 + 4 = 9.
    const struct {
        int amount;
        int count;
    } cases[] = {{0, 0},  {1, 1},  {5, 5},  {6, 6},    {10, 6},    {15, 7},
                 {25, 7}, {35, 9}, {45, 9}, {100, 15}, {1000, 105}};
    for (const auto& c : cases)
        EXPECT_EQ(burstControl->CountFor(c.amount), c.count) << c.amount;
    EXPECT_EQ(burstControl->amount(), -1) << "no count before the first burst";
}

TEST_F(CoinBurstTest, CounterRunsFromTheBalanceToTheNewOneAndTheCallerHearsOnce) {
    // The burst still fires 5 coins when the amount is zero or negative, although CountFor gives 0
    // for an amount of 0. For 50 it is 5 + 5 = 10.
    const struct {
        int before;
        int amount;
        int fired;
    } cases[] = {{100, 50, 10}, {100, 0, 5}, {100, -30, 5}, {7, 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        TearDown();
        SetUp();
        // The fixture's own members survive the rebuilt world, so the records of the previous case
        // are cleared by hand.
        shown.clear();
        finishedCalls = 0;
        frames = 0;
        Build();
        widget->Init(c.before, c.amount);
        EXPECT_EQ(label->text(), std::to_string(c.before));
        EXPECT_FALSE(widget->isPlaying());
        Play();
        EXPECT_TRUE(widget->isPlaying());
        ASSERT_TRUE(RunUntilFinished());
        EXPECT_EQ(vacuum->totalParticles(), c.fired);
        EXPECT_EQ(label->text(), std::to_string(c.before + c.amount));
        EXPECT_EQ(finishedCalls, 1);
        EXPECT_TRUE(playingAtCallback) << "the callback still sees the burst playing";
        EXPECT_FALSE(widget->isPlaying());
        EXPECT_EQ(system->particleCount(), 0) << "nothing is left on screen";
        // The counter only ever moves toward the new balance.
        for (std::size_t i = 1; i < shown.size(); ++i) {
            // A text that is no plain number would throw here, so the counter must not group or
            // decorate its digits by default.
            const int previous = std::stoi(shown[i - 1]);
            const int next = std::stoi(shown[i]);
            EXPECT_TRUE(c.amount >= 0 ? next >= previous : next <= previous)
                << shown[i - 1] << " -> " << shown[i];
        }
    }
}

TEST_F(CoinBurstTest, StepModeShowsTheStartUntilTheLastCoinAndTheEndDelayIsKept) {
    Build();
    widget->updateMode = WidgetCoinBurst::UpdateMode::Step;
    widget->Init(40, 60);
    Play();
    ASSERT_TRUE(RunUntilFinished());
    // Two texts in the whole run: the start of 40, and 40 + 60 = 100 with no steps between them.
    EXPECT_EQ(shown, (std::vector<std::string>{"40", "100"}));
    // 0.1 s of end delay at 60 frames a second, after the frame of the last arrival.
    EXPECT_GE(frameOfCallback - lastArrivalFrame, 6);
}

TEST_F(CoinBurstTest, WithoutEndDelayTheCallerHearsInTheFrameOfTheLastArrival) {
    Build();
    // With no delay the callback has no later frame to wait for, so both frame numbers must be
    // equal.
    widget->burstEndDelay = 0.0f;
    widget->Init(0, 20);
    Play();
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(frameOfCallback, lastArrivalFrame);
}

TEST_F(CoinBurstTest, BurstEndsWhenTheSystemHoldsFewerCoinsOrTheyExpireOnTheWay) {
    // An amount of 100 asks for 15 coins. A maximum of 10 caps that, and a maximum of 0 leaves no
    // arrival to wait for at all. The burst must still finish in each case and show 500 + 100 =
    // 600.
    const struct {
        const char* name;
        float life;
        int maxParticles;
        int expectedTotal;
    } cases[] = {{"particle maximum below the count", 5.0f, 10, 10},
                 {"coins that die half-way", 0.5f, 1000, 15},
                 {"coins that die the step before they arrive", 2.0f, 1000, 15},
                 {"no room for any coin", 5.0f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        finishedCalls = 0;
        Build(c.life, c.maxParticles);
        widget->Init(500, 100);
        Play();
        ASSERT_TRUE(RunUntilFinished());
        EXPECT_EQ(vacuum->totalParticles(), c.expectedTotal);
        EXPECT_EQ(label->text(), "600");
    }
}

TEST_F(CoinBurstTest, AStallPastHalfWayEndsTheBurstWithoutTheFinalCount) {
    Build();
    // Coins born at different depths arrive one after another.
    system->shape.shapeType = Engine::ParticleShapeType::Box;
    // A depth of 8 gives the coins different distances to travel, so there is a moment when some
    // have arrived and others have not.
    system->shape.boxSize = {100.0f, 100.0f, 8.0f};
    widget->Init(0, 100);
    Play();
    // Stops as soon as more than half have arrived: with 15 coins, 7 * 2 = 14 goes on and 8 * 2 =
    // 16 ends the loop.
    for (int i = 0; i < 600 && vacuum->finishedParticles() * 2 <= vacuum->totalParticles(); ++i)
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    const int arrived = vacuum->finishedParticles();
    ASSERT_LT(arrived, vacuum->totalParticles()) << "the coins must not all arrive in one frame";
    // Coins that stop on their way (a frozen emitter) never arrive.
    system->Pause();
    const std::string shownAtStall = label->text();
    int stalledFrames = 0;
    for (; stalledFrames < 120 && finishedCalls == 0; ++stalledFrames)
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(finishedCalls, 1);
    // Half a second at 60 frames a second is 30 frames; the tolerance of 2 allows for the frame in
    // which the wait begins and ends.
    EXPECT_NEAR(stalledFrames, 30, 2) << "half a second after the last arrival";
    // A burst ended by a stall leaves the counter where it was instead of jumping to the full
    // amount.
    EXPECT_EQ(label->text(), shownAtStall);
    EXPECT_NE(label->text(), "100");
    EXPECT_EQ(vacuum->finishedParticles(), arrived);
}

TEST_F(CoinBurstTest, StopDropsTheCallerAndCanShowTheFinalValue) {
    Build();
    widget->Init(10, 5);
    widget->SetFormatter([](std::int32_t v) { return "$" + std::to_string(v); });
    // Sets the shown value between the start of 10 and the end of 15, so that the formatter and
    // the later jump to the end are both visible.
    widget->SetCoinTotal(12);
    EXPECT_EQ(label->text(), "$12");
    Play();
    // Passing true shows the final balance, 10 + 5 = 15, through the formatter.
    widget->Stop(true);
    EXPECT_EQ(label->text(), "$15");
    EXPECT_FALSE(widget->isPlaying());
    // The result is not needed: the frames only give a late callback the chance to arrive, and the
    // count must stay at 0.
    RunUntilFinished(300);
    EXPECT_EQ(finishedCalls, 0);
}

}  // namespace
}  // namespace Tallyplunk
