/*
 * Carries one belt object from whole to broken. Setup picks the catalogue entry and fits the
 * collider, OnUpdateMove shifts the object along the belt, and a trigger contact with the press
 * head leads to Break. The _isBroken flag makes the break and its count happen once per Setup, and
 * dataInfor and spriteRenderer must be set before Setup for the picture to change.
 */
#include "minigames/challenge/press/ItemBroken.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/press/HydraData.h"
#include "minigames/challenge/press/HydralicMove.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"

namespace Challenge::Hydra {

void ItemBroken::Setup(int itemId) {
    id = itemId;
    _isBroken = false;
    const InfoItem* info = dataInfor ? dataInfor->Item(itemId) : nullptr;
    // An id without an entry is still kept in the field, so Break looks it up again and falls back
    // to entry 0 too; whole and broken pictures then match. Without a catalogue the sprite stays
    // as it was.
    if (!info && dataInfor) {
        engine::Log::Error("Press: no catalogue entry " + std::to_string(itemId) + ", showing item 0");
        info = dataInfor->Item(0);
    }
    if (spriteRenderer && info) {
        spriteRenderer->sprite = engine::SpriteLibrary::Load(info->SprNormal);
        spriteRenderer->transform()->setLocalPosition({0, 1, 0});
    }
    // Comes last because the collider copies the size of the sprite chosen above.
    ResetCollider();
}

void ItemBroken::Break() {
    const InfoItem* info = dataInfor ? dataInfor->Item(id) : nullptr;
    if (!info && dataInfor) info = dataInfor->Item(0);
    if (spriteRenderer && info) {
        // The sprite is swapped first, so size() below measures the broken picture: a height of
        // 0.6 gives a local y of 0.3.
        spriteRenderer->sprite = engine::SpriteLibrary::Load(info->SprBreak);
        // The flattened object lies on the belt.
        spriteRenderer->transform()->setLocalPosition({0, spriteRenderer->size().y * 0.5f, 0});
    }
    if (ActionBroke) ActionBroke();
}

void ItemBroken::OnUpdateMove(float speed) {
    engine::Vector3 p = transform()->position();
    // A positive speed moves left in world space: speed 2 over a 0.02 s frame takes 0.04 off x.
    p.x -= speed * engine().time().deltaTime;
    transform()->setPosition(p);
}

void ItemBroken::ResetCollider() {
    if (!box || !spriteRenderer) return;
    box->setSize(spriteRenderer->size());
    box->setOffset({0, 1});
}

void ItemBroken::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->gameObject()->CompareTag(kIgnoredTag)) return;
    if (!other->gameObject()->CompareTag(HydralicMove::kTag)) return;
    if (!_isBroken) {
        // Set before the callbacks run, so a further contact finds the object already broken.
        // CountPlayed below still runs for each contact with the press head.
        _isBroken = true;
        Break();
        if (onCount) onCount();
    }
    ChallengeGame::CountPlayed();
}

}  // namespace Challenge::Hydra
