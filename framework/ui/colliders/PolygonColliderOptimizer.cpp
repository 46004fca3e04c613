/*
 * Registers the component and binds the collider, paths and tolerance to their data keys; no
 * simplification is run here.
 */
#include "framework/ui/colliders/PolygonColliderOptimizer.h"

namespace Korvo {

ENGINE_COMPONENT(PolygonColliderOptimizer);

void PolygonColliderOptimizer::Describe(Engine::Fields<PolygonColliderOptimizer>& fields) {
    fields.Add("coll", &PolygonColliderOptimizer::coll);
    fields.Add("paths", &PolygonColliderOptimizer::paths);
    fields.Add("tolerance", &PolygonColliderOptimizer::tolerance);
}

}  // namespace Korvo
