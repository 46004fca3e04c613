#include "platform/widgets/core/UIState.h"

#include <memory>

#include "platform/scene/World.h"

namespace Engine {

UIState& UIState::Get() {
    static std::unique_ptr<UIState> state;
    if (!state) {
        state = std::make_unique<UIState>();
        World::AddResetHook([] { state.reset(); });
    }
    return *state;
}

}  // namespace Engine
