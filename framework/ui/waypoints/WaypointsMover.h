#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/ui/waypoints/Path.h"
#include "framework/ui/waypoints/Waypoints.h"
#include "platform/async/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"

namespace Engine {
class Rigidbody2D;
}

namespace Korvo::Waypoints {

/// Moves its entity along a `Path` at constant `speed` along the curve's length: once, in
/// a loop or back and forth; optionally turned to face its direction of travel and mirrored
/// to face it. It waits at delay waypoints, aims at a fresh random point of each random
/// waypoint, and raises `onFinished` when a Once run ends (where it then stays, and is
/// destroyed when asked).
///
/// Each part between two waypoints lasts length / speed seconds of game time; a frame that
/// overshoots the end of a part starts the next part that much in. The speed must be above
/// 0, and the mover treats a part of length 0 as passed at once (one per frame).
class WaypointsMover : public Engine::Component {
public:
    static constexpr float INITIAL_SPEED = 0.139139f;

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("pathData", &WaypointsMover::pathData);
        fields.Add("path", &WaypointsMover::path);
        fields.Add("startWaypoint", &WaypointsMover::startWaypoint);
        fields.Add("loopType", &WaypointsMover::loopType);
        fields.Add("destroyWhenFinished", &WaypointsMover::destroyWhenFinished);
        fields.Add("alignToDirection", &WaypointsMover::alignToDirection);
        fields.Add("rotationOffset", &WaypointsMover::rotationOffset);
        fields.Add("useFlipX", &WaypointsMover::useFlipX);
        fields.Add("useFlipY", &WaypointsMover::useFlipY);
        fields.Add("speed", &WaypointsMover::_speed);
        fields.Method("Pause", &WaypointsMover::Pause);
        fields.Method("Resume", &WaypointsMover::Resume);
    }

    using FinishedHandler = Engine::Delegate<void(WaypointsMover& sender)>;

    PathData pathData;
    Engine::Ref<Path> path;
    Engine::Ref<Engine::Transform> startWaypoint;
    LoopType loopType = LoopType::Loop;
    bool destroyWhenFinished = false;
    bool alignToDirection = false;
    float rotationOffset = 0.0f;
    bool useFlipX = false;
    bool useFlipY = false;

    /// Follows `path` from a waypoint (an index, a transform on it, or the first).
    void Go(Path& path, int startWaypointIndex);
    void Go(Path& path) { Go(path, 0); }
    void Go(Path& path, Engine::Transform* startWaypoint);
    void Pause();
    void Resume();
    bool IsPaused() const { return isPaused; }

    float speed() const { return _speed; }
    /// A new speed keeps the progress of the part in progress: its remaining time scales by
    /// old / new. Throws std::invalid_argument unless above 0.
    void SetSpeed(float value);

    void AddOnFinished(FinishedHandler handler) { onFinished.push_back(std::move(handler)); }
    void RemoveOnFinished(const FinishedHandler& handler);

    // Run-time state, readable for tests and debug drawing.
    glm::vec3 direction{0.0f};
    int previousTargetIndex = 0;
    int targetIndex = 0;
    bool isRunning = false;
    bool isForwardDirection = true;
    int passedWaypointsCount = 0;
    double pathPartStartTime = 0.0;
    float pathPartAllTime = 0.0f;
    float nextPartTime = 0.0f;
    double pauseTime = 0.0;

    void Awake() override;
    void Update() override;

protected:
    virtual void StartRunning() { isRunning = true; }
    virtual void StopRunning() { isRunning = false; }
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void SetRotationAngle(float angle);
    virtual void UpdatePoint(glm::vec3 point);
    /// The game time the mover goes by: the frame's, or the fixed step's for a body.
    virtual double Now() const;

    /// One step along the part; `fromRoutine` when the waypoint routine takes it.
    void MovementStep(bool fromRoutine = false);

    Engine::Transform* tf = nullptr;
    glm::vec2 startScale{1.0f};
    bool isPaused = false;
    float _speed = INITIAL_SPEED;

private:
    void Run();
    void StartWaypointReached();
    static Engine::Routine WaypointReached(Engine::Ref<WaypointsMover> self, std::uint32_t run);
    /// Takes the next waypoint by the loop type; false when a Once run has just finished.
    bool TakeNextWaypoint(bool& jumpedToStart);
    void BeginPart();
    void PlaceAt(float t);
    /// Turns to `direction` when asked to align.
    void Face();
    void Finish();

    std::vector<FinishedHandler> onFinished;
    // Counts runs, so that a delay wait of an earlier run does not go on after a new `Go`.
    std::uint32_t runCount = 0;
};

/// The mover that drives its entity's 2D body instead of setting its position: in every
/// fixed step it gives the body the velocity that reaches the path's point in one step, and
/// an angular velocity that turns it to its direction. Pausing and stopping put the body to
/// sleep.
class BodyMover final : public WaypointsMover {
public:
    static void Describe(Engine::Fields<BodyMover>& fields) {
        WaypointsMover::Describe(fields);
        fields.Add("rotationSpeed", &BodyMover::rotationSpeed);
    }

    float rotationSpeed = 10.0f;
    Engine::Rigidbody2D* body() const { return rb; }

    void Awake() override;
    void Update() override {}
    void FixedUpdate() override;

protected:
    void StartRunning() override;
    void StopRunning() override;
    void OnPause() override;
    void OnResume() override;
    void SetRotationAngle(float angle) override;
    void UpdatePoint(glm::vec3 point) override;
    double Now() const override { return fixedTime; }

private:
    Engine::Rigidbody2D* rb = nullptr;
    // The time of the fixed step: it runs on by one step per fixed update, from the game
    // time at creation, so that consecutive steps of one frame see their own moments.
    double fixedTime = 0.0;
    std::int64_t lastFixedFrame = -1;
};

}  // namespace Korvo::Waypoints
