/*
 * Stamps a layer on the entity itself, then on each descendant VisitTree reaches.
 */
#include "framework/foundation/EntityExtension.h"

namespace Korvo {

void EntityExtension::SetLayer(Engine::Entity& go, int layer) {
    go.layer = layer;
    go.VisitTree(false, [layer](Engine::Entity& each) { each.layer = layer; });
}

}  // namespace Korvo
