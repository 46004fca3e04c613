#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace Korvo {
class AnimationEndListener;
}

namespace Tallyplunk {

/// A figure beside the board, the chef or the guest, with the animation rule both follow:
/// the idle clip stops the figure (idle without end callback); the clear clip plays and stays
/// on its last frame; any other clip plays and returns to idle at its end. A figure without
/// an animation player skips all of it.
class BoardFigure : public Engine::Component {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("labelSize", &BoardFigure::labelSize);
        fields.Add("labelWidth", &BoardFigure::labelWidth);
    }

    void PlayAnim(std::string_view state);
    void ClearMotion();
    void ClearMotion_Anim();
    bool WantsUpdates() const override { return false; }

    /// The largest size of the block value the figure shows and the width it must fit in.
    float labelSize = 0.3f;
    float labelWidth = 0.62f;

protected:
    BoardFigure(std::string_view idle, std::string_view clear) : idleClip(idle), clearClip(clear) {}

    /// The figure's animation player, none when the template has none.
    virtual Korvo::AnimationEndListener* Animation() const = 0;

private:
    std::string_view idleClip;
    std::string_view clearClip;
};

}  // namespace Tallyplunk
