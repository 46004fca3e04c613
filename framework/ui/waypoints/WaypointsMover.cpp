/*
 * Moves an entity part by part along its path, with a short routine at each waypoint choosing the
 * next part. Run places the mover on its start waypoint and starts that routine, which waits out a
 * delay, picks the next target and begins the part. From then on MovementStep turns elapsed time
 * into progress and starts the routine again once the part's time is exceeded. BodyMover keeps
 * this flow but overrides the clock and the way a point or angle is applied, so shared code must
 * go through Now, UpdatePoint and SetRotationAngle while a part is travelled.
 */
#include "framework/ui/waypoints/WaypointsMover.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace Korvo::Waypoints {

ENGINE_COMPONENT(WaypointsMover);
ENGINE_COMPONENT(BodyMover);

namespace {

// A zero vector stays zero instead of becoming NaN, so a step without movement gives no direction.
glm::vec3 Unit(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

// Zero counts as positive, so a start scale of 0 does not cancel the flip test in PlaceAt.
float SignOf(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

}  // namespace

void WaypointsMover::Awake() {
    tf = &transform();
    const glm::vec3 scale = tf->localScale();
    startScale = {scale.x, scale.y};
    isForwardDirection = true;
    if (path)
        Run();
    else
        isRunning = false;
}

void WaypointsMover::Update() {
    if (isRunning && !isPaused)
        MovementStep();
}

void WaypointsMover::Go(Path& newPath, int startWaypointIndex) {
    path = &newPath;
    startWaypoint = startWaypointIndex >= 0 && startWaypointIndex < newPath.waypointsCount()
                        ? newPath.waypoints[static_cast<std::size_t>(startWaypointIndex)]
                        : Engine::Ref<Engine::Transform>();
    Run();
}

void WaypointsMover::Go(Path& newPath, Engine::Transform* waypoint) {
    Go(newPath, newPath.GetIndex(waypoint));
}

void WaypointsMover::Run() {
    if (tf == nullptr)
        tf = &transform();
    // Counted before the empty path check, so that even a run that cannot start ends the delay
    // waits of earlier ones.
    ++runCount;
    if (!path || path->waypointsCount() == 0) {
        StopRunning();
        return;
    }
    nextPartTime = 0.0f;
    StartRunning();
    targetIndex = path->GetIndex(startWaypoint.Get());
    // The start point is captured here because the first part is measured from captured positions;
    // a random waypoint would otherwise have no fixed point to leave from.
    tf->SetPosition(path->CapturePosition(*this, targetIndex));
    StartWaypointReached();
}

void WaypointsMover::StartWaypointReached() {
    Engine::Scheduler::Start(WaypointReached(Engine::Ref<WaypointsMover>(this), runCount),
                             Engine::Ref<Engine::Object>(this));
}

// Holds a reference and the run number rather than relying on the mover staying alive: during the
// wait it may be destroyed, lose its path or be sent on a new run, and each of these ends the
// routine.
Engine::Routine WaypointsMover::WaypointReached(Engine::Ref<WaypointsMover> self, std::uint32_t run) {
    WaypointsMover* mover = self.Get();
    if (mover == nullptr || !mover->path)
        co_return;
    if (mover->path->HasDelay(mover->targetIndex)) {
        // Stopping for the wait keeps Update from stepping along the part already completed.
        mover->StopRunning();
        co_await Engine::WaitForSeconds(mover->path->GetDelay(mover->targetIndex));
        mover = self.Get();
        if (mover == nullptr || !mover->path || mover->runCount != run)
            co_return;
        mover->StartRunning();
    }
    bool jumpedToStart = false;
    if (!mover->TakeNextWaypoint(jumpedToStart))
        co_return;
    if (jumpedToStart) {
        // An open looping path goes on from the first waypoint at once; the time overshot at
        // the last one carries into that part.
        const float carried = mover->nextPartTime;
        // BeginPart clears nextPartTime, hence the saving and restoring around it. The routine
        // started next handles waypoint 0 as reached, including its delay, and moves the target on
        // from there.
        mover->BeginPart();
        mover->nextPartTime = carried;
        mover->StartWaypointReached();
        co_return;
    }
    mover->BeginPart();
    mover->MovementStep(true);
    // On the first part the step just taken may not have moved the mover, which leaves no
    // direction to face. A point 1% along the part supplies one.
    if (mover->passedWaypointsCount == 1 && mover->alignToDirection && mover->path) {
        mover->direction = Unit(mover->path->GetPoint(*mover, 0.01f) - mover->tf->position());
        mover->Face();
    }
}

// Decides what follows the waypoint just reached. PingPong over three waypoints visits 0, 1, 2, 1,
// 0 on an open path; on a closed one it does a full lap each way: 0, 1, 2, 0, 2, 1, 0.
bool WaypointsMover::TakeNextWaypoint(bool& jumpedToStart) {
    const int count = path->waypointsCount();
    const bool atLast = !path->isClosed && targetIndex == count - 1;
    switch (loopType) {
        case LoopType::Once:
            // The passed count lets a closed path leave waypoint 0 at the start and end only on
            // coming back to it.
            if (atLast || (path->isClosed && targetIndex == 0 && passedWaypointsCount > 0)) {
                // The run ends here, and the mover stays on the waypoint it reached.
                Finish();
                return false;
            }
            break;
        case LoopType::Loop:
            if (atLast) {
                tf->SetPosition(path->Position(0));
                jumpedToStart = true;
            }
            break;
        case LoopType::PingPong:
            if (targetIndex != 0) {
                if (atLast && isForwardDirection)
                    isForwardDirection = false;
            } else if (!isForwardDirection) {
                isForwardDirection = true;
            } else if (passedWaypointsCount > 0 || atLast) {
                isForwardDirection = false;
            }
            break;
    }
    previousTargetIndex = targetIndex;
    // Adding count before the remainder keeps the index from going negative: backwards from 0 of 3
    // gives 2.
    targetIndex = isForwardDirection ? (targetIndex + 1) % count : (targetIndex - 1 + count) % count;
    ++passedWaypointsCount;
    return true;
}

void WaypointsMover::BeginPart() {
    // The part must be set up before it is measured, since the length uses the positions captured
    // for this mover.
    path->StartNextPart(*this, previousTargetIndex, targetIndex, isForwardDirection);
    const float length = path->GetLength(*this, previousTargetIndex, targetIndex, isForwardDirection);
    pathPartAllTime = length <= 0.0f  ? 0.0f
                      : _speed > 0.0f ? length / _speed
                                      : std::numeric_limits<float>::infinity();
    // Dating the start back by the overshoot puts the mover that far into the part. With length 6,
    // speed 2 and 0.5 s carried, the part lasts 3 s and begins at t = 0.17.
    pathPartStartTime = Now() - static_cast<double>(nextPartTime);
    nextPartTime = 0.0f;
}

void WaypointsMover::MovementStep(bool fromRoutine) {
    if (!path)
        return;
    if (pathPartAllTime <= 0.0f) {
        // A part of length 0 is passed at once, one per frame.
        PlaceAt(1.0f);
        // When the routine itself takes this step, the next frame's step starts the routine again,
        // so that a run of empty parts cannot chain within one frame.
        if (!fromRoutine)
            StartWaypointReached();
        return;
    }
    const auto t = static_cast<float>((Now() - pathPartStartTime) / pathPartAllTime);
    // Progress is capped at 1 because GetPoint throws beyond the part. For a 2 s part with 2.5 s
    // gone, t is 1.25 and 0.5 s carries over.
    if (t > 1.0f) {
        PlaceAt(1.0f);
        nextPartTime = (t - 1.0f) * pathPartAllTime;
        StartWaypointReached();
    } else {
        PlaceAt(t);
    }
}

void WaypointsMover::Face() {
    if (!alignToDirection || (direction.x == 0.0f && direction.y == 0.0f))
        return;
    const glm::vec2 heading = glm::normalize(glm::vec2(direction.x, direction.y));
    float angle = std::acos(std::clamp(heading.x, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    // acos only covers 0 to 180 degrees, so the sign comes from y: heading (0, -1) gives 90, then
    // -90.
    if (direction.y <= 0.0f)
        angle = -angle;
    SetRotationAngle(angle + rotationOffset);
}

void WaypointsMover::PlaceAt(float t) {
    const glm::vec3 point = path->GetPoint(*this, t);
    // Must be taken before UpdatePoint, which changes the position and, in BodyMover, reads this
    // direction.
    direction = Unit(point - tf->position());
    UpdatePoint(point);
    Face();
    // The depth scale is kept: a zero there would make the entity's matrix singular.
    if (useFlipX) {
        const glm::vec3 scale = tf->localScale();
        // The starting scale counts as facing the positive axis. From scale 1, moving left gives a
        // negative product and flips to -1; the next step left gives a positive one and leaves it.
        if (scale.x * direction.x * SignOf(startScale.x) < 0.0f)
            tf->SetLocalScale({-scale.x, scale.y, scale.z});
    }
    if (useFlipY) {
        const glm::vec3 scale = tf->localScale();
        if (scale.y * direction.y * SignOf(startScale.y) < 0.0f)
            tf->SetLocalScale({scale.x, -scale.y, scale.z});
    }
}

void WaypointsMover::Finish() {
    StopRunning();
    // Iterating over a copy lets a handler add or remove handlers; one removed meanwhile is still
    // called this time.
    const auto handlers = onFinished;
    for (const FinishedHandler& handler : handlers)
        if (handler)
            handler(*this);
    if (destroyWhenFinished)
        Engine::SceneManager::Destroy(entity());
}

double WaypointsMover::Now() const {
    return Engine::Time::time();
}

void WaypointsMover::SetRotationAngle(float angle) {
    tf->SetRotation(glm::angleAxis(angle * std::numbers::pi_v<float> / 180.0f, glm::vec3(0.0f, 0.0f, 1.0f)));
}

void WaypointsMover::UpdatePoint(glm::vec3 point) {
    tf->SetPosition(point);
}

void WaypointsMover::SetSpeed(float value) {
    // Written as a negation so that NaN is refused too.
    if (!(value > 0.0f))
        throw std::invalid_argument("speed must be above 0");
    const float old = _speed;
    _speed = value;
    if (!isRunning || pathPartAllTime <= 0.0f || !std::isfinite(pathPartAllTime) || old <= 0.0f)
        return;
    // The part keeps its progress: the time gone so far and the part's whole time both
    // scale by old / new. The plain product form needs no division by the time gone, which
    // is 0 right after a part starts.
    const double now = isPaused ? pauseTime : Now();
    const double ratio = static_cast<double>(old) / static_cast<double>(value);
    pathPartStartTime = now - (now - pathPartStartTime) * ratio;
    pathPartAllTime = static_cast<float>(static_cast<double>(pathPartAllTime) * ratio);
}

void WaypointsMover::RemoveOnFinished(const FinishedHandler& handler) {
    // Searches from the back and removes one match, so a handler added twice stays registered
    // once.
    for (auto at = onFinished.end(); at != onFinished.begin();) {
        --at;
        if (*at == handler) {
            onFinished.erase(at);
            return;
        }
    }
}

void WaypointsMover::Pause() {
    // A second Pause must not move pauseTime, or Resume would count part of the pause as travel.
    if (isPaused)
        return;
    pauseTime = Now();
    isPaused = true;
    OnPause();
}

void WaypointsMover::Resume() {
    if (!isPaused)
        return;
    isPaused = false;
    pathPartStartTime += Now() - pauseTime;
    OnResume();
}

void BodyMover::Awake() {
    // The body and the clock are set before the base Awake, which may start a run at once and then
    // uses both.
    rb = entity().GetComponent<Engine::Rigidbody2D>();
    fixedTime = Engine::Time::time();
    WaypointsMover::Awake();
}

void BodyMover::FixedUpdate() {
    // The first step of a frame starts from the frame's beginning at the latest, so that
    // frames without steps (the body's first, before it started) leave no lag behind.
    if (Engine::Time::frameCount() != lastFixedFrame) {
        lastFixedFrame = Engine::Time::frameCount();
        fixedTime =
            std::max(fixedTime, Engine::Time::time() - static_cast<double>(Engine::Time::deltaTime()));
    }
    // Advanced before the step: with a fixed step of 0.02, three steps in one frame move the mover
    // by 0.02 s each.
    fixedTime += Engine::Time::fixedDeltaTime();
    if (isRunning && !isPaused)
        MovementStep();
}

void BodyMover::StartRunning() {
    WaypointsMover::StartRunning();
    if (rb != nullptr)
        rb->WakeUp();
}

// Delay waits come through here as well, so the body also sleeps at a delay waypoint.
void BodyMover::StopRunning() {
    WaypointsMover::StopRunning();
    if (rb != nullptr)
        rb->Sleep();
}

void BodyMover::OnPause() {
    if (rb != nullptr)
        rb->Sleep();
}

void BodyMover::OnResume() {
    if (rb != nullptr)
        rb->WakeUp();
}

void BodyMover::SetRotationAngle(float angle) {
    if (rb == nullptr)
        return;
    // Turning from 200 to -90 gives -290, which becomes a turn of +70. The speed is proportional
    // to what is left, so the turn slows as it closes in, and below 0.1 degrees it stops.
    float delta = angle - tf->localEulerAngles().z;
    if (delta <= -180.0f)
        delta += 360.0f;
    rb->SetAngularVelocity(std::abs(delta) < 0.1f ? 0.0f : delta * rotationSpeed);
}

void BodyMover::UpdatePoint(glm::vec3 point) {
    if (rb == nullptr)
        return;
    const glm::vec3 at = tf->position();
    const float reach = glm::length(point - at);
    // The direction is already a unit vector towards the point. A point 0.1 away with a step of
    // 0.02 needs a speed of 5.
    rb->SetVelocity(glm::vec2(direction.x, direction.y) * reach / Engine::Time::fixedDeltaTime());
}

}  // namespace Korvo::Waypoints
