/*
 * Steps a pool of particles through birth, motion and death, and turns the control calls into
 * three flags, `playing`, `emitting` and `paused`. `Update` hands the frame's game time to
 * `Simulate`, which works on the live particles and then lets `RunEmission` walk the cycle clock.
 * `RunEmission` sends due bursts and the steady rate to `EmitNow`, which also serves `Emit` and
 * builds particles from the module settings. The colour and size getters change nothing: they
 * compute the current look from a particle's start values and age.
 */
#include "platform/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/device/Random.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(ParticleSystem);

namespace {

constexpr float pi = 3.14159265358979f;
// A cycle shorter than this is taken as this long, so that a step always ends.
constexpr float shortestCycle = 0.0001f;
// Bounds the loop in `RunEmission`. With the shortest cycle, 1000 passes cover 0.1 seconds; time
// beyond the last pass is dropped.
constexpr int maximumCyclesPerStep = 1000;

// Euler degrees applied z, then x, then y, as the transform takes them.
glm::quat FromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    // A quaternion product applies its rightmost factor first, so z stands last here.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("main", &ParticleSystem::main);
    fields.Add("emission", &ParticleSystem::emission);
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    fields.Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    fields.Add("sprite", &ParticleSystem::sprite);
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
    if (!withChildren)
        return {this};
    return entity().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren)) {
        // Resuming clears only the flag, so the cycle clock and the rate's fraction go on from
        // where they stood.
        if (system->paused) {
            system->paused = false;
            continue;
        }
        // A system past its last cycle is still playing but no longer emitting. It falls through
        // and starts a new cycle, and its old particles live on beside the new ones.
        if (system->playing && system->emitting)
            continue;
        system->playing = true;
        system->emitting = true;
        system->cycleTime = 0.0;
        system->rateCarry = 0.0;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Systems(withChildren)) {
        system->playing = false;
        system->emitting = false;
        // `Simulate` needs no `playing` to age and move particles, so with the pause lifted those
        // left alive finish their lives.
        system->paused = false;
        system->cycleTime = 0.0;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear)
            system->particles.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren))
        system->paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Systems(withChildren))
        system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    EmitNow(count);
}

void ParticleSystem::EmitNow(int count) {
    // The room is negative when `maxParticles` was lowered below the live count; the test below
    // then emits nothing. With a limit of 1000 and 990 alive, a burst of 30 gives 10 births.
    int room = std::max(main.maxParticles, 0) - static_cast<int>(particles.size());
    count = std::min(count, room);
    if (count <= 0)
        return;
    glm::quat turn = FromEuler(shape.rotation);
    bool world = main.simulationSpace == ParticleSimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.startLifetime = main.startLifetime.Draw();
        p.remainingLifetime = p.startLifetime;
        float speed = main.startSpeed.Draw();
        p.startSize = main.startSize.Draw();
        p.startColor = main.startColor.Draw();

        glm::vec3 point(0.0f), direction(0.0f, 1.0f, 0.0f);
        if (shape.enabled) {
            switch (shape.shapeType) {
                case ParticleShapeType::Circle: {
                    float angle = Random::Range(0.0f, 2.0f * pi);
                    // The square root spreads births evenly over the disc, whose area grows with
                    // the square of the radius. A draw of 0.25 gives half the radius, and that
                    // inner disc is a quarter of the area.
                    float reach = shape.radius * std::sqrt(Random::Value());
                    direction = glm::vec3(std::cos(angle), std::sin(angle), 0.0f);
                    point = direction * reach;
                    break;
                }
                case ParticleShapeType::Cone: {
                    // One draw sets both place and lean. With radius 1 and angle 25, a draw of 0.5
                    // starts at x = 0.5 and leans 12.5 degrees toward +x.
                    float across = Random::Range(-1.0f, 1.0f);
                    // A cone seen from the side: the farther out a particle starts, the more
                    // it leans outward, up to the cone's angle at its rim.
                    float lean = glm::radians(shape.angle) * across;
                    point = glm::vec3(across * shape.radius, 0.0f, 0.0f);
                    direction = glm::vec3(std::sin(lean), std::cos(lean), 0.0f);
                    break;
                }
                case ParticleShapeType::Box: {
                    glm::vec3 half = shape.boxSize * 0.5f;
                    point = glm::vec3(Random::Range(-half.x, half.x), Random::Range(-half.y, half.y),
                                      Random::Range(-half.z, half.z));
                    break;
                }
            }
            // The point turns about the shape's own centre before it is shifted; a direction has
            // no place, so it is only turned.
            point = shape.position + turn * point;
            direction = turn * direction;
        }
        // World space is fixed at birth, so later moves of the entity leave the particle alone. In
        // local space `SimulationToWorld` applies the placement when it is asked.
        if (world) {
            point = transform().TransformPoint(point);
            direction = transform().TransformDirection(direction);
        }
        p.position = point;
        p.velocity = direction * speed;
        particles.push_back(p);
    }
}

