#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace Engine {
class ParticleSystem;
}

namespace Tallyplunk {

/// Plays a sound when a particle system gains particles (`birthSound`) or loses them
/// (`deathSound`): at most one of the two per frame. It plays through the audio manager by
/// item name; the sound setting reaches it through its category's volume.
class ParticleSoundEmittor : public Engine::Component {
public:
    static void Describe(Engine::Fields<ParticleSoundEmittor>& fields);

    void Start() override;
    void Update() override;

    Engine::Ref<Engine::ParticleSystem> ps;
    std::string birthSound;
    std::string deathSound;
    std::int32_t numberOfParticles = 0;
    std::int32_t count = 0;
};

}  // namespace Tallyplunk
