/*
 * Turns a list of waypoint transforms into straight or curved routes and keeps, per mover, the
 * points captured for it and the part it is travelling. `StartNextPart` captures the target, then
 * builds and stores the part; `GetPoint` maps progress onto that stored part and throws if there
 * is none. Capturing fixes a random waypoint's point, so that the part ending there and the next
 * one leaving it meet. Lengths and handles fall back to the waypoints' own positions where nothing
 * has been captured.
 */
#include "framework/ui/waypoints/Path.h"

#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "framework/ui/waypoints/BezierApproximation.h"
#include "framework/ui/waypoints/Waypoints.h"
#include "framework/ui/waypoints/WaypointsMover.h"
#include "platform/scene/Entity.h"

namespace Korvo::Waypoints {

ENGINE_COMPONENT(Path);

void Path::Describe(Engine::Fields<Path>& fields) {
    fields.Add("bezierPoints", &Path::bezierPoints);
    fields.Add("waypoints", &Path::waypoints);
    fields.Add("isCurved", &Path::isCurved);
    fields.Add("linesCount", &Path::linesCount);
    fields.Add("color", &Path::color);
    fields.Add("isClosed", &Path::isClosed);
}

Engine::Transform& Path::Waypoint(int i) const {
    if (i < 0 || i >= waypointsCount())
        throw std::out_of_range("waypoint index " + std::to_string(i));
    return *waypoints[static_cast<std::size_t>(i)];
}

glm::vec3 Path::Position(int i) const {
    return Waypoint(i).position();
}

// Uses the waypoints' own positions, not captured ones. A closed curve of 3 waypoints with
// `linesCount` 10 gives 3 × 11 points less 2 shared joints, so 31.
std::vector<glm::vec3> Path::GetPoints() const {
    std::vector<glm::vec3> points;
    const int count = waypointsCount();
    if (count == 0)
        return points;
    if (!isCurved) {
        for (int i = 0; i < count; ++i)
            points.push_back(Position(i));
        if (isClosed)
            points.push_back(Position(0));
        return points;
    }
    // Closing adds a segment from the last waypoint back to the first, which the modulo below
    // wraps to.
    const int segments = isClosed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % count;
        auto lines =
            BezierApproximation::GetLines(Position(i), GetHandle1(i), Position(j), GetHandle2(j), linesCount);
        // Each joint is listed once.
        if (!points.empty())
            points.pop_back();
        points.insert(points.end(), lines.begin(), lines.end());
    }
    // An open curve with one waypoint has no segments but still yields its point.
    if (points.empty())
        points.push_back(Position(0));
    return points;
}

// A result of 0 means the first waypoint, but also null or a transform that is not on the path.
int Path::GetIndex(const Engine::Transform* waypoint) const {
    for (int i = 0; i < waypointsCount(); ++i)
        if (waypoint != nullptr && waypoints[static_cast<std::size_t>(i)].Get() == waypoint)
            return i;
    return 0;
}

bool Path::HasDelay(int i) const {
    return Waypoint(i).entity().GetComponent<DelayWaypoint>() != nullptr;
}

// Gives 0 without a delay component as well as for a zero duration; `HasDelay` tells the two
// apart.
float Path::GetDelay(int i) const {
    const DelayWaypoint* delay = Waypoint(i).entity().GetComponent<DelayWaypoint>();
    return delay != nullptr ? delay->duration : 0.0f;
}

glm::vec3 Path::GetHandle1(int i) const {
    // `bezierPoints` may be shorter than `waypoints`; a missing entry puts the handle on the
    // waypoint itself.
    const glm::vec3 local = i >= 0 && i < static_cast<int>(bezierPoints.size())
                                ? bezierPoints[static_cast<std::size_t>(i)]
                                : glm::vec3(0.0f);
    return Waypoint(i).TransformPoint(local);
}

// The second handle is not stored but mirrored through the waypoint: with the waypoint at x = 5
// and handle 1 at 6, it lies at 4. Moving one handle therefore moves both.
glm::vec3 Path::GetHandle2(int i) const {
    return 2.0f * Position(i) - GetHandle1(i);
}

void Path::SetHandle1(int i, glm::vec3 point) {
    // Comes first because `Waypoint` throws on a bad index, before the list could be resized for
    // it.
    const glm::vec3 local = Waypoint(i).InverseTransformPoint(point);
    if (static_cast<int>(bezierPoints.size()) <= i)
        bezierPoints.resize(static_cast<std::size_t>(i) + 1u, glm::vec3(0.0f));
    bezierPoints[static_cast<std::size_t>(i)] = local;
}

Path::MoverState& Path::StateOf(const WaypointsMover& mover) {
    for (MoverState& state : movers)
        if (state.key == &mover && state.mover)
            return state;
    movers.push_back(
        MoverState{Engine::Ref<WaypointsMover>(const_cast<WaypointsMover*>(&mover)), &mover, {}, {}});
    return movers.back();
}

const Path::MoverState* Path::FindState(const WaypointsMover& mover) const {
    for (const MoverState& state : movers)
        if (state.key == &mover && state.mover)
            return &state;
    return nullptr;
}

