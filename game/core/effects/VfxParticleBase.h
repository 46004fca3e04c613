#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Fields.h"

namespace Engine {
class ParticleSystem;
}

namespace Korvo {
class AnimationEndListener;
}

namespace Tallyplunk {

class GameEnvironment;

/// A short-lived board effect taken from the template pool: particles (and for some kinds
/// an animation) that play where the board puts them and go back to the pool after the
/// template's `duration` (or, for the chest, at the end of its animation). The board chains
/// `Init(env).SetScale(1).SetPos(x, y, z).DestroyAfter(-1)`. A recycled effect keeps
/// nothing of its last use. Effects advance in scaled time, so they freeze with the game.
class VfxParticleBase : public Engine::Component {
public:
    using Callback = Engine::Delegate<void()>;

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("ps", &VfxParticleBase::ps);
        fields.Add("duration", &VfxParticleBase::duration);
    }

    /// Goes back to the pool; with `removeFromEnv` it first leaves the board's effect list.
    virtual void Release(bool removeFromEnv);
    virtual VfxParticleBase& Init(GameEnvironment* environment);
    virtual VfxParticleBase& SetScale(float scale);
    /// The merge effect's size (1 small, 2 medium, 3 big); other kinds ignore it.
    virtual VfxParticleBase& SetSize(int size);
    /// Ends after `delay` seconds; −1 takes the template's duration, 0 or less (but −1)
    /// means no timed end.
    virtual VfxParticleBase& DestroyAfter(float delay);
    virtual VfxParticleBase& SetOnFinished(Callback callback);
    /// Runs the finish callback once (taken and cleared first), then `Release(true)`.
    virtual void OnFinished();

    /// Places the effect at a local position with an upright world rotation.
    VfxParticleBase& SetPos(float x, float y, float z);
    /// The pool still counts it as handed out.
    bool IsLive() const;

    void Update() override;

    Engine::Ref<Engine::ParticleSystem> ps;
    float duration = 1.0f;
    Engine::Ref<GameEnvironment> env;
    float remain = 0.0f;
    Callback onFinished;
};

/// The puff under a landing unit.
class VfxBlockDrop : public VfxParticleBase {
public:
    static void Describe(Engine::Fields<VfxBlockDrop>& fields);
};

/// The sparkle of a collected coin.
class VfxCoinGet : public VfxParticleBase {
public:
    static void Describe(Engine::Fields<VfxCoinGet>& fields);
};

/// The burst of a merge in three strengths: the bigger the combo, the bigger the burst.
class VfxBlockMerge : public VfxParticleBase {
public:
    static void Describe(Engine::Fields<VfxBlockMerge>& fields);
    /// Shows the big system for 3, the medium for 2, the small for 1, none otherwise.
    VfxParticleBase& SetSize(int size) override;

    Engine::Ref<Engine::ParticleSystem> ps_s;
    Engine::Ref<Engine::ParticleSystem> ps_m;
    Engine::Ref<Engine::ParticleSystem> ps_b;
};

/// An explosion whose animation plays first and whose particles show at its end: the bomb
/// and the level-up items.
class VfxAnimatedExplode : public VfxParticleBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        VfxParticleBase::Describe(fields);
        fields.Add("anim", &VfxAnimatedExplode::anim);
    }

    void Release(bool removeFromEnv) override;
    VfxParticleBase& DestroyAfter(float delay) override;

    Engine::Ref<Korvo::AnimationEndListener> anim;
};

/// The bomb's explosion.
class VfxBombExplode : public VfxAnimatedExplode {
public:
    static void Describe(Engine::Fields<VfxBombExplode>& fields);
};

/// The level-up items' burst.
class VfxLevelUpExplode : public VfxAnimatedExplode {
public:
    static void Describe(Engine::Fields<VfxLevelUpExplode>& fields);
};

/// The opening chest: it ends with its animation, not by time, and then calls the board.
class VfxChestGet : public VfxParticleBase {
public:
    static void Describe(Engine::Fields<VfxChestGet>& fields);

    void Release(bool removeFromEnv) override;
    /// Also plays the animation, with `OnFinished` at its end.
    VfxParticleBase& SetScale(float scale) override;
    /// Ignores the delay: no timed end.
    VfxParticleBase& DestroyAfter(float delay) override;

    Engine::Ref<Korvo::AnimationEndListener> anim;
};

/// The particles of a bomb's blast, which shake the phone each time they show.
class VfxBombExplode_Particle : public Engine::Component {
public:
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Tallyplunk
