#include "game/screens/commerce/VacuumParticles.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/scene/Entity.h"
#include "platform/scene/Time.h"

namespace Tallyplunk {

// After every other update, so that the particle system has emitted and moved this frame.
ENGINE_COMPONENT_ORDERED(VacuumParticles, 1000);

void VacuumParticles::Init() {
    if (initedFlag)
        return;
    initedFlag = true;
    playTime = static_cast<float>(Engine::Time::time());
    if (Engine::Transform* target = targetPos.Get())
        transform().SetPosition(target->position());
    ps = entity().GetComponent<Engine::ParticleSystem>();
    if (Engine::ParticleSystem* system = ps.Get())
        system->main.simulationSpace = Engine::ParticleSimulationSpace::Local;
}

void VacuumParticles::OnEnable() {
    // Only the first activation sets the vacuum going; later ones leave its state alone.
    if (initedFlag)
        return;
    Init();
    if (autoPlay) {
        Play(onStep, onProgress, onFinish);
    } else {
        stepping = false;
    }
}

void VacuumParticles::Play(StepHandler step, ProgressHandler progress, FinishHandler finish) {
    Init();
    SetCallbacks(std::move(step), std::move(progress), std::move(finish));
    finishedFlag = false;
    stepping = true;
    stepsSincePlay = 0;
    inFlight = 0;
}

void VacuumParticles::Stop() {
    stepping = false;
}

void VacuumParticles::SetTarget(Engine::Transform* target) {
    targetPos = target;
    if (target != nullptr)
        transform().SetPosition(target->position());
}

void VacuumParticles::SetBurstAmount(std::int32_t amount) {
    total = amount;
    finished = 0;
    inFlight = 0;
    stepsSincePlay = 0;
    finishedFlag = false;
    burstSet = true;
    particles.assign(static_cast<std::size_t>(std::max(amount, 0)), Engine::Particle{});
}

void VacuumParticles::SetCallbacks(StepHandler step, ProgressHandler progress, FinishHandler finish) {
    onStep = std::move(step);
    onProgress = std::move(progress);
    onFinish = std::move(finish);
}

void VacuumParticles::Clear() {
    stepping = false;
    if (Engine::ParticleSystem* system = ps.Get()) {
        system->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
        system->Clear();
    }
    inFlight = 0;
}

void VacuumParticles::LateUpdate() {
    if (!stepping || finishedFlag || !burstSet)
        return;
    Step();
}

void VacuumParticles::Arrive() {
    if (finished >= total)
        return;
    ++finished;
    // Copies first: a handler may replace the callbacks or end the burst.
    if (StepHandler step = onStep)
        step(finished);
    if (ProgressHandler progress = onProgress)
        progress(static_cast<float>(finished) / static_cast<float>(total));
}

void VacuumParticles::Step() {
    Engine::ParticleSystem* system = ps.Get();
    if (system == nullptr) {
        // Nothing to steer: no coin can be shown, so all of them have arrived.
        while (finished < total)
            Arrive();
    } else {
        Steer(*system);
    }
    if (finished >= total && !finishedFlag) {
        finishedFlag = true;
        if (FinishHandler finish = onFinish)
            finish();
    }
}

void VacuumParticles::Steer(Engine::ParticleSystem& system) {
    ++stepsSincePlay;
    if (system.shape.position.z != shapeZ || system.shape.radius != shapeRad) {
        system.shape.position = {0.0f, 0.0f, shapeZ};
        system.shape.radius = shapeRad;
    }
    system.main.startLifetime = Engine::MinMaxFloat::Constant(shapeZ / suctionVel);

    const int live = system.GetParticles(std::span<Engine::Particle>(particles));
    // Particles that left the system since the last step without being seen at the target
    // (their life ran out on the way) have arrived all the same.
    for (int gone = inFlight - live; gone > 0; --gone)
        Arrive();

    const float t = static_cast<float>(Engine::Time::time()) - playTime;
    int stillFlying = 0;
    for (int i = 0; i < live; ++i) {
        Engine::Particle& particle = particles[static_cast<std::size_t>(i)];
        const glm::vec3 p = particle.position;
        if (p.z <= 0.0f) {
            particle.remainingLifetime = 0.0f;
            Arrive();
            continue;
        }
        ++stillFlying;
        glm::vec3 v = -(p / p.z) * suctionVel;
        const float f = std::pow(p.z / shapeZ, uDEccentricity);
        v.x += f * sinMultiplier.x * std::sin(t * sinFrequency.x + p.z) * suctionVel;
        v.y += f * sinMultiplier.y * std::sin(t * sinFrequency.y + p.z) * suctionVel;
        particle.velocity = v;
    }
    system.SetParticles(std::span<const Engine::Particle>(particles), live);
    inFlight = stillFlying;

    // Once the system has had a step to emit, a burst with nothing left in flight is over:
    // the coins it could not show (or that vanished unseen) count as arrived.
    if (stillFlying == 0 && stepsSincePlay > 1 && system.particleCount() == 0 && !system.isEmitting())
        while (finished < total)
            Arrive();
}

}  // namespace Tallyplunk
