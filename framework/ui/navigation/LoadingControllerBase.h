#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"

namespace Korvo {

/// The states of a scene's loading panel.
enum class LoadingState : std::int32_t { Opening = 0, Opened = 1, Closing = 2, Closed = 3 };

/// The base of a scene's loading panel, the cover that hides the screen while a scene is left
/// and entered. The navigation controller plays it into a state through `Init`.
class LoadingControllerBase : public Engine::Component {
public:
    using Callback = Engine::Delegate<void()>;

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("state", &LoadingControllerBase::state);
    }

    /// Moves to `newState` and calls `callback` (when given) once that state is reached. The
    /// base reaches it at once. A callback is called at most once.
    // By value: overrides keep the callback and move it in.
    virtual void Init(LoadingState newState,
                      Callback callback) {  // NOLINT(performance-unnecessary-value-param)
        state = newState;
        if (callback)
            callback();
    }

    LoadingState state = LoadingState::Closed;

    bool WantsUpdates() const override { return false; }
};

}  // namespace Korvo

namespace Engine {

template <>
struct EnumNames<Korvo::LoadingState> {
    static const std::vector<std::pair<std::string_view, Korvo::LoadingState>>* Table() {
        using Korvo::LoadingState;
        static const std::vector<std::pair<std::string_view, LoadingState>> names = {
            {"Opening", LoadingState::Opening},
            {"Opened", LoadingState::Opened},
            {"Closing", LoadingState::Closing},
            {"Closed", LoadingState::Closed}};
        return &names;
    }
};

}  // namespace Engine
