/*
 * Draws random start values from ranges, measures how far a particle is through its life, and ties
 * the particle settings to their names in data. The Describe functions register members by name,
 * and the two codecs at the end let a range be written either as one value or as a pair. Loading
 * fills the ranges that the Draw methods later sample.
 */
#include "platform/animation/ParticleModules.h"

#include <algorithm>

#include "platform/device/Random.h"
#include "platform/scene/JsonView.h"

namespace Engine {

// Equal bounds return at once and use up no random number.
float MinMaxFloat::Draw() const {
    return min == max ? min : Random::Range(min, max);
}

glm::vec4 MinMaxColor::Draw() const {
    if (min == max)
        return min;
    // One factor serves all four channels, so the result lies on the straight line between the two
    // colours. From (0, 0, 0, 1) to (1, 1, 1, 1), a factor of 0.25 gives the grey (0.25, 0.25,
    // 0.25, 1), never a tint.
    float t = Random::Value();
    return min + (max - min) * t;
}

// Runs from 0 at birth to 1 at the end: with a start lifetime of 4 and 1 remaining it gives 0.75.
// A lifetime of zero or less counts as finished, which also avoids the division, and the clamp
// covers a remaining time that has run below zero.
float Particle::LifeFraction() const {
    if (startLifetime <= 0.0f)
        return 1.0f;
    return std::clamp(1.0f - remainingLifetime / startLifetime, 0.0f, 1.0f);
}

// The string, not the C++ member, is the registered name, so a member can be renamed freely while
// a changed string changes the name data must use.
void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Add("time", &ParticleBurst::time);
    fields.Add("count", &ParticleBurst::count);
}

void ParticleMainModule::Describe(Fields<ParticleMainModule>& fields) {
    fields.Add("duration", &ParticleMainModule::duration);
    fields.Add("looping", &ParticleMainModule::looping);
    fields.Add("startLifetime", &ParticleMainModule::startLifetime);
    fields.Add("startSpeed", &ParticleMainModule::startSpeed);
    fields.Add("startSize", &ParticleMainModule::startSize);
    fields.Add("startColor", &ParticleMainModule::startColor);
    fields.Add("gravity", &ParticleMainModule::gravity);
    fields.Add("simulationSpace", &ParticleMainModule::simulationSpace);
    fields.Add("maxParticles", &ParticleMainModule::maxParticles);
    fields.Add("playOnAwake", &ParticleMainModule::playOnAwake);
}

void ParticleEmissionModule::Describe(Fields<ParticleEmissionModule>& fields) {
    fields.Add("enabled", &ParticleEmissionModule::enabled);
    fields.Add("rateOverTime", &ParticleEmissionModule::rateOverTime);
    fields.Add("bursts", &ParticleEmissionModule::bursts);
}

void ParticleShapeModule::Describe(Fields<ParticleShapeModule>& fields) {
    fields.Add("enabled", &ParticleShapeModule::enabled);
    fields.Add("shapeType", &ParticleShapeModule::shapeType);
    fields.Add("radius", &ParticleShapeModule::radius);
    fields.Add("angle", &ParticleShapeModule::angle);
    fields.Add("boxSize", &ParticleShapeModule::boxSize);
    fields.Add("position", &ParticleShapeModule::position);
    fields.Add("rotation", &ParticleShapeModule::rotation);
}

void ParticleColorOverLifetime::Describe(Fields<ParticleColorOverLifetime>& fields) {
    fields.Add("enabled", &ParticleColorOverLifetime::enabled);
    fields.Add("start", &ParticleColorOverLifetime::start);
    fields.Add("end", &ParticleColorOverLifetime::end);
}

void ParticleSizeOverLifetime::Describe(Fields<ParticleSizeOverLifetime>& fields) {
    fields.Add("enabled", &ParticleSizeOverLifetime::enabled);
    fields.Add("start", &ParticleSizeOverLifetime::start);
    fields.Add("end", &ParticleSizeOverLifetime::end);
}

namespace detail {

void MinMaxFloatCodec::Load(void* value, const JsonView& data, LoadContext&) const {
    auto& range = *static_cast<MinMaxFloat*>(value);
    // [1, 3] becomes the range 1 to 3 and a plain 2 a constant. An array of another length throws,
    // even [2]. The bounds are stored in the order given, without sorting.
    if (data.IsArray()) {
        if (data.Size() != 2)
            throw DataError("expected a number or [min, max], got " + data.Dump());
        range = {static_cast<float>(data.At(0).AsDouble()), static_cast<float>(data.At(1).AsDouble())};
        return;
    }
    range = MinMaxFloat::Constant(static_cast<float>(data.AsDouble()));
}

void MinMaxFloatCodec::Copy(void* target, const void* source, const CopyContext&) const {
    *static_cast<MinMaxFloat*>(target) = *static_cast<const MinMaxFloat*>(source);
}

void MinMaxColorCodec::Load(void* value, const JsonView& data, LoadContext& context) const {
    auto& range = *static_cast<MinMaxColor*>(value);
    // Each colour is read by the ordinary four-vector codec, so a range accepts the same spellings
    // as a plain colour field.
    const FieldCodec& colour = CodecOf<glm::vec4>();
    // Two colours are a list of two lists or texts; a list of numbers is one colour.
    if (data.IsArray() && data.Size() == 2 && !data.At(0).IsNumber()) {
        colour.Load(&range.min, data.At(0), context);
        colour.Load(&range.max, data.At(1), context);
        return;
    }
    // Starts at all ones, which is what stays in a component the codec does not write.
    glm::vec4 single(1.0f);
    colour.Load(&single, data, context);
    range = MinMaxColor::Constant(single);
}

void MinMaxColorCodec::Copy(void* target, const void* source, const CopyContext&) const {
    *static_cast<MinMaxColor*>(target) = *static_cast<const MinMaxColor*>(source);
}

}  // namespace detail
}  // namespace Engine
