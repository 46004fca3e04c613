/*
 * Turns an amount into a number of particles, emits them as one burst and has the vacuum play with
 * the caller's handlers. Init works out the count and can start at once, Play does the emitting,
 * and Stop clears both parts. The particle system and the vacuum are each optional, and a missing
 * one is skipped.
 */
#include "game/screens/commerce/ParticleBurstControl.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Entity.h"

namespace Tallyplunk {

ENGINE_COMPONENT(ParticleBurstControl);

std::int32_t ParticleBurstControl::CountFor(std::int32_t amount) const {
    // Small amounts get one particle per unit; a burstAmountMin of 0 or less turns this off. With
    // a minimum of 10, a scale of 0.5 and 5 added, 7 gives 7 and 100 gives 50 + 5 = 55.
    if (burstAmountMin > 0 && amount <= burstAmountMin)
        return amount;
    // Single precision and the default rounding mode, which sends a half to the even neighbour.
    const float scaled = burstAmountScale * static_cast<float>(amount);
    // Rounding comes before the addition: 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<std::int32_t>(std::nearbyint(scaled)) + burstAmountAdd;
}

void ParticleBurstControl::Init(std::int32_t amount, bool play, VacuumParticles::StepHandler onStep,
                                VacuumParticles::ProgressHandler onProgress,
                                VacuumParticles::FinishHandler onFinish) {
    // With play false only the count is kept, and the three handlers are dropped.
    burstAmount = CountFor(amount);
    if (play)
        Play(burstAmount, std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::Play(std::int32_t count, VacuumParticles::StepHandler onStep,
                                VacuumParticles::ProgressHandler onProgress,
                                VacuumParticles::FinishHandler onFinish) {
    // An amount of 0 ends up here: with a minimum of 10, CountFor returns 0 and 10 particles are
    // emitted.
    if (count <= 0)
        count = burstAmountMin;
    entity().SetActive(true);
    Engine::ParticleSystem* system = ps.Get();
    if (system != nullptr) {
        system->emission.enabled = true;
        // No steady rate, just one burst at time 0, so the number emitted comes from count alone.
        system->emission.rateOverTime = 0.0f;
        system->emission.SetBursts({Engine::ParticleBurst{0.0f, count}});
        system->Play(true);
    }
    VacuumParticles* vacuum = vp.Get();
    // Without a vacuum the burst still shows, but none of the handlers is ever called.
    if (vacuum == nullptr)
        return;
    // The vacuum must not expect more particles than the system has room for: a count of 80 with
    // maxParticles at 50 gives 50.
    const std::int32_t room = system != nullptr ? system->main.maxParticles : count;
    vacuum->SetBurstAmount(std::min(count, room));
    // An auto-playing vacuum is normally stepping already and would need only the callbacks,
    // but the end of an earlier burst has stopped it: playing it again supports replays.
    vacuum->Play(std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::SetVacuumTarget(Engine::Transform* target) {
    if (VacuumParticles* vacuum = vp.Get())
        vacuum->SetTarget(target);
}

void ParticleBurstControl::SetCallbacks(VacuumParticles::StepHandler onStep,
                                        VacuumParticles::ProgressHandler onProgress,
                                        VacuumParticles::FinishHandler onFinish) {
    if (VacuumParticles* vacuum = vp.Get())
        vacuum->SetCallbacks(std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::SetOnStepCallback(VacuumParticles::StepHandler onStep) {
    if (VacuumParticles* vacuum = vp.Get())
        vacuum->SetOnStepCallback(std::move(onStep));
}

void ParticleBurstControl::SetOnProgressCallback(VacuumParticles::ProgressHandler onProgress) {
    if (VacuumParticles* vacuum = vp.Get())
        vacuum->SetOnProgressCallback(std::move(onProgress));
}

void ParticleBurstControl::SetOnFinishCallback(VacuumParticles::FinishHandler onFinish) {
    if (VacuumParticles* vacuum = vp.Get())
        vacuum->SetOnFinishCallback(std::move(onFinish));
}

// Emission stops before the vacuum is cleared, so no new particles appear meanwhile; the system is
// then emptied once more.
void ParticleBurstControl::Stop() {
    if (Engine::ParticleSystem* system = ps.Get())
        system->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
    if (VacuumParticles* vacuum = vp.Get())
        vacuum->Clear();
    if (Engine::ParticleSystem* system = ps.Get())
        system->Clear(true);
}

}  // namespace Tallyplunk
