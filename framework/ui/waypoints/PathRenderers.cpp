/*
 * Both Awake hooks look up two sibling components on their entity, take the outline one of them
 * computes and hand it to the line renderer once, so later changes to the path or ellipse are not
 * followed here.
 */
#include "framework/ui/waypoints/PathRenderers.h"

#include "framework/ui/waypoints/Path.h"
#include "framework/ui/waypoints/Waypoints.h"
#include "platform/render/scene/LineRenderer.h"
#include "platform/scene/Entity.h"

namespace Korvo::Waypoints {

ENGINE_COMPONENT(PathRenderer);
ENGINE_COMPONENT(RandomWaypointRenderer);

namespace {

constexpr std::int32_t kSortingOrder = 10;

}  // namespace

void PathRenderer::Awake() {
    auto* line = entity().GetComponent<Engine::LineRenderer>();
    const auto* path = entity().GetComponent<Path>();
    // With either component absent the line renderer keeps what it had.
    if (line == nullptr || path == nullptr)
        return;
    line->sortingOrder = kSortingOrder;
    line->SetPositions(path->GetPoints());
}

void RandomWaypointRenderer::Awake() {
    auto* line = entity().GetComponent<Engine::LineRenderer>();
    const auto* waypoint = entity().GetComponent<RandomWaypoint>();
    if (line == nullptr || waypoint == nullptr)
        return;
    line->sortingOrder = kSortingOrder;
    const auto points = waypoint->GetEllipsePoints();
    line->SetPositions({points.begin(), points.end()});
}

}  // namespace Korvo::Waypoints
