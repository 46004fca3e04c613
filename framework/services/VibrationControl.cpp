/*
 * Turns the game's haptic styles into engine patterns and plays them while an on/off flag allows
 * it. The flag lives in per-world state that is read on each Vibrate, so a change takes effect
 * from the next call.
 */
#include "framework/services/VibrationControl.h"

#include "platform/device/Haptics.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

using Engine::Haptics;

struct VibrationState {
    bool enabled = true;
};

VibrationState& State() {
    return Engine::WorldState<VibrationState>::Get();
}

// DEFAULT breaks out of the switch and shares the final return with numbers from outside the
// enumeration. With no default label, a compiler can warn when a new style has no case.
Haptics::Pattern PatternOf(VibrationStyle style) {
    switch (style) {
        case VibrationStyle::VIBRATE:
            return Haptics::Pattern::Vibrate;
        case VibrationStyle::LIGHT:
            return Haptics::Pattern::ImpactLight;
        case VibrationStyle::MEDIUM:
            return Haptics::Pattern::ImpactMedium;
        case VibrationStyle::HEAVY:
            return Haptics::Pattern::ImpactHeavy;
        case VibrationStyle::SELECTION:
            return Haptics::Pattern::Selection;
        case VibrationStyle::SUCCESS:
            return Haptics::Pattern::NotificationSuccess;
        case VibrationStyle::WARNING:
            return Haptics::Pattern::NotificationWarning;
        case VibrationStyle::FAILURE:
            return Haptics::Pattern::NotificationFailure;
        case VibrationStyle::DEFAULT:
            break;
    }
    return Haptics::Pattern::Default;
}

}  // namespace

bool VibrationControl::enabled() {
    return State().enabled;
}

void VibrationControl::SetEnabled(bool value) {
    State().enabled = value;
}

void VibrationControl::Vibrate(VibrationStyle style) {
    if (State().enabled)
        Haptics::Play(PatternOf(style));
}

// Does not ask the flag, so a vibration begun before switching off can still be stopped.
void VibrationControl::Cancel() {
    Haptics::Cancel();
}

}  // namespace Korvo
