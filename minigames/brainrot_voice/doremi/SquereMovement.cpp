/*
 * Supplies the shared SquareMover logic with what is particular to the 2D scene: the map's
 * transform for resets and push-backs, DOMoveX because this map scrolls along x, and the manager's
 * WinGame for a win.
 */
#include "minigames/brainrot_voice/doremi/SquereMovement.h"

#include "core/kits/CameraFollow.h"
#include "core/kits/MapMove.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/doremi/DoReMiManager.h"

namespace TobiRK::Minigame::DoReMi {

float SquereMovement::HeightOf(float level) {
    // The two branches meet at level 1, so the height never jumps; level 3 gives 2 x 1.27 + 1.6 =
    // 4.14.
    return level >= 1.0f ? (level - 1.0f) * 1.27f + 1.6f : 1.6f;
}

void SquereMovement::ResetForStart() {
    ResetBall(mapMove ? mapMove->transform() : nullptr);
}

void SquereMovement::UpdateVoice(float dt) {
    if (isDoneGame) {
        Land(dt, 5.0f, 2.0f);
        return;
    }
    StepVoice(dt, 0.25f, HeightOf(numVoiceGet), 20.0f, kTop);
}

void SquereMovement::KnockBack() {
    PushBack(mapMove ? mapMove->transform() : nullptr, cameraFollow, &engine::Tweens::DOMoveX);
}

void SquereMovement::Win() {
    if (DoReMiManager* gm = DoReMiManager::Ins.get()) gm->WinGame();
}

void SquereMovement::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) Touch(other->gameObject());
}

void DestroyBox::OnTriggerEnter2D(engine::Collider2D* other) {
    DestroyPassedHolder(other);
}

}  // namespace TobiRK::Minigame::DoReMi
