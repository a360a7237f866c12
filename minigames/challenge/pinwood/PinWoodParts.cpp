/*
 * Lays out the post for a target and settles what a pin does on its way in. A driven pin tweens to
 * the post, joins it and then reports through ActMoveDone. If it touches a cat, OnCollisionEnter2D
 * decides between death, reported through ActHitCat, and a hop. The pin's tag links the two sides:
 * a cat clears it on the first touch.
 */
#include "minigames/challenge/pinwood/PinWoodParts.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/pinwood/LevelPinWoodController.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"

namespace Challenge::PinWood {

int Wood::SegmentCount(int target) {
    return static_cast<int>(std::nearbyint(static_cast<float>(target - 4) * 1.5f / 1.96f));
}

// Pins enter at world -5 and the post starts at -0.12, so the first pin sits at local -4.88 and
// the last one 1.5 x (target - 1) higher: target 16 gives 22.5 - 4.88 = 17.62.
float Wood::MarkerHeight(int target) {
    return static_cast<float>(target - 1) * 1.5f - 5.0f + 0.12f;
}

void Wood::Build(int target) {
    int n = SegmentCount(target);
    // i starts at 1 because the base already reaches 1.96: target 16 gives n = 9 and eight
    // segments, at 1.96 to 15.68.
    for (int i = 1; i < n && objCot; ++i) {
        engine::SceneObject* segment = objCot(gameObject());
        segment->transform()->setLocalPosition({0, static_cast<float>(i) * 1.96f, 0});
    }
    if (pointDich) pointDich->transform()->setLocalPosition({0, MarkerHeight(target), 0});
}

void Pin::Drive() {
    if (driven) return;
    driven = true;
    engine::Ref<Pin> self = this;
    engine::Tweens::DOMoveX(transform(), kDriveX, kDriveSeconds).OnComplete([self] {
        if (!self) return;
        // Joined before the callback, the pin moves along if ActMoveDone shifts the post.
        if (self->parent) self->transform()->SetParent(self->parent->transform(), true);
        if (self->ActMoveDone) self->ActMoveDone();
    });
}

bool Cat::IsHit(float catY, float pinY) {
    // d is signed and has no lower bound: 0.5 and -0.5 pass, 0 and 0.8 do not.
    float d = catY - pinY;
    return d != 0.0f && d <= kHitReach;
}

void Cat::StartPlay() {
    if (rigi && !isDead) rigi->setBodyType(engine::RigidbodyType2D::Dynamic);
}

void Cat::ApplySprite(int index) {
    numSkinNow = index;
    const std::vector<std::string>& list = isDead ? deadSprites : liveSprites;
    if (spriteRenderer && index >= 0 && index < static_cast<int>(list.size()))
        spriteRenderer->sprite = engine::SpriteLibrary::Load(list[static_cast<size_t>(index)]);
}

void Cat::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (isDead || !collision.collider) return;
    engine::SceneObject* other = collision.collider->gameObject();
    if (other->CompareTag("Player")) {
        // A pin counts once.
        other->setTag("Untagged");
        // The tag is already spent, even if this test fails, so a later touch of the same pin can
        // only cause a hop.
        if (IsHit(transform()->position().y, other->transform()->position().y)) {
            Die();
            if (ActHitCat) ActHitCat();
            return;
        }
    }
    if (rigi && rigi->bodyType() == engine::RigidbodyType2D::Dynamic)
        rigi->AddForce({0, static_cast<float>(engine().random().Range(1, 15))}, engine::ForceMode2D::Impulse);
    if (LevelPinWoodController* c = LevelPinWoodController::Ins)
        if (c->game) c->game->Vibrate(40);
}

void Cat::Die() {
    // Set first, so that the ApplySprite call below picks from deadSprites.
    isDead = true;
    if (parentDie) transform()->SetParent(parentDie->transform(), true);
    if (boxCollider) boxCollider->setEnabled(false);
    if (rigi) {
        rigi->setBodyType(engine::RigidbodyType2D::Kinematic);
        rigi->setVelocity({0, 0});
    }
    if (spriteRenderer) engine::Tweens::DOColor(spriteRenderer.get(), {1, 0, 0, 1}, 0.2f);
    ApplySprite(numSkinNow);
}

}  // namespace Challenge::PinWood
