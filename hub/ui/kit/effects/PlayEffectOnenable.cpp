/*
 * Awake caches the object's particle system so that OnEnable can play it without another lookup.
 */
#include "hub/ui/kit/effects/PlayEffectOnenable.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

void PlayEffectOnenable::Awake() {
    _particleSystem = GetComponent<engine::ParticleSystem>();
}

void PlayEffectOnenable::OnEnable() {
    if (engine::ParticleSystem* p = _particleSystem.get()) p->Play();
}
