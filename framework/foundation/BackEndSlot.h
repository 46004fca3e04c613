#pragma once

#include <memory>
#include <utility>

#include "platform/scene/World.h"

namespace Korvo {

/// The one replaceable back-end behind a static facade. It is made as `Default` on first use,
/// replaced by `Set`, and dropped by a world reset, so that a fresh world starts again with
/// the default back-end.
template <class Base, class Default>
class BackEndSlot {
public:
    BackEndSlot() = delete;

    static Base& Get() {
        State& state = Held();
        if (!state.backEnd)
            state.backEnd = std::make_unique<Default>();
        return *state.backEnd;
    }

    static void Set(std::unique_ptr<Base> backEnd) { Held().backEnd = std::move(backEnd); }

private:
    struct State {
        std::unique_ptr<Base> backEnd;
    };

    static State& Held() { return Engine::WorldState<State>::Get(); }
};

}  // namespace Korvo
