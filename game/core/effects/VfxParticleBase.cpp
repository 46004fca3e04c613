/*
 * Runs the pooled board effects from setup to recycling. The chained setters prepare an effect,
 * DestroyAfter starts its timer, and Update counts down to OnFinished, which calls the callback
 * and releases the object. The chest effect leaves the timer off and finishes when its animation
 * ends. Instances are reused, so Release clears what one use leaves behind for the next.
 */
#include "game/core/effects/VfxParticleBase.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/foundation/ObjectPoolExtensions.h"
#include "framework/services/VibrationControl.h"
#include "framework/ui/animation/AnimationEndListener.h"
#include "game/core/board/GameEnvironment.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

ENGINE_COMPONENT(VfxBlockDrop);
ENGINE_COMPONENT(VfxCoinGet);
ENGINE_COMPONENT(VfxBlockMerge);
ENGINE_COMPONENT(VfxBombExplode);
ENGINE_COMPONENT(VfxLevelUpExplode);
ENGINE_COMPONENT(VfxChestGet);
ENGINE_COMPONENT(VfxBombExplode_Particle);

namespace {

// A reference that is unset or no longer live is skipped, so a prefab may leave a system out.
void ShowSystem(const Engine::Ref<Engine::ParticleSystem>& system, bool visible) {
    if (Engine::ParticleSystem* live = system.Get())
        live->entity().SetActive(visible);
}

}  // namespace

// Each Describe in the family calls its parent's first; without that call the inherited fields
// would not be registered.
void VfxBlockDrop::Describe(Engine::Fields<VfxBlockDrop>& fields) {
    VfxParticleBase::Describe(fields);
}
void VfxCoinGet::Describe(Engine::Fields<VfxCoinGet>& fields) {
    VfxParticleBase::Describe(fields);
}
void VfxBlockMerge::Describe(Engine::Fields<VfxBlockMerge>& fields) {
    VfxParticleBase::Describe(fields);
    fields.Add("ps_s", &VfxBlockMerge::ps_s);
    fields.Add("ps_m", &VfxBlockMerge::ps_m);
    fields.Add("ps_b", &VfxBlockMerge::ps_b);
}
void VfxBombExplode::Describe(Engine::Fields<VfxBombExplode>& fields) {
    VfxAnimatedExplode::Describe(fields);
}
void VfxLevelUpExplode::Describe(Engine::Fields<VfxLevelUpExplode>& fields) {
    VfxAnimatedExplode::Describe(fields);
}
void VfxChestGet::Describe(Engine::Fields<VfxChestGet>& fields) {
    VfxParticleBase::Describe(fields);
    fields.Add("anim", &VfxChestGet::anim);
}

// ---- The base

void VfxParticleBase::Release(bool removeFromEnv) {
    // With false the board is not told, and the caller has to keep its list of effects right.
    if (removeFromEnv) {
        if (GameEnvironment* board = env.Get())
            board->RemoveVfx(this);
    }
    // A callback or time left over here would act on the object's next use, so all is cleared
    // before it is recycled.
    env = nullptr;
    onFinished = Callback();
    remain = 0.0f;
    Korvo::ObjectPoolExtensions::Recycle(entity());
}

VfxParticleBase& VfxParticleBase::Init(GameEnvironment* environment) {
    env = environment;
    return *this;
}

VfxParticleBase& VfxParticleBase::SetScale(float scale) {
    transform().SetLocalScale(glm::vec3(scale));
    return *this;
}

VfxParticleBase& VfxParticleBase::SetSize(int) {
    return *this;
}

VfxParticleBase& VfxParticleBase::DestroyAfter(float delay) {
    // Exactly -1 selects the effect's own duration. A result of zero or less starts no timer, and
    // the effect then stays until something else releases it.
    remain = delay == -1.0f ? duration : delay;
    return *this;
}

VfxParticleBase& VfxParticleBase::SetOnFinished(Callback callback) {
    onFinished = std::move(callback);
    return *this;
}

void VfxParticleBase::OnFinished() {
    // The callback is moved out first, so a nested call to OnFinished cannot run it twice. Release
    // follows it, so the callback still finds the effect in place.
    Callback callback = std::move(onFinished);
    onFinished = Callback();
    if (callback)
        callback();
    Release(true);
}

VfxParticleBase& VfxParticleBase::SetPos(float px, float py, float pz) {
    transform().SetLocalPosition({px, py, pz});
    // The identity rotation, with w first, wipes any turn left from an earlier use.
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return *this;
}

bool VfxParticleBase::IsLive() const {
    return Korvo::ObjectPoolExtensions::IsSpawned(entity());
}

void VfxParticleBase::Update() {
    if (remain <= 0.0f)
        return;
    // A delay of 0.5 at 0.2 seconds a frame leaves 0.3, 0.1 and then -0.1, so the effect ends on
    // the third frame.
    remain -= Engine::Time::deltaTime();
    if (remain <= 0.0f)
        OnFinished();
}

// ---- The family

VfxParticleBase& VfxBlockMerge::SetSize(int size) {
    // All three are hidden first because a reused object may still show its last size. A size
    // outside 1 to 3 shows none.
    ShowSystem(ps_s, false);
    ShowSystem(ps_m, false);
    ShowSystem(ps_b, false);
    if (size == 3)
        ShowSystem(ps_b, true);
    else if (size == 2)
        ShowSystem(ps_m, true);
    else if (size == 1)
        ShowSystem(ps_s, true);
    return *this;
}

void VfxAnimatedExplode::Release(bool removeFromEnv) {
    // Hidden only when there is an animation, since only its end shows the system again in
    // DestroyAfter.
    if (anim)
        ShowSystem(ps, false);
    VfxParticleBase::Release(removeFromEnv);
}

VfxParticleBase& VfxAnimatedExplode::DestroyAfter(float delay) {
    VfxParticleBase::DestroyAfter(delay);
    // The timer is already running while the animation plays, so the particles get only the time
    // that is left after it.
    if (Korvo::AnimationEndListener* player = anim.Get())
        player->Play(Callback::Lambda([this] { ShowSystem(ps, true); }, this));
    return *this;
}

void VfxChestGet::Release(bool removeFromEnv) {
    // The animation's end is bound to OnFinished, so it is stopped before the object goes back to
    // the pool.
    if (Korvo::AnimationEndListener* player = anim.Get())
        player->Stop();
    VfxParticleBase::Release(removeFromEnv);
}

VfxParticleBase& VfxChestGet::SetScale(float scale) {
    VfxParticleBase::SetScale(scale);
    // Setting the scale also starts the animation that ends this effect, so the call is needed
    // even at scale 1.
    if (Korvo::AnimationEndListener* player = anim.Get())
        player->Play(Callback::Bind(static_cast<VfxParticleBase*>(this), &VfxParticleBase::OnFinished));
    return *this;
}

VfxParticleBase& VfxChestGet::DestroyAfter(float) {
    // The delay is ignored, so that Update does not finish the effect before its animation does.
    remain = 0.0f;
    return *this;
}

// Runs at every enabling, so a reused instance vibrates again when it is reactivated.
void VfxBombExplode_Particle::OnEnable() {
    Korvo::VibrationControl::Vibrate(Korvo::VibrationStyle::HEAVY);
}

}  // namespace Tallyplunk
