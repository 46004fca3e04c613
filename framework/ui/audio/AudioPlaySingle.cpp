/*
 * Translates the configured trigger into a moment; the array must keep the order of Moment, and
 * None matches no entry.
 */
#include "framework/ui/audio/AudioPlaySingle.h"

namespace Korvo {

ENGINE_COMPONENT(AudioPlaySingle);

bool AudioPlaySingle::PlaysAt(Moment moment) const {
    return NamesMoment(
        moment, trigger,
        {Trigger::WhenCreated, Trigger::WhenStarted, Trigger::WhenEnabled, Trigger::WhenDisabled});
}

}  // namespace Korvo
