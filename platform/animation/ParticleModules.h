#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Fields.h"

namespace Engine {

/// A number that is constant or drawn anew for each particle, uniformly between two
/// values. In data a number, or [min, max].
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    static MinMaxFloat Constant(float value) { return {value, value}; }
    /// The constant, or a draw from `Engine::Random` between the two.
    float Draw() const;
};

/// A colour (red, green, blue, alpha from 0 to 1) that is constant or drawn for each
/// particle between two colours, with one draw for all channels. In data a colour
/// ("#rrggbbaa" or a list of numbers), or a list of two colours.
struct MinMaxColor {
    glm::vec4 min{1.0f};
    glm::vec4 max{1.0f};

    static MinMaxColor Constant(glm::vec4 value) { return {value, value}; }
    glm::vec4 Draw() const;
};

/// One particle as the system simulates it and as readers and writers see it. Position
/// and velocity are in the system's simulation space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    /// Seconds left; a particle at 0 or below is gone.
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float startSize = 1.0f;
    glm::vec4 startColor{1.0f};

    /// The share of its life that has passed, from 0 at birth to 1 at death.
    float LifeFraction() const;
};

/// A number of particles emitted at once when a cycle's time reaches `time`.
struct ParticleBurst {
    float time = 0.0f;
    std::int32_t count = 0;

    static void Describe(Fields<ParticleBurst>& fields);
};

enum class ParticleSimulationSpace {
    Local,  ///< particles move with the system's entity
    World,  ///< particles stay where they were born when the entity moves
};

template <>
struct EnumNames<ParticleSimulationSpace> {
    static const std::vector<std::pair<std::string_view, ParticleSimulationSpace>>* Table() {
        static const std::vector<std::pair<std::string_view, ParticleSimulationSpace>> names = {
            {"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}};
        return &names;
    }
};

/// Where particles are born and which way they leave, in the emitter's XY plane (the
/// screen's plane).
enum class ParticleShapeType {
    Circle,  ///< anywhere in a disc of `radius`, moving outward from its centre
    Cone,    ///< on a segment of half-width `radius` along x, moving along +y and fanned out
             ///< by up to `angle` degrees toward the side they start on
    Box,     ///< anywhere in a box of `boxSize` around the shape's position, moving along +y
};

template <>
struct EnumNames<ParticleShapeType> {
    static const std::vector<std::pair<std::string_view, ParticleShapeType>>* Table() {
        static const std::vector<std::pair<std::string_view, ParticleShapeType>> names = {
            {"Circle", ParticleShapeType::Circle},
            {"Cone", ParticleShapeType::Cone},
            {"Box", ParticleShapeType::Box}};
        return &names;
    }
};

/// The settings of every particle's birth and of the system's cycle.
struct ParticleMainModule {
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    /// Starts a new cycle when one ends; else emission stops after `duration`.
    bool looping = true;
    MinMaxFloat startLifetime = MinMaxFloat::Constant(5.0f);
    MinMaxFloat startSpeed = MinMaxFloat::Constant(5.0f);
    MinMaxFloat startSize = MinMaxFloat::Constant(1.0f);
    MinMaxColor startColor;
    /// An acceleration in units per second squared, in simulation space.
    glm::vec3 gravity{0.0f};
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    /// Births beyond this many live particles are dropped.
    std::int32_t maxParticles = 1000;
    /// Plays each time the component is enabled.
    bool playOnAwake = true;

    static void Describe(Fields<ParticleMainModule>& fields);
};

struct ParticleEmissionModule {
    bool enabled = true;
    /// Particles per second, spread evenly over the cycle.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    void SetBursts(std::vector<ParticleBurst> replacement) { bursts = std::move(replacement); }

    static void Describe(Fields<ParticleEmissionModule>& fields);
};

struct ParticleShapeModule {
    /// Without a shape, particles are born at the emitter and move along +y.
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    glm::vec3 boxSize{1.0f};
    /// The shape's place and turn (Euler degrees, as a transform takes them) in the emitter.
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};

    static void Describe(Fields<ParticleShapeModule>& fields);
};

/// A colour that multiplies the start colour, going from `start` at birth to `end` at death.
struct ParticleColorOverLifetime {
    bool enabled = false;
    glm::vec4 start{1.0f};
    glm::vec4 end{1.0f};

    static void Describe(Fields<ParticleColorOverLifetime>& fields);
};

/// A factor on the start size, going from `start` at birth to `end` at death.
struct ParticleSizeOverLifetime {
    bool enabled = false;
    float start = 1.0f;
    float end = 1.0f;

    static void Describe(Fields<ParticleSizeOverLifetime>& fields);
};

namespace detail {
class MinMaxFloatCodec : public FieldCodec {
public:
    void Load(void* value, const JsonView& data, LoadContext& context) const override;
    void Copy(void* target, const void* source, const CopyContext& context) const override;
};
class MinMaxColorCodec : public FieldCodec {
public:
    void Load(void* value, const JsonView& data, LoadContext& context) const override;
    void Copy(void* target, const void* source, const CopyContext& context) const override;
};
}  // namespace detail

template <>
struct FieldCodecFor<MinMaxFloat> {
    using Type = detail::MinMaxFloatCodec;
};
template <>
struct FieldCodecFor<MinMaxColor> {
    using Type = detail::MinMaxColorCodec;
};

}  // namespace Engine
