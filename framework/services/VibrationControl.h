#pragma once

namespace Korvo {

/// The haptic styles the game asks for.
enum class VibrationStyle {
    DEFAULT = 0,
    VIBRATE = 1,
    LIGHT = 2,
    MEDIUM = 3,
    HEAVY = 4,
    SELECTION = 5,
    SUCCESS = 6,
    WARNING = 7,
    FAILURE = 8
};

/// Haptic feedback through the device's vibration motor, given only while `enabled` (the
/// saved player data sets it from the vibration setting). Main thread only; a world reset
/// switches it on again.
class VibrationControl {
public:
    VibrationControl() = delete;

    static bool enabled();
    static void SetEnabled(bool value);

    /// One pattern by style: a plain vibration, an impact of the named strength, a selection
    /// tick or the named notification; DEFAULT and values outside the enumeration play the
    /// default pulse. Nothing while not enabled.
    static void Vibrate(VibrationStyle style = VibrationStyle::DEFAULT);
    /// Stops running vibrations.
    static void Cancel();
};

}  // namespace Korvo
