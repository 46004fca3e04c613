#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/events/EventDelegate.h"
#include "platform/widgets/events/UIEventReceiver.h"

namespace Engine {

class UIWidget;

/// A switch that a tap flips: it shows `activeSprite` while on and runs `onChange` when
/// its value changes; the delegates learn which toggle changed from `current()`. Toggles
/// of one non-zero `group` are radio buttons: switching one on switches the others off,
/// and the one that is on cannot be switched off by a tap unless `optionCanBeNone`.
/// Before it starts, setting the value only records the starting value.
class UIToggle : public Component, public IUIEventReceiver {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("group", &UIToggle::group);
        fields.Add("activeSprite", &UIToggle::activeSprite);
        fields.Add("startsActive", &UIToggle::startsActive);
        fields.Add("optionCanBeNone", &UIToggle::optionCanBeNone);
        fields.Add("onChange", &UIToggle::onChange);
        fields.Method("SetValue", &UIToggle::SetValue);
    }

    int group = 0;
    Ref<UIWidget> activeSprite;
    bool startsActive = false;
    bool optionCanBeNone = false;
    EventDelegateList onChange;

    /// The toggle whose change list is running, or null.
    static UIToggle* current();
    /// The toggle of a group that is on, or null.
    static UIToggle* GetActiveToggle(int group);

    bool value() const { return isActive; }
    /// Sets the value as a tap would (a grouped toggle that is on stays on unless it may
    /// be none).
    void SetValue(bool state);
    /// Sets the value; the change list runs when `notify` and the value changed.
    void Set(bool state, bool notify = true);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }
    void OnClick() override;

private:
    void Show(bool state);

    bool isActive = false;
    bool started = false;
};

}  // namespace Engine
