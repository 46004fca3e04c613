#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace Engine {
class SpriteRenderer;
class TextMesh;
}  // namespace Engine

namespace Korvo {
class AnimationEndListener;
}

namespace Tallyplunk {

/// The base of the pop-ups over the board: taken from the template pool, shown upright at
/// their parent, played once and given back to the pool at the end of their animation (at
/// once when the template has no animation).
class VfxUIPopup : public Engine::Component {
public:
    void Release();
    /// The pool still counts the pop-up as handed out.
    bool IsLive() const;
    bool WantsUpdates() const override { return false; }

protected:
    void PlaceAtParent();
    void PlayOnce(Korvo::AnimationEndListener* player);
};

/// The combo message over the board: one of six cheering words, drawn at random, that pops
/// in and goes back to the pool at the end of its animation.
class VfxUIComboShow : public VfxUIPopup {
public:
    static void Describe(Engine::Fields<VfxUIComboShow>& fields);

    /// Upright at its parent, a random message "combo_01" … "combo_06", played.
    void Init();

    Engine::Ref<Korvo::AnimationEndListener> animComboMessage;
    Engine::Ref<Engine::SpriteRenderer> sprComboMessage;
};

/// The score a merge earns, rising from the merged block: "+" and the amount, back to the
/// pool at the end of its animation.
class VfxUIScorePlus : public VfxUIPopup {
public:
    static void Describe(Engine::Fields<VfxUIScorePlus>& fields);

    void Init(std::int32_t amount);

    Engine::Ref<Korvo::AnimationEndListener> anim;
    Engine::Ref<Engine::TextMesh> lblAmount;
};

}  // namespace Tallyplunk
