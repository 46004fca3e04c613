/*
 * Compares the particle count with the previous frame's and plays the matching sound. Only the net
 * change counts: three births and three deaths within one frame are silent.
 */
#include "game/core/effects/ParticleSoundEmittor.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/Entity.h"

namespace Tallyplunk {

ENGINE_COMPONENT(ParticleSoundEmittor);

void ParticleSoundEmittor::Describe(Engine::Fields<ParticleSoundEmittor>& fields) {
    fields.Add("ps", &ParticleSoundEmittor::ps);
    fields.Add("birthSound", &ParticleSoundEmittor::birthSound);
    fields.Add("deathSound", &ParticleSoundEmittor::deathSound);
}

void ParticleSoundEmittor::Start() {
    // A system assigned beforehand wins over the one on the same entity.
    if (!ps)
        ps = GetComponent<Engine::ParticleSystem>();
}

void ParticleSoundEmittor::Update() {
    Engine::ParticleSystem* system = ps.Get();
    if (system == nullptr)
        return;
    count = system->particleCount();
    if (count < numberOfParticles) {
        if (!deathSound.empty())
            Engine::AudioManager::Play(deathSound);
    } else if (count > numberOfParticles) {
        if (!birthSound.empty())
            Engine::AudioManager::Play(birthSound);
    }
    // The count starts at 0, so particles already alive at the first update sound as births.
    numberOfParticles = count;
}

}  // namespace Tallyplunk
