#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Transform.h"

namespace Tallyplunk {

/// Sucks the live particles of the particle system on its own entity into a target point and
/// counts them as they arrive, so that a reward counter can follow them.
///
/// The particles are simulated in the vacuum's local space, whose origin the vacuum keeps on
/// the target; the emitter shape sits `shapeZ` in front of it, and every particle falls
/// toward the origin at `suctionVel` along the depth axis while its x and y shrink in
/// proportion, with a sine wobble that fades as it nears the target.
///
/// A particle arrives when its depth reaches 0. A particle that leaves the system in any
/// other way (its lifetime ran out on the way, it was cleared) counts as arrived too, and so do
/// the coins a burst could not show once nothing is left in flight, so that a burst always
/// reaches its total and reports its finish (a total of 0 finishes at its first step). The per-frame step
/// runs after all other updates, only while the component is enabled and the burst is not finished.
class VacuumParticles : public Engine::Component {
public:
    using StepHandler = Engine::Delegate<void(std::int32_t)>;
    using ProgressHandler = Engine::Delegate<void(float)>;
    using FinishHandler = Engine::Delegate<void()>;

    static void Describe(Engine::Fields<VacuumParticles>& fields) {
        fields.Add("autoPlay", &VacuumParticles::autoPlay);
        fields.Add("suctionVel", &VacuumParticles::suctionVel);
        fields.Add("shapeZ", &VacuumParticles::shapeZ);
        fields.Add("shapeRad", &VacuumParticles::shapeRad);
        fields.Add("uDEccentricity", &VacuumParticles::uDEccentricity);
        fields.Add("sinFrequency", &VacuumParticles::sinFrequency);
        fields.Add("sinMultiplier", &VacuumParticles::sinMultiplier);
        fields.Add("targetPos", &VacuumParticles::targetPos);
    }

    bool autoPlay = true;
    /// Units per second along the depth axis toward the target.
    float suctionVel = 5.0f;
    /// Depth of the emitter shape in front of the target, and its radius.
    float shapeZ = 10.0f;
    float shapeRad = 1.0f;
    /// Exponent of the fading of the wobble.
    float uDEccentricity = 2.0f;
    /// Wobble frequency (radians per second) and amplitude for x and y.
    glm::vec2 sinFrequency{1.0f, 1.0f};
    glm::vec2 sinMultiplier{1.0f, 1.0f};
    /// The point the particles are sucked into.
    Engine::Ref<Engine::Transform> targetPos;

    bool isAutoPlay() const { return autoPlay; }
    /// The one-time set-up: moves onto the target, takes the particle system on its own
    /// entity and makes it simulate in local space. Later calls do nothing.
    void Init();
    /// Set-up if needed, keeps the callbacks, starts counting a new burst and enables the
    /// per-frame step.
    void Play(StepHandler onStep, ProgressHandler onProgress, FinishHandler onFinish);
    /// Disables the per-frame step.
    void Stop();
    /// Keeps the target and moves onto its world position at once.
    void SetTarget(Engine::Transform* target);
    /// The arrivals that end the burst, and a particle buffer of that size.
    void SetBurstAmount(std::int32_t amount);
    void SetCallbacks(StepHandler onStep, ProgressHandler onProgress, FinishHandler onFinish);
    void SetOnStepCallback(StepHandler onStep) { this->onStep = std::move(onStep); }
    void SetOnProgressCallback(ProgressHandler onProgress) { this->onProgress = std::move(onProgress); }
    void SetOnFinishCallback(FinishHandler onFinish) { this->onFinish = std::move(onFinish); }
    /// Disables the per-frame step, stops the particle system and removes its particles.
    void Clear();

    std::int32_t totalParticles() const { return total; }
    std::int32_t finishedParticles() const { return finished; }
    bool isFinished() const { return finishedFlag; }
    bool isInited() const { return initedFlag; }
    Engine::ParticleSystem* particleSystem() const { return ps.Get(); }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Step();
    void Steer(Engine::ParticleSystem& system);
    void Arrive();

    bool initedFlag = false;
    Engine::Ref<Engine::ParticleSystem> ps;
    std::vector<Engine::Particle> particles;
    StepHandler onStep;
    ProgressHandler onProgress;
    FinishHandler onFinish;
    std::int32_t total = 0;
    std::int32_t finished = 0;
    bool finishedFlag = false;
    bool stepping = false;
    // A burst amount has been set: until then the step has nothing to wait for.
    bool burstSet = false;
    // Particles still on their way after the last step, and the steps taken since `Play`:
    // what vanished in between counts as arrived.
    std::int32_t inFlight = 0;
    std::int32_t stepsSincePlay = 0;
    float playTime = 0.0f;
};

}  // namespace Tallyplunk
