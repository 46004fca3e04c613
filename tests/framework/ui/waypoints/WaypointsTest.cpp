/*
 * Moves objects along paths of waypoints in simulated time and checks where they are, which
 * waypoint they aim at and how often they report the end. The fixture builds a path from child
 * entities and a mover that counts its finishes; Go starts the run and Frames advances it. At
 * speed 1 a part of length 1 takes one second, so expected positions follow from the number of
 * frames. Later tests cover the path itself: its curves, the random points it captures for each
 * mover, and the components that draw it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "framework/ui/waypoints/BezierApproximation.h"
#include "framework/ui/waypoints/Path.h"
#include "framework/ui/waypoints/PathRenderers.h"
#include "framework/ui/waypoints/Waypoints.h"
#include "framework/ui/waypoints/WaypointsMover.h"
#include "platform/device/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/scene/LineRenderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo::Waypoints {
namespace {

class WaypointsTest : public UiTestWorld {
protected:
    // Waypoints become children of the path's entity, so destroying that entity removes them too.
    // The path refers to their transforms in the order of the points given.
    Path& MakePath(const std::vector<glm::vec3>& points, bool closed = false) {
        Entity& holder = Engine::Entity::Create("path");
        Path& path = holder.AddComponent<Path>();
        path.isClosed = closed;
        for (std::size_t i = 0; i < points.size(); ++i) {
            Entity& point = Engine::Entity::Create("wp" + std::to_string(i), &holder);
            point.transform().SetPosition(points[i]);
            path.waypoints.emplace_back(&point.transform());
        }
        return path;
    }
    template <class M = WaypointsMover>
    M& MakeMover(LoopType loop, float speed = 1.0f) {
        Entity& entity = Engine::Entity::Create("mover");
        // A BodyMover works on a Rigidbody2D, so the body is added before the mover itself.
        if constexpr (std::is_same_v<M, BodyMover>)
            entity.AddComponent<Engine::Rigidbody2D>();
        M& mover = entity.AddComponent<M>();
        mover.loopType = loop;
        mover.SetSpeed(speed);
        // The counter belongs to the fixture and is shared by all movers of a test.
        mover.AddOnFinished(WaypointsMover::FinishedHandler::Lambda([this](WaypointsMover&) { ++finished; }));
        return mover;
    }
    // Frames of `seconds`, noting each waypoint the mover aims at, as it changes.
    std::vector<int> Watch(WaypointsMover& mover, int frames, float seconds = 0.1f) {
        // The first entry is the aim before any frame, so Go has to come first. A frame has to be
        // shorter than a part, or an aim passed over within one frame would be missed.
        std::vector<int> aims{mover.targetIndex};
        for (int i = 0; i < frames; ++i) {
            Frames(1, seconds);
            if (mover.targetIndex != aims.back())
                aims.push_back(mover.targetIndex);
        }
        return aims;
    }
    static glm::vec3 At(const WaypointsMover& mover) { return mover.transform().position(); }

    using Entity = Engine::Entity;
    int finished = 0;
};

// Compares x and y only; z is left out.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(WaypointsTest, AOnceRunStopsAtTheLastWaypointRaisesOnceAndIsDestroyedWhenAsked) {
    Path& path = MakePath({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    WaypointsMover& mover = MakeMover(LoopType::Once);
    mover.Go(path);
    // The first part uses 1.0 s of these 1.2 s. Dropping the rest at the corner would leave the
    // mover at y = 0.
    Frames(4, 0.3f);  // 1.2 s: the overshoot of 0.2 s carries into the second part
    ExpectNear(At(mover), {1.0f, 0.2f, 0.0f}, "carried overshoot");
    Frames(6, 0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mover.isRunning);
    ExpectNear(At(mover), {1, 1, 0}, "stays on the last waypoint");

    mover.destroyWhenFinished = true;
    Engine::Ref<Engine::Entity> entity(&mover.entity());
    // The finish is raised inside Go, as the count is checked before another frame runs. The
    // entity itself is looked at only after the next frame.
    mover.Go(path, 2);  // already at the end: it finishes at once
    EXPECT_EQ(finished, 2);
    Frames(1, 0.1f);
    EXPECT_FALSE(entity) << "destroyed when finished";
}

TEST_F(WaypointsTest, LoopTypesVisitTheirWaypointsInOrder) {
    struct Case {
        const char* name;
        bool closed;
        LoopType loop;
        int start;
        std::vector<int> aims;
        int finishes;
    };
    // Along the unit square each part takes 1 s, so 5.5 s cover five parts and half of a sixth. An
    // open loop never aims at 0, because the jump back takes no time: after 2 the next aim is 1.
    // The closed ping-pong returns to 0 first and only then runs backwards through 3 and 2.
    const Case cases[] = {
        {"open loop jumps back and goes on to the second", false, LoopType::Loop, 0, {1, 2, 1, 2, 1}, 0},
        {"closed loop circles", true, LoopType::Loop, 0, {1, 2, 3, 0, 1, 2}, 0},
        {"closed once from 2 stops at 0", true, LoopType::Once, 2, {3, 0}, 1},
        {"open ping-pong turns at both ends", false, LoopType::PingPong, 0, {1, 2, 1, 0, 1, 2}, 0},
        {"closed ping-pong reverses after a lap", true, LoopType::PingPong, 0, {1, 2, 3, 0, 3, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished = 0;
        Path& path = MakePath({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, c.closed);
        // Open paths use only three corners. The fourth entity stays a child of the path and is
        // destroyed with it.
        if (!c.closed)
            path.waypoints.pop_back();
        WaypointsMover& mover = MakeMover(c.loop);
        mover.Go(path, c.start);
        std::vector<int> aims = Watch(mover, 55);
        // The watch may note more aims than a row lists, so the surplus is cut. The minimum
        // matters for a list that is too short: a plain resize would pad it with 0, which is a
        // valid waypoint index and could hide the failure.
        aims.resize(std::min(aims.size(), c.aims.size()));
        EXPECT_EQ(aims, c.aims);
        EXPECT_EQ(finished, c.finishes);
        Engine::SceneManager::DestroyImmediate(mover.entity());
        Engine::SceneManager::DestroyImmediate(path.entity());
    }
}

TEST_F(WaypointsTest, AnOpenLoopJumpsToTheFirstWaypointAndCarriesOn) {
    Path& path = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    WaypointsMover& mover = MakeMover(LoopType::Loop);
    mover.Go(path);
    // 2.5 s at speed 1: two seconds reach the end at x = 2, and the remaining half second is spent
    // after the jump to x = 0.
    Frames(25, 0.1f);
    ExpectNear(At(mover), {0.5f, 0, 0}, "half way to the second again");
}

TEST_F(WaypointsTest, ChangingTheSpeedKeepsTheProgressAndScalesTheRemainingTime) {
    Path& path = MakePath({{0, 0, 0}, {2, 0, 0}, {2, 5, 0}});
    WaypointsMover& mover = MakeMover(LoopType::Once, WaypointsMover::INITIAL_SPEED);
    mover.Go(path);
    EXPECT_NEAR(mover.pathPartAllTime, 2.0f / 0.139139f, 1e-3f);
    // With no time elapsed, working out the progress is at risk of dividing zero by zero, hence
    // the check for NaN. The part of length 2 then takes 2 / 1 = 2 s.
    mover.SetSpeed(1.0f);  // right after the part began: no time has gone by yet
    EXPECT_FALSE(std::isnan(mover.pathPartAllTime));
    EXPECT_NEAR(mover.pathPartAllTime, 2.0f, 1e-4f);
    Frames(10, 0.1f);
    const glm::vec3 before = At(mover);
    ExpectNear(before, {1.0f, 0, 0}, "half way");
    // Half of the part is done, and doubling the speed shrinks its whole time from 2 s to 1 s.
    // Elapsed time has to shrink by the same factor, or the mover would jump.
    mover.SetSpeed(2.0f);
    EXPECT_NEAR(mover.pathPartAllTime, 1.0f, 1e-4f);
    // A frame of zero length makes the mover place itself again without moving on, which would
    // reveal such a jump.
    Frames(1, 0.0f);
    ExpectNear(At(mover), before, "the position does not move");
    Frames(5, 0.1f);
    ExpectNear(At(mover), {2.0f, 0, 0}, "the remaining second became half a second");
    EXPECT_THROW(mover.SetSpeed(0.0f), std::invalid_argument);
}

TEST_F(WaypointsTest, DelaysAndPausesHoldTheMover) {
    Path& path = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    path.waypoints[1]->entity().AddComponent<DelayWaypoint>().duration = 2.0f;
    WaypointsMover& mover = MakeMover(LoopType::Once);
    // The path's own transform is not one of its waypoints, so the run starts at the first one.
    mover.Go(path, &path.waypoints[1]->entity().parent()->transform());  // not on the path: from 0
    Frames(15, 0.1f);
    ExpectNear(At(mover), {1, 0, 0}, "waiting at the delay");
    EXPECT_FALSE(mover.isRunning);
    // The mover arrived after 1.0 s and had waited 0.5 s of its 2 s. These two seconds use up the
    // other 1.5 s and leave 0.5 s of movement, hence x = 1.5.
    Frames(20, 0.1f);
    ExpectNear(At(mover), {1.5f, 0, 0}, "two seconds later it goes on");
    mover.Pause();
    EXPECT_TRUE(mover.IsPaused());
    Frames(30, 0.1f);
    ExpectNear(At(mover), {1.5f, 0, 0}, "paused");
    mover.Resume();
    Frames(2, 0.1f);
    ExpectNear(At(mover), {1.7f, 0, 0}, "continues where it stopped");
}

TEST_F(WaypointsTest, FacingAndMirroringFollowTheDirection) {
    Path& path = MakePath({{0, 0, 0}, {0, 1, 0}, {-1, 1, 0}});
    WaypointsMover& mover = MakeMover(LoopType::Once);
    mover.alignToDirection = true;
    mover.rotationOffset = 10.0f;
    mover.useFlipX = true;
    mover.Go(path);
    Frames(3, 0.1f);
    // Heading up is 90 degrees, plus the offset of 10. Movement straight up has no sideways part,
    // so the scale is not mirrored yet.
    EXPECT_NEAR(mover.transform().eulerAngles().z, 100.0f, 1e-2f);
    EXPECT_EQ(mover.transform().localScale().x, 1.0f);
    Frames(10, 0.1f);
    // Brings the angle into one turn, so that -170 and 190 count as the same heading.
    const float heading = std::fmod(mover.transform().eulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(heading, 190.0f, 1e-2f) << "facing left, plus the offset";
    EXPECT_EQ(mover.transform().localScale(), glm::vec3(-1, 1, 1)) << "mirrored to face left, depth kept";
}

TEST_F(WaypointsTest, ABodyMoverDrivesItsBodyInTheFixedStep) {
    Path& path = MakePath({{0, 0, 0}, {10, 0, 0}});
    BodyMover& mover = MakeMover<BodyMover>(LoopType::Once);
    mover.Go(path);
    Frames(10, 0.1f);
    EXPECT_NEAR(mover.body()->velocity().x, 1.0f, 1e-3f) << "each fixed step reaches its own point";
    // The position comes out of the physics step and is allowed a wider margin than the velocity.
    EXPECT_NEAR(At(mover).x, 1.0f, 0.05f) << "the body follows the path through its velocity";
    mover.Pause();
    EXPECT_TRUE(mover.body()->IsSleeping());
    mover.Resume();
    EXPECT_TRUE(mover.body()->IsAwake());
}

TEST_F(WaypointsTest, CurvedPathsAreBezierPolylines) {
    // 25 lines need 26 points, since both ends are included.
    EXPECT_EQ(BezierApproximation::GetLines({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 25).size(), 26u);
    // The expected point fits the argument order start, its handle, end, its handle: ((0,0) + 3 *
    // (0,1) + 3 * (1,0) + (1,1)) / 8 = (0.5, 0.5). With the handles as the two middle arguments, y
    // would be 0.75.
    ExpectNear(BezierApproximation::GetPoint({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0.5f),
               {0.5f, 0.5f, 0}, "mid point");
    EXPECT_NEAR(BezierApproximation::GetLength(std::vector<glm::vec3>{{0, 0, 0}, {3, 4, 0}, {3, 5, 0}}), 6.0f,
                1e-6f);

    Path& path = MakePath({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, true);
    path.isCurved = true;
    path.linesCount = 10;
    path.bezierPoints = {{1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // 3 * 11 points less the 2 joints make 31. The path is closed, so the third segment leads back
    // to the first waypoint.
    EXPECT_EQ(path.GetPoints().size(), 31u) << "three segments of 11 points sharing their joints";
    // Waypoint 1 lies at (4, 0) and its outgoing offset is (1, 1). The incoming handle uses the
    // negated offset: (4 - 1, 0 - 1) = (3, -1).
    ExpectNear(path.GetHandle2(1), {3, -1, 0}, "the incoming handle mirrors the outgoing one");
    path.SetHandle1(1, {6, 0, 0});
    // The handle was set in world space and is stored relative to the waypoint: (6, 0) - (4, 0) =
    // (2, 0).
    ExpectNear(path.bezierPoints[1], {2, 0, 0}, "handles are kept in the waypoint's space");

    WaypointsMover& mover = MakeMover(LoopType::Loop);
    mover.Go(path);
    const std::vector<glm::vec3>* part = path.PartOf(mover);
    ASSERT_NE(part, nullptr);
    const float length = BezierApproximation::GetLength(*part);
    const glm::vec3 start = path.GetPoint(mover, 0.0f);
    EXPECT_NEAR(glm::distance(start, (*part)[0]), 0.001f * length, 1e-4f) << "a hair behind the start";
    // A negative product means that the point lies against the direction of the first line, so it
    // really is behind the start and not just near it.
    EXPECT_LT(glm::dot(start - (*part)[0], (*part)[1] - (*part)[0]), 0.0f);
    EXPECT_THROW(path.GetPoint(mover, 2.0f), std::runtime_error);
}

TEST_F(WaypointsTest, RandomWaypointsGiveFreshPointsInTheirEllipse) {
    // A fixed seed makes the random points the same in every run.
    Engine::Random::InitState(5);
    Path& path = MakePath({{0, 0, 0}, {10, 0, 0}});
    RandomWaypoint& random = path.waypoints[1]->entity().AddComponent<RandomWaypoint>();
    random.radiusX = 2.0f;
    random.radiusY = 1.0f;
    random.rotation = 90.0f;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 p = random.GenerateRandomPoint() - glm::vec3(10, 0, 0);
        // The ellipse's equation with the axes swapped: radius 2 now belongs to y, hence y * y /
        // 4, and radius 1 to x.
        EXPECT_LE(p.y * p.y / 4.0f + p.x * p.x, 1.0001f) << "turned by 90 degrees, the long axis is y";
    }
    const auto outline = random.GetEllipsePoints();
    // The unturned first point (2, 0) becomes (0, 2) after 90 degrees and (10, 2) around the
    // waypoint's centre.
    ExpectNear(outline[0], {10, 2, 0}, "first outline point");
    // The last of the 26 points repeats the first, which closes the outline when it is drawn as a
    // line.
    EXPECT_EQ(outline[0], outline[25]);

    WaypointsMover& mover = MakeMover(LoopType::Loop);
    mover.Go(path);
    // A random waypoint has no fixed place, so the path keeps the point drawn for this mover. The
    // part must end at that same point and not at a newly drawn one.
    const glm::vec3 first = *path.CapturedPosition(mover, 1);
    EXPECT_NE(first, glm::vec3(10, 0, 0));
    ExpectNear(path.PartOf(mover)->back(), first, "the part aims at the captured point");

    Entity& drawn = Engine::Entity::Create("drawn");
    // The renderer needs the line and the shape beside it with its radii set, so the entity wakes
    // only when everything is in place.
    drawn.SetActive(false);
    auto& line = drawn.AddComponent<Engine::LineRenderer>();
    RandomWaypoint& shape = drawn.AddComponent<RandomWaypoint>();
    shape.radiusX = shape.radiusY = 1.0f;
    drawn.AddComponent<RandomWaypointRenderer>();
    drawn.SetActive(true);
    EXPECT_EQ(line.positionCount(), 26);
    EXPECT_EQ(line.sortingOrder, 10);
    Entity& pathHolder = path.entity();
    pathHolder.SetActive(false);
    auto& pathLine = pathHolder.AddComponent<Engine::LineRenderer>();
    pathHolder.AddComponent<PathRenderer>();
    pathHolder.SetActive(true);
    EXPECT_EQ(pathLine.GetPositions(), path.GetPoints());
}

}  // namespace
}  // namespace Korvo::Waypoints
