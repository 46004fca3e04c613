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

}  // namespace Korvo
