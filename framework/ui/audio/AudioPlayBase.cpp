/*
 * Passes play and stop requests for the optional target on to AudioUtil, and asks PlaysAt at each
 * of four life-cycle calls whether to play.
 */
#include "framework/ui/audio/AudioPlayBase.h"

#include "framework/ui/audio/AudioUtil.h"

namespace Korvo {

void AudioPlayBase::Play() {
    if (target)
        AudioUtil::Play(*target);
}

void AudioPlayBase::Stop(float fadeOut) {
    if (target)
        AudioUtil::Stop(*target, fadeOut);
}

void AudioPlayBase::Awake() {
    // Play is virtual, so a subclass's override is what runs here.
    if (PlaysAt(Moment::Created) && canPlay())
        Play();
}

void AudioPlayBase::Start() {
    if (PlaysAt(Moment::Started) && canPlay())
        Play();
}

void AudioPlayBase::OnEnable() {
    if (PlaysAt(Moment::Enabled))
        Play();
}

void AudioPlayBase::OnDisable() {
    if (PlaysAt(Moment::Disabled))
        Play();
}

}  // namespace Korvo
