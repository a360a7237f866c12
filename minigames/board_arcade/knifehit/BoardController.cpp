/*
 * Runs one board from setup to removal. Start takes the skin and the stage data from the game
 * manager and fills the slots; Update then turns the board. Each knife that hits is fixed to the
 * board and added to the manager's attachedKnives list, which also holds the pre-placed knives and
 * decides the win. A win is only flagged here; the manager sees the flag in its own Update and
 * calls ClearBoard, which throws the knives off and destroys the board.
 */
#include "minigames/board_arcade/knifehit/BoardController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "minigames/board_arcade/knifehit/KnifeController.h"
#include "minigames/board_arcade/knifehit/ObserverManager.h"

namespace KnifeHit::SamoLD {

namespace {

constexpr float kKnifeLife = 2.0f;
// How deep a knife's tip goes into the board.
constexpr float kStickDepth = 0.25f;

// A slot past the end of the stage's list reads as empty, so the list may be shorter than the
// board's slots.
bool SlotSet(const std::vector<bool>& slots, size_t i) {
    return i < slots.size() && slots[i];
}

}  // namespace

void BoardController::Start() {
    if (!circleCollider2D) circleCollider2D = GetComponent<engine::CircleCollider2D>();
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (GameManager* gm = GameManager::instance.get()) {
        // This call also stores the skin's contact sound, break sound and hit effect in the
        // manager, which later hits and ClearBoard use.
        std::string sprite = gm->SetSkinBoard();
        if (spriteRenderer && !sprite.empty())
            spriteRenderer->sprite = engine::SpriteLibrary::Of(engine()).Get(sprite);
    }
    Initialization();
}

void BoardController::Update() {
    HandleSpin(engine().time().deltaTime);
}

void BoardController::OnDestroy() {
    // The shake's closures hold a bare transform pointer, so the sequence must not outlive the
    // board.
    blinkSequence.Kill();
}

void BoardController::Initialization() {
    if (circleCollider2D) circleCollider2D->setEnabled(true);
    GameManager* gm = GameManager::instance.get();
    // The stage data is copied, so this board keeps its own stage when the manager moves on to the
    // next.
    if (gm) currentLevelData = gm->CurrentLevel();
    const LevelData& level = currentLevelData;
    spinDirection = level.rotateClockwise ? -1 : 1;
    currentSpinSpeed = targetSpinSpeed = level.initialSpinSpeed * static_cast<float>(spinDirection);
    if (level.isSpinChanging) {
        isChangingSpin = false;
        spinChangeStartDelayTimer = level.spinChangeStartDelay;
    }
    SpawnKnifeAndApple();
    // Both counts are the same because no knife of this stage has been used yet.
    ObserverManager::OnStartActiveUI(level.victoryKnifeCount, level.victoryKnifeCount);
}

// Alternates between a waiting phase and a change phase, each with its own timer, and moves the
// current speed towards the target in small steps. With isSpinChanging, each phase end reverses
// the target; otherwise the target drops to 0 for the change phase and then returns to the stage's
// speed.
void BoardController::HandleSpin(float deltaTime) {
    const LevelData& level = currentLevelData;
    // Both times must be above zero for the speed to vary; otherwise the board keeps its initial
    // speed.
    if (level.spinChangeStartDelay > 0.0f && level.spinChangeDuration > 0.0f) {
        if (!isChangingSpin) {
            spinChangeStartDelayTimer -= deltaTime;
            if (spinChangeStartDelayTimer <= 0.0f) {
                isChangingSpin = true;
                spinChangeDurationTimer = level.spinChangeDuration;
                if (level.isSpinChanging) {
                    spinDirection = -spinDirection;
                    targetSpinSpeed = level.initialSpinSpeed * static_cast<float>(spinDirection);
                } else {
                    targetSpinSpeed = 0.0f;
                }
            }
        } else {
            spinChangeDurationTimer -= deltaTime;
            if (spinChangeDurationTimer <= 0.0f) {
                isChangingSpin = false;
                spinChangeStartDelayTimer = level.spinChangeStartDelay;
                if (level.isSpinChanging) {
                    spinDirection = -spinDirection;
                    targetSpinSpeed = level.initialSpinSpeed * static_cast<float>(spinDirection);
                } else {
                    targetSpinSpeed = level.initialSpinSpeed * (level.rotateClockwise ? -1.0f : 1.0f);
                }
            }
        }
    }
    if (std::fabs(currentSpinSpeed - targetSpinSpeed) > 0.01f) {
        // With an initial speed of 100 and a duration of 2 s the speed changes by 50 per second,
        // so slowing from 100 to 0 takes the full 2 s. The initial speed must not be negative: the
        // direction is kept in spinDirection, and a negative step would lead away from the target.
        float step = deltaTime * level.initialSpinSpeed / std::max(level.spinChangeDuration, 0.01f);
        float diff = targetSpinSpeed - currentSpinSpeed;
        // A remainder smaller than one step lands exactly on the target, which prevents
        // overshooting back and forth.
        currentSpinSpeed =
            std::fabs(diff) <= step ? targetSpinSpeed : currentSpinSpeed + (diff > 0 ? step : -step);
    }
    transform()->Rotate({0.0f, 0.0f, currentSpinSpeed * deltaTime});
}

// Switches the slots on or off for the stage and enters the pre-placed knives in the manager's
// list. That list is not emptied here, so the previous board's knives must already be gone from
// it, as EjectAllKnives ensures.
void BoardController::SpawnKnifeAndApple() {
    GameManager* gm = GameManager::instance.get();
    const LevelData& level = currentLevelData;
    knifeBoardCount = 0;
    for (size_t i = 0; i < knifeBoards.size(); ++i) {
        engine::SceneObject* knife = knifeBoards[i].get();
        if (!knife) continue;
        bool on = SlotSet(level.preAttachedKnifeSlots, i);
        knife->SetActive(on);
        if (!on) continue;
        // A knife's body turns dynamic whenever it is switched off; one in a slot is stuck.
        if (auto* body = knife->GetComponent<engine::Rigidbody2D>())
            body->setBodyType(engine::RigidbodyType2D::Static);
        // Listed knives count as attached from the start; knifeBoardCount takes them out again in
        // the win check.
        if (gm) gm->attachedKnives.emplace_back(knife);
        ++knifeBoardCount;
    }
    // A knife has priority over an apple in the slot with the same index.
    for (size_t i = 0; i < apple.size(); ++i)
        if (engine::SceneObject* a = apple[i].get())
            a->SetActive(SlotSet(level.appleSlots, i) && !SlotSet(level.preAttachedKnifeSlots, i));
}

void BoardController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::SceneObject* knife = collision.gameObject;
    // Ejected knives have lost their tag, so they no longer count as hits.
    if (!knife || !knife->CompareTag(KnifeController::kTag)) return;
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    gm->PlaySound(gm->boardContactSoundEffect);
    // Without a contact point the knife's own position serves for the effect.
    engine::Vector2 point = collision.contactCount() > 0 ? collision.GetContact(0).point
                                                         : engine::Vector2{knife->transform()->position().x,
                                                                           knife->transform()->position().y};
    gm->PlayEffect(gm->particleType, {point.x, point.y - 2.0f, 0.0f});
    auto* body = knife->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    // Motion is cleared before the body turns static, so the knife rests where it struck.
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    body->setBodyType(engine::RigidbodyType2D::Static);
    // The knife is pushed in along its own up direction, then parented so that it turns with the
    // board.
    knife->transform()->setPosition(knife->transform()->position() + knife->transform()->up() * kStickDepth);
    knife->transform()->SetParent(transform(), true);
    // A knife already on the list gives no second score, blink or shake when it touches again.
    if (!gm->IsAttached(knife)) {
        gm->attachedKnives.emplace_back(knife);
        StartBlinkAndShake();
        ++gm->scoreKnife;
        gm->UpdateHighScore();
        ObserverManager::OnStartUpdateUI();
        ObserverManager::OnStartShakeCamera();
    }
    // With 3 pre-placed knives and 7 needed, the stage is won when the list reaches 10. Setting a
    // flag leaves the board intact until the manager's next Update, rather than destroying it
    // inside the collision callback.
    if (static_cast<int>(gm->attachedKnives.size()) - knifeBoardCount >= currentLevelData.victoryKnifeCount)
        gm->isWin = true;
}

