#pragma once

#include "framework/foundation/EventBusExtension.h"
#include "framework/ui/audio/AudioPlayMultiBase.h"

namespace Korvo {

/// Plays the item of an event value whenever a value of the enumeration `T` is sent on the
/// event bus (under the default tag), for as long as its object lives. Values without a row
/// sound nothing.
template <class T>
class AudioPlayEvent : public AudioPlayMultiBase<T> {
public:
    virtual void OnEvent(T e) { this->Play(e); }

protected:
    void OnAwake() override {
        EventBusExtension::BindUntilDestroy<T>(
            this->entity(), Engine::Delegate<void(T)>::Bind(this, &AudioPlayEvent::OnEvent));
    }
};

}  // namespace Korvo
