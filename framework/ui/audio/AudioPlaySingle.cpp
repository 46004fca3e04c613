#include "framework/ui/audio/AudioPlaySingle.h"

namespace Korvo {

ENGINE_COMPONENT(AudioPlaySingle);

void AudioPlaySingle::Awake() {
    if (trigger == Trigger::WhenCreated && canPlay())
        Play();
}

void AudioPlaySingle::Start() {
    if (trigger == Trigger::WhenStarted && canPlay())
        Play();
}

void AudioPlaySingle::OnEnable() {
    if (trigger == Trigger::WhenEnabled)
        Play();
}

void AudioPlaySingle::OnDisable() {
    if (trigger == Trigger::WhenDisabled)
        Play();
}

}  // namespace Korvo
