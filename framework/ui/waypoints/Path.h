#pragma once

#include <map>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/scene/ColorField.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Korvo::Waypoints {

class WaypointsMover;

/// A path through waypoints placed in the scene: straight lines or cubic Bezier segments
/// (`isCurved`, each approximated by `linesCount` straight pieces), open or `isClosed`.
/// Waypoint i's outgoing handle is `bezierPoints[i]` in the waypoint's own space; its
/// incoming handle is the outgoing one mirrored through the waypoint.
///
/// The path also keeps, per mover, the part of the path it travels now and the point each
/// waypoint stood for when the mover last aimed at it (random waypoints give a new point
/// each time); movers that were destroyed are forgotten whenever a part starts.
class Path final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Path>& fields);

    std::vector<glm::vec3> bezierPoints;
    std::vector<Engine::Ref<Engine::Transform>> waypoints;
    bool isCurved = false;
    std::int32_t linesCount = 25;
    /// The path's colour in the scene editor.
    Engine::Color color = Engine::Color::White();
    bool isClosed = false;

    int waypointsCount() const { return static_cast<int>(waypoints.size()); }
    /// The whole path as a polyline, for drawing.
    std::vector<glm::vec3> GetPoints() const;
    /// The index of a waypoint's transform, 0 when it is not on the path.
    int GetIndex(const Engine::Transform* waypoint) const;
    bool HasDelay(int i) const;
    /// The delay of waypoint i, 0 without one.
    float GetDelay(int i) const;
    glm::vec3 Position(int i) const;
    glm::vec3 GetHandle1(int i) const;
    glm::vec3 GetHandle2(int i) const;
    /// Stores a world point as waypoint i's outgoing handle.
    void SetHandle1(int i, glm::vec3 point);

    /// The point waypoint i stands for, for this mover now, remembered for it.
    glm::vec3 CapturePosition(const WaypointsMover& mover, int i);
    /// The handles moved with the mover's captured point of waypoint i (its position when
    /// none was captured).
    glm::vec3 GetHandle1(const WaypointsMover& mover, int i) const;
    glm::vec3 GetHandle2(const WaypointsMover& mover, int i) const;
    /// Makes the mover's part the way from one waypoint to the next.
    void StartNextPart(const WaypointsMover& mover, int from, int to, bool forward);
    /// The length of that part, from the positions captured for the mover.
    float GetLength(const WaypointsMover& mover, int from, int to, bool forward) const;
    /// The point at progress t (0 to 1) along the mover's part. Throws std::runtime_error
    /// "Get point error for time:…" when t lies beyond the part.
    glm::vec3 GetPoint(const WaypointsMover& mover, float t) const;

    /// The mover's current part, or null.
    const std::vector<glm::vec3>* PartOf(const WaypointsMover& mover) const;
    std::optional<glm::vec3> CapturedPosition(const WaypointsMover& mover, int i) const;

    bool WantsUpdates() const override { return false; }

private:
    struct MoverState {
        Engine::Ref<WaypointsMover> mover;
        const WaypointsMover* key = nullptr;
        std::vector<glm::vec3> part;
        std::map<int, glm::vec3> captured;
    };

    MoverState& StateOf(const WaypointsMover& mover);
    const MoverState* FindState(const WaypointsMover& mover) const;
    glm::vec3 Captured(const MoverState* state, int i) const;
    std::vector<glm::vec3> BuildPart(const MoverState* state, int from, int to, bool forward) const;
    Engine::Transform& Waypoint(int i) const;

    std::vector<MoverState> movers;
};

}  // namespace Korvo::Waypoints
