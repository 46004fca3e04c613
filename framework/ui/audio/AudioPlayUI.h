#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ui/audio/AudioPlayBase.h"
#include "platform/async/Routine.h"
#include "platform/widgets/events/UIEventReceiver.h"

namespace Korvo {

/// Plays its item on what the widget kit reports about its object: a click, the pointer
/// coming over or leaving it, a press or its release, a change of the toggle or of the label
/// counter on the same object; or, like `AudioPlaySingle`, when created, started, enabled or
/// disabled.
///
/// Hover and press share one flag, so that a repeated report of the same state plays
/// nothing. On a button that is switched off it plays nothing unless `passCheckEnabled`.
/// A change sound is delayed by `eventDelay` seconds of game time; that call is not
/// cancelled when the component goes away.
class AudioPlayUI : public AudioPlayBase, public Engine::IUIEventReceiver {
public:
    enum class Trigger : std::int32_t {
        None = 0,
        OnClick = 1,
        OnMouseOver = 2,
        OnMouseOut = 3,
        OnPress = 4,
        OnRelease = 5,
        OnChange = 6,
        WhenCreated = 7,
        WhenStarted = 8,
        WhenEnabled = 9,
        WhenDisabled = 10
    };

    static void Describe(Engine::Fields<AudioPlayUI>& fields);

    Trigger trigger = Trigger::OnClick;
    bool passCheckEnabled = false;
    float eventDelay = 0.05f;
    /// With it, a toggle change sounds only when the toggle's new value is `changedValueBool`.
    bool checkChangedValue = false;
    bool changedValueBool = true;
    /// With it, a label counter's change sounds only when the counter's progress is exactly
    /// this (with 1, once, when the count reaches its end).
    float changedValueFloat = 1.0f;

    /// False while disabled; else true without a button on the object, with
    /// `passCheckEnabled`, or while the button is enabled.
    bool canPlay() const override;

    void OnHover(bool isOver) override;
    void OnPress(bool pressed) override;
    void OnSelect(bool selected) override;
    void OnClick() override;
    /// The toggle on the same object changed.
    void OnToggleChanged();
    /// The label counter on the same object showed a new number; `progress` is its tween's
    /// progress, 0 at the start and 1 at the end.
    void OnCounterChanged(float progress);

    void Start() override;

protected:
    bool PlaysAt(Moment moment) const override;

private:
    void OnCounterStepped();
    void OnStateChanged(bool state, Trigger onTrue, Trigger onFalse);
    void PlayChangeSound();
    static Engine::Routine SubscribeChanges(Engine::Ref<AudioPlayUI> self);

    bool isOver = false;
    bool subscribed = false;
};

}  // namespace Korvo

namespace Engine {

template <>
struct EnumNames<Korvo::AudioPlayUI::Trigger> {
    static const std::vector<std::pair<std::string_view, Korvo::AudioPlayUI::Trigger>>* Table() {
        using T = Korvo::AudioPlayUI::Trigger;
        static const std::vector<std::pair<std::string_view, T>> names = {{"None", T::None},
                                                                          {"OnClick", T::OnClick},
                                                                          {"OnMouseOver", T::OnMouseOver},
                                                                          {"OnMouseOut", T::OnMouseOut},
                                                                          {"OnPress", T::OnPress},
                                                                          {"OnRelease", T::OnRelease},
                                                                          {"OnChange", T::OnChange},
                                                                          {"WhenCreated", T::WhenCreated},
                                                                          {"WhenStarted", T::WhenStarted},
                                                                          {"WhenEnabled", T::WhenEnabled},
                                                                          {"WhenDisabled", T::WhenDisabled}};
        return &names;
    }
};

}  // namespace Engine
