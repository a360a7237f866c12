/*
 * Melts a sprite by lowering its alpha while the pointer is held. UpdateInGame checks for the end,
 * moves the tool, sets flame and sound, then takes a little alpha away; the call after alpha
 * reaches zero ends the step.
 */
#include "minigames/makeup/makeup/ActionFireWarm.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void ActionFireWarm::Burning(bool on) {
    if (cachedAnimator) cachedAnimator->SetBool("isBurning", on);
    if (!on) {
        Kit::StopLoop();
        return;
    }
    if (SoundManager* sound = Kit::Sound()) sound->PlayLoop("AudioFire");
}

void ActionFireWarm::UpdateInGame() {
    if (!isStartUpdate) return;
    // A missing sprite counts as melted, so the step ends instead of waiting for ice that is not
    // there.
    if (!spriteIce || spriteIce->color.a <= 0.0f) {
        StopTouchMove();
        End();
        return;
    }
    MoveMouse();
    Burning(isTouch);
    if (!isTouch) return;
    // Scaling by deltaTime makes the speed independent of the frame rate: at 0.25 per second, full
    // ice takes 4 s of holding. Letting go pauses the melting and keeps the alpha reached.
    float alpha = std::max(0.0f, spriteIce->color.a - speedFire * engine().time().deltaTime);
    spriteIce->color = engine::Color(1, 1, 1, alpha);
}

void ActionFireWarm::End() {
    if (ending_) return;
    ending_ = true;
    if (cachedAnimator) cachedAnimator->SetBool("isBurning", false);
    if (spriteIce) spriteIce->gameObject()->SetActive(false);
    SlideOutAndAdvance();
}

void ActionFireWarm::EndAction() {
    if (spriteIce) spriteIce->gameObject()->SetActive(false);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
