#pragma once

#include <cstdint>

#include "game/screens/commerce/VacuumParticles.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace Tallyplunk {

/// Turns a reward amount into a number of coin particles and fires them in one burst from its
/// emitter, handing the arrivals to the vacuum that sucks them into the counter.
///
/// The count is the amount itself up to `burstAmountMin`, above it `burstAmountScale` × the
/// amount (single precision, a half to the even neighbour) plus `burstAmountAdd`. A count of
/// 0 or less fires `burstAmountMin` particles.
class ParticleBurstControl : public Engine::Component {
public:
    static void Describe(Engine::Fields<ParticleBurstControl>& fields) {
        fields.Add("ps", &ParticleBurstControl::ps);
        fields.Add("vp", &ParticleBurstControl::vp);
        fields.Add("burstAmountMin", &ParticleBurstControl::burstAmountMin);
        fields.Add("burstAmountScale", &ParticleBurstControl::burstAmountScale);
        fields.Add("burstAmountAdd", &ParticleBurstControl::burstAmountAdd);
    }

    Engine::Ref<Engine::ParticleSystem> ps;
    Engine::Ref<VacuumParticles> vp;
    std::int32_t burstAmountMin = 5;
    float burstAmountScale = 0.1f;
    std::int32_t burstAmountAdd = 5;

    /// The particle count for a reward amount.
    std::int32_t CountFor(std::int32_t amount) const;
    /// Keeps the count for `amount` and, with `play`, fires it.
    void Init(std::int32_t amount, bool play, VacuumParticles::StepHandler onStep,
              VacuumParticles::ProgressHandler onProgress, VacuumParticles::FinishHandler onFinish);
    /// Activates the emitter, replaces its bursts by one of `count` particles at time 0, plays
    /// it and lets the vacuum wait for as many arrivals as the system can hold.
    void Play(std::int32_t count, VacuumParticles::StepHandler onStep,
              VacuumParticles::ProgressHandler onProgress, VacuumParticles::FinishHandler onFinish);
    /// The count of the last `Init`; -1 before the first.
    std::int32_t amount() const { return burstAmount; }
    void SetVacuumTarget(Engine::Transform* target);
    void SetCallbacks(VacuumParticles::StepHandler onStep, VacuumParticles::ProgressHandler onProgress,
                      VacuumParticles::FinishHandler onFinish);
    void SetOnStepCallback(VacuumParticles::StepHandler onStep);
    void SetOnProgressCallback(VacuumParticles::ProgressHandler onProgress);
    void SetOnFinishCallback(VacuumParticles::FinishHandler onFinish);
    /// Stops the emitter and removes every particle, so that nothing is left on screen.
    void Stop();

    bool WantsUpdates() const override { return false; }

private:
    std::int32_t burstAmount = -1;
};

}  // namespace Tallyplunk
