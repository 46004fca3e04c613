#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/animation/ParticleModules.h"
#include "platform/scene/Component.h"
#include "platform/scene/Delegate.h"

namespace Engine {

/// What `Stop` does with the particles already alive.
enum class ParticleStopBehavior {
    StopEmitting,          ///< they live out their lives
    StopEmittingAndClear,  ///< they go at once
};

/// Emits, moves and retires particles on its entity, stepped every frame in game time.
///
/// A play runs emission cycles of `main.duration` seconds: particles come at
/// `emission.rateOverTime` per second and in `emission.bursts`, each burst once per cycle,
/// born by `shape` with the `main` start values drawn from `Engine::Random`. Each step
/// first ages the live particles and drops those whose life is over, then accelerates them
/// by `main.gravity`, calls the particle hook, moves them, and then emits. Readers and
/// writers of the live particles (`GetParticles`, `SetParticles`) see them between steps;
/// the renderer reads `LiveParticles` with `sprite` and `SimulationToWorld`.
class ParticleSystem final : public Component {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    /// The sprite or texture every particle is drawn with.
    std::string sprite;

    /// Starts a play from the beginning of a cycle, or resumes a paused one; a system that
    /// is emitting goes on as it is. With children, the systems below it play too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Freezes the system and its particles until `Play`.
    void Pause(bool withChildren = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not (up to `main.maxParticles`).
    void Emit(int count);

    /// Between `Play` and `Stop`, and after a last cycle until its particles are gone.
    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    bool isEmitting() const { return playing && emitting && !paused; }
    /// Not playing, not paused and without particles.
    bool isStopped() const { return !playing && !paused && particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }
    /// Seconds into the current cycle.
    float time() const { return static_cast<float>(cycleTime); }

    /// Copies up to `out.size()` live particles into `out`; returns how many.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces the live particles by the first `count` of `in` (at most its size and
    /// `main.maxParticles`). Particles whose remaining lifetime is 0 or less go at once.
    void SetParticles(std::span<const Particle> in, int count);
    /// The live particles, for drawing.
    std::span<const Particle> LiveParticles() const { return particles; }
    /// From simulation space to the world: the entity's placement, or none for `World`.
    glm::mat4 SimulationToWorld() const;
    /// A particle's colour and size now, with the over-lifetime factors applied.
    glm::vec4 CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;

    /// Called for every live particle in every step, after gravity and before it moves,
    /// with the step's seconds: the place for outside forces. One hook; an empty delegate
    /// removes it.
    using ParticleHook = Delegate<void(Particle&, float)>;
    void SetParticleHook(ParticleHook hook) { particleHook = std::move(hook); }

    /// One step of `seconds`, as a frame makes it.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Systems(bool withChildren);
    void EmitNow(int count);
    void RunEmission(float seconds);

    std::vector<Particle> particles;
    ParticleHook particleHook;
    // Kept in double so that a long play does not drift off its cycle boundaries.
    double cycleTime = 0.0;
    double rateCarry = 0.0;
    bool playing = false;
    bool emitting = false;
    bool paused = false;
};

}  // namespace Engine
