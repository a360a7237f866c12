/*
 * Plays the finger's particle effect on request, if one is assigned.
 */
#include "core/utilities/tutorial/FingerTut.h"

#include "engine/render/ParticleSystem.h"

void FingerTut::PlayFx() {
    if (fx) fx->Play();
}
