/*
 * Fetches the widget kit's shared state from the world's `WorldState`.
 */
#include "platform/widgets/core/UIState.h"

#include "platform/scene/World.h"

namespace Engine {

UIState& UIState::Get() {
    return WorldState<UIState>::Get();
}

}  // namespace Engine
