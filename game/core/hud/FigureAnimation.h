#pragma once

#include <string_view>

namespace Korvo {
class AnimationEndListener;
}

namespace Tallyplunk {

/// The animation rule the chef and the guest share: the idle clip stops the figure (idle
/// without end callback); the clear clip plays and stays on its last frame; any other clip
/// plays and returns to idle at its end.
class FigureAnimation {
public:
    static void Play(Korvo::AnimationEndListener* player, std::string_view state, std::string_view idle,
                     std::string_view clear);
    static void ToIdle(Korvo::AnimationEndListener* player, std::string_view idle);
};

}  // namespace Tallyplunk
