/*
 * Turns a tap into a shot at the crosshair's position, not at the finger's. The shooting manager
 * calls UpdateInGame during play and gets the hit back through its Instance.
 */
#include "minigames/brainrot_voice/brainrot_host/shooting/AimShooting.h"

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/SoundController.h"
#include "minigames/brainrot_voice/brainrot_host/shooting/BrainRotShootingManager.h"

namespace Minigame::ValdekJO::BrainrotShooting {

void AimShooting::UpdateInGame() {
    if (!engine::Input::Of(engine()).GetMouseButtonDown(0)) return;
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    if (core && !core->CheckNoTouchUI()) return;
    FireRaycast();
}

void AimShooting::FireRaycast() {
    BrainRotShootingManager* gm = BrainRotShootingManager::Instance.get();
    if (!gm) return;
    // The sound comes before the hit test, so a miss is heard too.
    if (gm->soundController) gm->soundController->PlayShootSound();
    if (!shootingPoint) return;
    engine::Vector3 p = shootingPoint->transform()->position();
    // Whatever collider lies under the point counts; the manager then checks that a target is
    // showing.
    if (engine::Physics2D::Get().OverlapPoint({p.x, p.y})) gm->CurrentBrainRotGetHit();
}

}  // namespace Minigame::ValdekJO::BrainrotShooting