glm::vec3 Path::Captured(const MoverState* state, int i) const {
    if (state != nullptr) {
        if (const auto found = state->captured.find(i); found != state->captured.end())
            return found->second;
    }
    return Position(i);
}

glm::vec3 Path::CapturePosition(const WaypointsMover& mover, int i) {
    // A random waypoint gives a new point per call, so later readers take the stored one instead
    // of drawing again.
    const RandomWaypoint* random = Waypoint(i).entity().GetComponent<RandomWaypoint>();
    const glm::vec3 point = random != nullptr ? random->GenerateRandomPoint() : Position(i);
    StateOf(mover).captured[i] = point;
    return point;
}

glm::vec3 Path::GetHandle1(const WaypointsMover& mover, int i) const {
    // Shifts the handle by as much as the captured point lies off the waypoint, which keeps the
    // curve's shape at the joint.
    return GetHandle1(i) + (Captured(FindState(mover), i) - Position(i));
}

glm::vec3 Path::GetHandle2(const WaypointsMover& mover, int i) const {
    return GetHandle2(i) + (Captured(FindState(mover), i) - Position(i));
}

std::vector<glm::vec3> Path::BuildPart(const MoverState* state, int from, int to, bool forward) const {
    const glm::vec3 start = Captured(state, from);
    const glm::vec3 end = Captured(state, to);
    if (!isCurved)
        return {start, end};
    // The handles move with the captured points.
    const glm::vec3 shiftFrom = start - Position(from);
    const glm::vec3 shiftTo = end - Position(to);
    // Going backward swaps the handles: the part leaves through handle 2 and arrives through
    // handle 1, retracing the forward curve.
    const glm::vec3 handle1 = (forward ? GetHandle1(from) : GetHandle2(from)) + shiftFrom;
    const glm::vec3 handle2 = (forward ? GetHandle2(to) : GetHandle1(to)) + shiftTo;
    return BezierApproximation::GetLines(start, handle1, end, handle2, linesCount);
}

void Path::StartNextPart(const WaypointsMover& mover, int from, int to, bool forward) {
    // Must precede `BuildPart`, which reads the captured target. `from` is not captured again, so
    // the part starts where the last one ended.
    CapturePosition(mover, to);
    MoverState& state = StateOf(mover);
    state.part = BuildPart(&state, from, to, forward);
    // Clears out movers that no longer exist, after the last use of `state`.
    std::erase_if(movers, [](const MoverState& entry) { return !entry.mover; });
}

float Path::GetLength(const WaypointsMover& mover, int from, int to, bool forward) const {
    // Builds the part afresh from what is captured now. Asked before `StartNextPart`, it does not
    // yet know the random target that call will draw.
    return BezierApproximation::GetLength(BuildPart(FindState(mover), from, to, forward));
}

glm::vec3 Path::GetPoint(const WaypointsMover& mover, float t) const {
    const MoverState* state = FindState(mover);
    if (state == nullptr || state->part.size() < 2)
        throw std::runtime_error("Get point error for time:" + std::to_string(t) + ", remainedLength: 0");
    const std::vector<glm::vec3>& part = state->part;
    if (!isCurved) {
        const glm::vec3 span = part[1] - part[0];
        const float length = glm::length(span);
        // Two coinciding points have no direction, so the division is skipped and the start
        // returned.
        return length > 0.0f ? part[0] + span / length * length * t : part[0];
    }
    // A hair behind the progress, so that t = 1 lands inside the last piece.
    const float total = BezierApproximation::GetLength(part);
    float remaining = (t - 0.001f) * total;
    for (std::size_t i = 1; i < part.size(); ++i) {
        const glm::vec3 piece = part[i] - part[i - 1];
        const float length = glm::length(piece);
        // Walks the pieces until the rest fits into one. With pieces of 4, 3 and 3 and t = 0.5,
        // `remaining` starts at 4.99 and ends 0.99 into the second piece.
        if (length < remaining) {
            remaining -= length;
            continue;
        }
        return length > 0.0f ? part[i - 1] + piece / length * remaining : part[i - 1];
    }
    // Reached when t runs past the end of a curved part, such as 1.1; a straight part extends
    // beyond its end instead.
    throw std::runtime_error("Get point error for time:" + std::to_string(t) +
                             ", remainedLength: " + std::to_string(remaining));
}

// The pointer leads into the mover's stored state, and the next `StartNextPart` replaces the
// contents.
const std::vector<glm::vec3>* Path::PartOf(const WaypointsMover& mover) const {
    const MoverState* state = FindState(mover);
    return state != nullptr ? &state->part : nullptr;
}

// Unlike `Captured`, reports a point that was never captured as empty rather than giving the
// waypoint's position.
std::optional<glm::vec3> Path::CapturedPosition(const WaypointsMover& mover, int i) const {
    const MoverState* state = FindState(mover);
    if (state == nullptr)
        return std::nullopt;
    const auto found = state->captured.find(i);
    if (found == state->captured.end())
        return std::nullopt;
    return found->second;
}

}  // namespace Korvo::Waypoints
