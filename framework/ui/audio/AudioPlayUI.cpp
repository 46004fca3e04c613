/*
 * Compares each widget report with the one configured trigger and plays the item when they match
 * and canPlay agrees. Hover, press and the end of a selection meet in OnStateChanged, which
 * remembers the last state. Toggle and counter changes arrive through handlers that Start arranges
 * to be added after the frame ends, and they share PlayChangeSound, which may delay the sound.
 */
#include "framework/ui/audio/AudioPlayUI.h"

#include "framework/foundation/RoutineUtil.h"
#include "framework/foundation/TaskUtil.h"
#include "framework/ui/audio/AudioUtil.h"
#include "framework/ui/tweens/TweenLabelCounter.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIToggle.h"

namespace Korvo {

ENGINE_COMPONENT(AudioPlayUI);

void AudioPlayUI::Describe(Engine::Fields<AudioPlayUI>& fields) {
    AudioPlayBase::Describe(fields);
    fields.Add("trigger", &AudioPlayUI::trigger);
    fields.Add("passCheckEnabled", &AudioPlayUI::passCheckEnabled);
    fields.Add("eventDelay", &AudioPlayUI::eventDelay);
    fields.Add("checkChangedValue", &AudioPlayUI::checkChangedValue);
    fields.Add("changedValueBool", &AudioPlayUI::changedValueBool);
    fields.Add("changedValueFloat", &AudioPlayUI::changedValueFloat);
    fields.Method("OnToggleChanged", &AudioPlayUI::OnToggleChanged);
    fields.Method("OnCounterChanged", &AudioPlayUI::OnCounterChanged);
}

bool AudioPlayUI::canPlay() const {
    if (!enabled())
        return false;
    auto* button = GetComponent<Engine::UIButton>();
    return button == nullptr || passCheckEnabled || button->isEnabled();
}

// The flag is stored before canPlay is asked, so a state reported while the button is off still
// counts as seen. With trigger OnMouseOver, the reports true, true, false, true play twice: the
// second true returns early, and the false clears the flag for the last one.
void AudioPlayUI::OnStateChanged(bool state, Trigger onTrue, Trigger onFalse) {
    if (trigger == onTrue) {
        if (state == isOver)
            return;
        isOver = state;
    } else {
        isOver = state;
    }
    if (canPlay() && ((state && trigger == onTrue) || (!state && trigger == onFalse)))
        Play();
}

void AudioPlayUI::OnHover(bool over) {
    OnStateChanged(over, Trigger::OnMouseOver, Trigger::OnMouseOut);
}

void AudioPlayUI::OnPress(bool pressed) {
    OnStateChanged(pressed, Trigger::OnPress, Trigger::OnRelease);
}

void AudioPlayUI::OnSelect(bool selected) {
    // Selection stands for hovering only when it ends: the kit has no game-controller scheme.
    if (canPlay() && !selected)
        OnHover(selected);
}

void AudioPlayUI::OnClick() {
    if (canPlay() && trigger == Trigger::OnClick)
        Play();
}

void AudioPlayUI::OnToggleChanged() {
    if (!canPlay() || trigger != Trigger::OnChange)
        return;
    if (checkChangedValue) {
        auto* toggle = GetComponent<Engine::UIToggle>();
        if (toggle == nullptr || toggle->value() != changedValueBool)
            return;
    }
    PlayChangeSound();
}

void AudioPlayUI::OnCounterChanged(float progress) {
    if (!canPlay() || trigger != Trigger::OnChange)
        return;
    // The comparison is exact, so a step at 0.99 stays silent when changedValueFloat is 1.
    if (checkChangedValue && progress != changedValueFloat)
        return;
    PlayChangeSound();
}

void AudioPlayUI::PlayChangeSound() {
    if (eventDelay > 0.0f) {
        // Not kept: a started change sound plays even when the component has gone.
        std::optional<AudioItemInfo> item = target;
        // The lambda captures a copy of the item and not this, so it can run after the component
        // is destroyed. It calls AudioUtil directly, so canPlay is not asked again when the delay
        // ends.
        TaskUtil::DelayCall(eventDelay, Engine::Delegate<void()>::Lambda([item] {
                                if (item)
                                    AudioUtil::Play(*item);
                            }));
    } else {
        Play();
    }
}

bool AudioPlayUI::PlaysAt(Moment moment) const {
    return NamesMoment(
        moment, trigger,
        {Trigger::WhenCreated, Trigger::WhenStarted, Trigger::WhenEnabled, Trigger::WhenDisabled});
}

void AudioPlayUI::Start() {
    AudioPlayBase::Start();
    Engine::Scheduler::Start(SubscribeChanges(Engine::Ref<AudioPlayUI>(this)),
                             Engine::Ref<Engine::Object>(this));
}

// Static, with a Ref held in the coroutine, because the component can be destroyed during the
// wait; the Ref must be resolved again after it. Changes raised before the wait ends do not reach
// these handlers.
Engine::Routine AudioPlayUI::SubscribeChanges(Engine::Ref<AudioPlayUI> self) {
    co_await RoutineUtil::waitForEndOfFrame;
    AudioPlayUI* component = self.Get();
    if (component == nullptr || component->subscribed)
        co_return;
    // Guards against adding the handlers twice, which would play each change sound twice.
    component->subscribed = true;
    if (auto* toggle = component->GetComponent<Engine::UIToggle>())
        toggle->onChange.Add(component, &AudioPlayUI::OnToggleChanged);
    if (auto* counter = component->GetComponent<TweenLabelCounter>())
        counter->onChange.Add(component, &AudioPlayUI::OnCounterStepped);
}

// The counter's event carries no value, so the progress is read from the counter here.
void AudioPlayUI::OnCounterStepped() {
    if (const auto* counter = GetComponent<TweenLabelCounter>())
        OnCounterChanged(counter->value());
}

}  // namespace Korvo
