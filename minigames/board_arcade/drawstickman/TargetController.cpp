/*
 * Turns a drag that overlaps the target into a grab. The hand entering the trigger during a drag
 * sets the shared isTarget flag and changes the rope's colour and the hand's sprite, keeping the
 * old look; leaving while the drag goes on puts it back. Once the drag ends with the flag set,
 * Update parents the target to the hand and moves it along.
 */
#include "minigames/board_arcade/drawstickman/TargetController.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Layers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/Rope.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/drawstickman/HandController.h"
#include "minigames/board_arcade/drawstickman/LevelManager.h"

namespace DrawStickMan::SamoLD {

namespace {

// The search starts at the hand's parent, so a Rope on the hand itself is not found; a null hand
// gives null.
engine::Rope* RopeOf(engine::SceneObject* hand) {
    for (engine::SceneObject* o = hand ? hand->parentObject() : nullptr; o; o = o->parentObject())
        if (auto* rope = o->GetComponent<engine::Rope>()) return rope;
    return nullptr;
}

engine::SpriteRenderer* SpriteOf(engine::SceneObject* hand) {
    if (!hand) return nullptr;
    if (auto* sr = hand->GetComponent<engine::SpriteRenderer>()) return sr;
    return hand->GetComponentInChildren<engine::SpriteRenderer>();
}

bool Dragging(engine::SceneObject* hand) {
    auto* controller = hand ? hand->GetComponent<HandController>() : nullptr;
    return controller && controller->IsDragging();
}

}  // namespace

void TargetController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(HandController::kTag)) return;
    engine::SceneObject* hand = other->gameObject();
    handCollider = hand;
    // A hand that is not dragging is still kept in handCollider, but it grabs nothing.
    if (!Dragging(hand)) return;
    isTarget = true;
    if (engine::Rope* rope = RopeOf(hand)) {
        originalMaterial = rope->color;
        rope->color = targetMaterial;
        remembered_ = true;
    }
    if (engine::SpriteRenderer* sr = SpriteOf(hand); sr && !targetSprite.empty()) {
        originalSprite = sr->sprite ? sr->sprite->name : "";
        sr->sprite = engine::SpriteLibrary::Of(engine()).Get(targetSprite);
    }
}

void TargetController::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(HandController::kTag)) return;
    engine::SceneObject* hand = other->gameObject();
    engine::Rope* rope = RopeOf(hand);
    // Restores the look only during a drag. An exit after release leaves the flag set, so the
    // target stays held.
    if (rope && remembered_ && Dragging(hand)) {
        rope->color = originalMaterial;
        if (engine::SpriteRenderer* sr = SpriteOf(hand); sr && !originalSprite.empty())
            sr->sprite = engine::SpriteLibrary::Of(engine()).Get(originalSprite);
        remembered_ = false;
        isTarget = false;
    }
    LevelManager::ShowTutorial(false);
}

void TargetController::Update() {
    engine::SceneObject* hand = handCollider.get();
    if (hand && !Dragging(hand) && isTarget) {
        if (transform()->parent() != hand->transform()) transform()->SetParent(hand->transform(), true);
        transform()->setPosition(hand->transform()->position());
    }
    if (isTarget) gameObject()->setLayer(engine::Layers::NameToLayer(HandController::kLayer));
}

void TargetController::OnDestroy() {
    // The flag is static and outlives this component, so without the reset the next target would
    // start out as held.
    isTarget = false;
}

}  // namespace DrawStickMan::SamoLD