// Shakes the board and fades its sprite to white for 0.1 s, then puts back the position and colour
// read at the start.
void BoardController::StartBlinkAndShake() {
    engine::Transform* t = transform();
    engine::Vector3 rest = t->localPosition();
    engine::Color color = spriteRenderer ? spriteRenderer->color : engine::Color::white();
    blinkSequence.Kill();
    blinkSequence = engine::Tween::Sequence();
    blinkSequence.Append(engine::Tween::Shake([t] { return t->localPosition(); },
                                              [t](engine::Vector3 v) { t->setLocalPosition(v); }, 0.1f,
                                              engine::Vector3{0.0f, 0.15f, 0.0f}, 10, 15.0f, true));
    if (spriteRenderer)
        blinkSequence.Join(engine::Tweens::DOColor(spriteRenderer.get(), engine::Color::white(), 0.1f));
    // The closing callback checks a Ref, so it does nothing if the board is already gone.
    engine::Ref<BoardController> self(this);
    blinkSequence.AppendCallback([self, rest, color] {
        if (BoardController* b = self.get()) {
            b->transform()->setLocalPosition(rest);
            if (b->spriteRenderer) b->spriteRenderer->color = color;
        }
    });
}

// Turns every attached knife into a loose falling body. The list is emptied at the end, so the
// next board starts counting from zero.
void BoardController::EjectAllKnives() {
    ObserverManager::OnStartShakeCamera();
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    engine::Random& random = engine().random();
    for (auto& ref : gm->attachedKnives) {
        engine::SceneObject* knife = ref.get();
        if (!knife) continue;
        // ClearBoard destroys the board right after this, and knives still parented to it would go
        // too.
        knife->transform()->SetParent(gm->transform(), true);
        // Without tag and collider, a flying knife can neither slice an apple nor register as a
        // hit on a board.
        knife->setTag("");
        if (auto* collider = knife->GetComponent<engine::Collider2D>()) collider->setEnabled(false);
        auto* body = knife->GetComponent<engine::Rigidbody2D>();
        if (!body) body = knife->AddComponent<engine::Rigidbody2D>();
        body->setBodyType(engine::RigidbodyType2D::Dynamic);
        body->setVelocity({0, 0});
        body->setGravityScale(8.0f);
        // The push is random within 1000 either way sideways and 2500 up or down.
        body->AddForce({random.Range(-2.0f, 2.0f) * 500.0f, random.Range(-5.0f, 5.0f) * 500.0f});
        body->AddTorque(random.Range(-500.0f, 500.0f));
        engine().Destroy(knife, kKnifeLife);
    }
    gm->attachedKnives.clear();
}

void BoardController::ClearBoard(bool isBreak) {
    isBreakInstance = isBreak;
    GameManager* gm = GameManager::instance.get();
    if (isBreak && gm) gm->PlaySound(gm->boardBreakSoundEffect);
    // The knives must leave before the board object is destroyed.
    EjectAllKnives();
    if (circleCollider2D) circleCollider2D->setEnabled(false);
    blinkSequence.Kill();
    engine::Tween::KillTarget(gameObject());
    // A broken board takes the place of a cleared one.
    if (isBreakInstance && boardBreak && gm) boardBreak(gm->SetBreakBoard(), transform());
    // The manager's reference is dropped only if it still names this board, so a newer board is
    // not forgotten.
    if (gm && gm->boardInstance.get() == this) gm->boardInstance.reset();
    engine().Destroy(gameObject());
}

}  // namespace KnifeHit::SamoLD
