/*
 * Sorts what enters the box by tag: other objects pass without effect, a candy marked isCorrect
 * scores at its position, and a tagged object that is unmarked or has no CandyDown fails the game.
 */
#include "minigames/challenge/catchcandy/BoxCatchEvent.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/catchcandy/CandyDown.h"
#include "minigames/challenge/catchcandy/CatchCandyManager.h"

namespace Challenge::CatchCandy {

void BoxCatchEvent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !catchCandyManager) return;
    engine::SceneObject* obj = other->gameObject();
    if (!obj->CompareTag(kCandyTag)) return;
    auto* candy = obj->GetComponent<CandyDown>();
    if (candy && candy->isCorrect)
        catchCandyManager->CatchCorrect(obj->transform()->position());
    else
        catchCandyManager->CatchFail();
    // Comes last, after the position was read for the effect.
    obj->SetActive(false);
}

}  // namespace Challenge::CatchCandy
