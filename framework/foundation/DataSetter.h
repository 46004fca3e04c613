#pragma once

#include <exception>
#include <string>

#include "framework/foundation/DataContext.h"
#include "framework/foundation/Formatter.h"
#include "framework/foundation/ReflectionUtil.h"
#include "framework/foundation/Relay.h"
#include "framework/foundation/Variant.h"
#include "platform/async/Routine.h"
#include "platform/device/Log.h"
#include "platform/scene/Component.h"

namespace Korvo {

template <class T = void>
class DataSetter;

/// The base of the components bound to one key of the global data context: it finds the
/// key's provider, listens to it while enabled, pushes the current value into itself on
/// every enable, and hears every change.
///
/// When the context does not exist yet, or the key is not registered, the setter waits,
/// retrying at the end of every frame without a message, and binds once it finds the
/// provider; it keeps that provider for good. `OnAwake` runs once, after the first look-up
/// that found a context. With `keepLiveOnDisabled` the setter stays subscribed (and keeps
/// waiting) while disabled. Destruction always unsubscribes and empties `onChanged`.
template <>
class DataSetter<void> : public Engine::Component {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("dataTypeKey", &DataSetter::dataTypeKey);
        fields.Add("keepLiveOnDisabled", &DataSetter::keepLiveOnDisabled);
    }

    /// Dispatched after every value that reached the subclass.
    IRelayLink<>& onChanged() { return _onChanged.link(); }

    /// The key in the data context (set in data).
    std::string dataTypeKey;
    bool keepLiveOnDisabled = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

protected:
    /// Runs once, right after the first look-up of the key in an existing context.
    virtual void OnAwake() {}
    /// The provider's change callback; empty here.
    virtual void OnValueChanged(const Variant& newValue, const Variant& oldValue);
    /// Pushes the provider's current value (with an empty old value).
    void OnVisible();

    /// The key in use, copied from `dataTypeKey` when the component wakes.
    std::string dataType;
    /// The provider found for the key; null while none is found. Owned by the context.
    IDataProvider* data = nullptr;
    bool isDataInitialized = false;
    bool isAwaken = false;
    Engine::RoutineHandle taskWaitDataContextReady;
    Relay<> _onChanged;

private:
    static Engine::Routine WaitDataContextReady(Engine::Ref<DataSetter> self);
    void EnableSteps();
    void StartWait();
    void StopWait();
    void Subscribe();
    void Unsubscribe();
    void Changed(const Variant& newValue, const Variant& oldValue);

    bool subscribed = false;
};

/// A data setter of values of type T (flags, floats, texts): each value is converted to T
/// before it reaches `OnValueChanged(T)`. A value that does not convert is logged as a
/// warning and replaced by T's default; an empty value gives T's default.
template <class T>
class DataSetter : public DataSetter<> {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        DataSetter<>::Describe(fields);
    }

protected:
    using DataSetter<>::OnValueChanged;

    /// Implemented by each binding.
    virtual void OnValueChanged(T newValue) = 0;

    void OnValueChanged(const Variant& newValue, const Variant& /*oldValue*/) override {
        T value{};
        if (const T* held = newValue.TryGet<T>()) {
            value = *held;
        } else {
            try {
                value = ReflectionUtil::GetValue<T>(newValue);
            } catch (const std::exception& error) {
                Engine::Log::Warning(
                    Formatter::Format("[KORVO::DataSetter<T>] {0}:: Couldn't convert new value '{1}' to type "
                                      "'{2}', using default "
                                      "value: {3}",
                                      {"OnValueChanged", newValue, TypeNameOf<T>(), error.what()}));
                value = T{};
            }
        }
        OnValueChanged(std::move(value));
        _onChanged.Dispatch();
    }
};

}  // namespace Korvo
