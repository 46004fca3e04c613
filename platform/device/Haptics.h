#pragma once

#include <vector>

namespace Engine {

/// The device's vibration motor. The desktop has none, so each request is only recorded, in
/// order, for tests and the headless driver to read; nothing else happens.
class Haptics {
public:
    enum class Pattern {
        Default,
        Vibrate,
        ImpactLight,
        ImpactMedium,
        ImpactHeavy,
        Selection,
        NotificationSuccess,
        NotificationWarning,
        NotificationFailure,
    };

    static void Play(Pattern pattern);
    /// Stops running vibrations; counted.
    static void Cancel();

    /// Every pattern played since start (or the last reset), oldest first.
    static const std::vector<Pattern>& Played();
    static int CancelCount();
};

}  // namespace Engine
