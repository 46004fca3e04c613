#pragma once

#include "framework/foundation/ComponentLookups.h"

namespace Korvo {

/// The component lookups on the entity that carries a component.
class ComponentExtension : public ComponentLookups<Engine::Component>,
                           public ParentLookup<Engine::Component> {};

}  // namespace Korvo