// Splits the step at cycle ends. With a duration of 5, a clock at 4.9 and a step of 0.3, the first
// pass covers 4.9 to 5 and the second 0 to 0.2 of the next cycle.
void ParticleSystem::RunEmission(float seconds) {
    double remaining = seconds;
    for (int cycles = 0; emitting && cycles < maximumCyclesPerStep; ++cycles) {
        double duration = std::max(main.duration, shortestCycle);
        double from = cycleTime;
        double to = from + remaining;
        bool wraps = to >= duration;
        double end = wraps ? duration : to;
        // The last cycle of a system that does not loop includes its very end.
        bool closing = wraps && !main.looping;
        if (emission.enabled) {
            for (const auto& burst : emission.bursts) {
                double at = burst.time;
                // Each pass includes its start but not its end, so a burst at 0.1 between the
                // windows 0 to 0.1 and 0.1 to 0.2 fires once, in the second.
                if (at >= from && (at < end || (closing && at == end)))
                    EmitNow(burst.count);
            }
            // The fraction carries over between steps. At 10 per second and steps of 0.016 each
            // step adds 0.16; the seventh reaches 1.12, emits one particle and keeps 0.12. Births
            // refused for lack of room are not carried.
            rateCarry += static_cast<double>(std::max(emission.rateOverTime, 0.0f)) * (end - from);
            double whole = std::floor(rateCarry);
            rateCarry -= whole;
            EmitNow(static_cast<int>(whole));
        }
        if (!wraps) {
            cycleTime = to;
            return;
        }
        // The clock rests at the end of the cycle. `playing` stays set, and `Simulate` clears it
        // once no particle is left.
        if (closing) {
            cycleTime = duration;
            emitting = false;
            return;
        }
        cycleTime = 0.0;
        remaining = to - duration;
        // The step ended exactly on the boundary; a burst at time 0 fires in the next step, which
        // starts from 0.
        if (remaining <= 0.0)
            return;
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (paused)
        return;
    // Ageing comes before emission, so a particle born in this step keeps its full lifetime and
    // its birth place until the next one.
    for (auto& p : particles)
        p.remainingLifetime -= seconds;
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    glm::vec3 pull = main.gravity * seconds;
    // The hook may replace itself; call the one this step began with.
    ParticleHook hook = particleHook;
    // The loop holds references into `particles`, so the hook must not emit, clear or set
    // particles on this same system.
    for (auto& p : particles) {
        // Velocity changes before position, so this step's pull already counts. From rest, with
        // gravity of -10 along y and a step of 0.1, the speed becomes -1 and the particle moves by
        // -0.1.
        p.velocity += pull;
        if (hook)
            hook(p, seconds);
        p.position += p.velocity * seconds;
    }
    if (playing && emitting)
        RunEmission(seconds);
    if (playing && !emitting && particles.empty())
        playing = false;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    std::size_t count = std::min(out.size(), particles.size());
    std::copy_n(particles.begin(), count, out.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> in, int count) {
    // Negative limits and counts are raised to 0 before the cast, since they would turn into huge
    // unsigned values. A count of 0 or less empties the system.
    std::size_t limit = std::min(in.size(), static_cast<std::size_t>(std::max(main.maxParticles, 0)));
    std::size_t taken = std::min(static_cast<std::size_t>(std::max(count, 0)), limit);
    // `in` must not view this system's own vector, which `assign` overwrites while reading from
    // it.
    particles.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(taken));
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
    if (main.simulationSpace == ParticleSimulationSpace::World)
        return glm::mat4(1.0f);
    return transform().LocalToWorld();
}

glm::vec4 ParticleSystem::CurrentColor(const Particle& particle) const {
    if (!colorOverLifetime.enabled)
        return particle.startColor;
    float t = particle.LifeFraction();
    return particle.startColor *
           (colorOverLifetime.start + (colorOverLifetime.end - colorOverLifetime.start) * t);
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    if (!sizeOverLifetime.enabled)
        return particle.startSize;
    float t = particle.LifeFraction();
    // With a start size of 2 and a factor going from 1 to 0, a quarter of the way through life
    // gives 2 * 0.75 = 1.5.
    return particle.startSize *
           (sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * t);
}

// Leaves the children out, so each system follows its own `playOnAwake`.
void ParticleSystem::OnEnable() {
    if (main.playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() {
    // An effect switched off shows nothing and starts afresh when it comes back (pools).
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

}  // namespace Engine
