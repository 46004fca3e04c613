/*
 * Ties a component to the provider stored under its key. Awake looks the key up; without a context
 * it starts a routine that tries again at the end of a frame. EnableSteps then either subscribes
 * and pushes the current value or, with no provider yet, starts another wait.
 */
#include "framework/foundation/DataSetter.h"

#include "framework/foundation/RoutineUtil.h"
#include "platform/async/Scheduler.h"

namespace Korvo {

void DataSetter<>::Awake() {
    dataType = dataTypeKey;
    DataContext<>* context = DataContext<>::context();
    if (context == nullptr) {
        StartWait();
        return;
    }
    data = context->GetData(dataType);
    if (!isAwaken) {
        isAwaken = true;
        OnAwake();
    }
}

void DataSetter<>::OnEnable() {
    EnableSteps();
}

void DataSetter<>::EnableSteps() {
    if (data == nullptr) {
        // Awake may already have started a wait, and a second one would bind twice.
        if (!taskWaitDataContextReady.IsRunning())
            StartWait();
        return;
    }
    Subscribe();
    isDataInitialized = true;
    OnValueChanged(data->Value(), Variant());
}

void DataSetter<>::OnDisable() {
    if (keepLiveOnDisabled)
        return;
    StopWait();
    Unsubscribe();
}

void DataSetter<>::OnDestroy() {
    StopWait();
    Unsubscribe();
    _onChanged.RemoveAll(true, true);
}

void DataSetter<>::OnValueChanged(const Variant& /*newValue*/, const Variant& /*oldValue*/) {}

void DataSetter<>::OnVisible() {
    OnValueChanged(data != nullptr ? data->Value() : Variant(), Variant());
}

void DataSetter<>::StartWait() {
    // The routine gets a Ref, not a bare pointer, because the component can be destroyed while it
    // waits.
    taskWaitDataContextReady = Engine::Scheduler::Start(WaitDataContextReady(Engine::Ref<DataSetter>(this)));
}

void DataSetter<>::StopWait() {
    taskWaitDataContextReady.Stop();
    taskWaitDataContextReady = {};
}

Engine::Routine DataSetter<>::WaitDataContextReady(Engine::Ref<DataSetter> self) {
    co_await RoutineUtil::waitForEndOfFrame;
    DataSetter* setter = self.Get();
    if (setter == nullptr)
        co_return;
    // This routine is still executing, so its handle is dropped first; otherwise EnableSteps could
    // take it for a pending wait and not start the next one.
    setter->taskWaitDataContextReady = {};
    DataContext<>* context = DataContext<>::context();
    if (context == nullptr) {
        setter->StartWait();
        co_return;
    }
    setter->data = context->GetData(setter->dataType);
    if (!setter->isAwaken) {
        setter->isAwaken = true;
        setter->OnAwake();
    }
    setter->EnableSteps();
}

void DataSetter<>::Subscribe() {
    // With keepLiveOnDisabled the subscription survives a disable, so the next enable must not add
    // a second callback.
    if (subscribed || data == nullptr)
        return;
    data->AddOnValueChanged(DataContext<>::ValueChangedDelegate::Bind(this, &DataSetter::Changed));
    subscribed = true;
}

void DataSetter<>::Unsubscribe() {
    if (!subscribed || data == nullptr)
        return;
    // Removal works by equality: this new delegate has the same object and method as the
    // subscribed one.
    data->RemoveOnValueChanged(DataContext<>::ValueChangedDelegate::Bind(this, &DataSetter::Changed));
    subscribed = false;
}

void DataSetter<>::Changed(const Variant& newValue, const Variant& oldValue) {
    OnValueChanged(newValue, oldValue);
}

}  // namespace Korvo
