/*
 * Drives one piece from aiming to merging or ending the game. A piece moves from Ready, where
 * UpdateReady follows the pointer, to Dropping in Release, and to Collision on contact; only then
 * can the top zone count it towards a loss. Merging goes through CheckImmediateCollision or
 * OnCollisionEnter2D, and isMerge on both partners keeps a pair from merging twice. FruitsManager
 * holds the shared flags for game over, revive and selection, which Update polls before any normal
 * play.
 */
#include "minigames/brainrot_voice/merge/FruitCircle.h"

#include <algorithm>
#include <cmath>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"

namespace Minigame::MergeBrainrot {

namespace {

FruitsManager* Manager() {
    return FruitsManager::Ins.get();
}

// Despite the positive name of the manager's call, a false result from it means the pointer is
// blocked. Without a game manager nothing blocks.
bool PointerOverUi() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm && !gm->CheckNoTouchUI();
}

FruitCircle* PieceOf(engine::Collider2D* collider) {
    if (!collider || !collider->gameObject()) return nullptr;
    return collider->gameObject()->GetComponent<FruitCircle>();
}

}  // namespace

void FruitCircle::Awake() {
    // These names must match the strings given to Invoke and CancelInvoke, since the delayed calls
    // are looked up by name.
    RegisterInvokable("TurnOffEmoji", [this] { TurnOffEmoji(); });
    RegisterInvokable("StopSelect", [this] { StopSelect(); });
}

void FruitCircle::Start() {
    timeTurnOnEmoji = engine().random().Range(4.0f, 10.0f);
}

float FruitCircle::HalfExtent() const {
    if (!spriteFruit || !spriteFruit->sprite) return 0.0f;
    engine::Vector2 size = spriteFruit->sprite->worldSize();
    // A face of 2.0 by 1.6 units at scale 0.5 gives 2.0 x 0.5 x 0.5 = 0.5, and GetRadius then
    // returns 0.65. Without a sprite both are 0.
    return std::max(size.x, size.y) * 0.5f * std::abs(transform()->localScale().x);
}

float FruitCircle::GetRadius() const {
    return HalfExtent() * 1.3f;
}

void FruitCircle::SetFace(int index) {
    if (!spriteFruit || spriteFruits.empty()) return;
    // Out-of-range indices are clamped: -1 shows face 0, and 2 shows face 1 when there are two
    // faces. The negative clamp must come before the cast to the unsigned size type.
    size_t at = std::min(static_cast<size_t>(std::max(index, 0)), spriteFruits.size() - 1);
    spriteFruit->sprite = engine::SpriteLibrary::Of(engine()).Get(spriteFruits[at]);
}

// Limited by a cooldown: Update sets isCanEmoji again once 1.95 s have run out. The face lasts at
// most 1 s, so it is back to normal before the next one can start.
void FruitCircle::TurnOnEmoji() {
    if (!isCanEmoji || isDelete) return;
    isCanEmoji = false;
    timeAllowEmoji = 1.95f;
    SetFace(1);
    Invoke("TurnOffEmoji", engine().random().Range(0.1f, 1.0f));
}

void FruitCircle::TurnOffEmoji() {
    // A delayed call may arrive after the piece was chosen or frozen; returning here keeps its
    // special face.
    if (isDelete || frozen_) return;
    SetFace(0);
}

void FruitCircle::TurnOnEmoDead(bool brainrotTheme) {
    // Cancelling the pending return to face 0 keeps the dead face on until the piece goes.
    CancelInvoke("TurnOffEmoji");
    if (brainrotTheme || spriteFruits.size() < 3)
        SetFace(1);
    else
        SetFace(2);
}

void FruitCircle::StopSelect() {
    stopSelectQueued_ = false;
    isStopSelect = false;
    if (pointFruit) pointFruit->SetActive(true);
    if (objLine) objLine->SetActive(false);
    if (FruitsManager* gm = Manager()) gm->RestoreAfterSelection();
}

void FruitCircle::SetSolid(bool solid) {
    if (circleCol) circleCol->setIsTrigger(!solid);
}

// The state must become Dropping before the overlap test, because that test may already move it on
// to Collision, which a later assignment would overwrite.
void FruitCircle::Release(float gravityScale) {
    if (objLine) objLine->SetActive(false);
    if (rgBody) rgBody->setGravityScale(gravityScale);
    fruitState = FruitState::Dropping;
    SetSolid(true);
    CheckImmediateCollision();
}

// Looks for neighbours within GetRadius, which is wider than the face itself. The first free piece
// of equal type merges at once; other pieces touched only settle this one into Collision. Type
// Eleven is the last and does not merge.
void FruitCircle::CheckImmediateCollision() {
    FruitsManager* gm = Manager();
    if (!gm || !circleCol) return;
    engine::Vector3 p = transform()->position();
    auto hits = engine::Physics2D::Get().OverlapCircleAll({p.x, p.y}, GetRadius());
    bool touching = false;
    for (engine::Collider2D* hit : hits) {
        if (hit == circleCol.get()) continue;
        if (!hit->gameObject() || !hit->gameObject()->CompareTag(kTag)) continue;
        FruitCircle* other = PieceOf(hit);
        if (!other || other->isMerge || other == this) continue;
        if (fruitType != FruitType::Eleven && other->fruitType == fruitType && !isMerge) {
            isMerge = true;
            other->isMerge = true;
            gm->CombineFruit(p, other->transform()->position(), TypeIndex());
            engine().Destroy(other->gameObject());
            engine().Destroy(gameObject());
            fruitState = FruitState::Collision;
            return;
        }
        touching = true;
    }
    if (touching) fruitState = FruitState::Collision;
}

void FruitCircle::OnCollisionEnter2D(const engine::Collision2D& collision) {
    FruitsManager* gm = Manager();
    // Both partners of a contact can receive this callback. The first one marks both with isMerge,
    // so the second returns here and CombineFruit runs once per pair.
    if (!gm || isMerge || fruitState == FruitState::Ready) return;
    engine::SceneObject* other = collision.collider ? collision.collider->gameObject() : nullptr;
    if (!other) return;
    bool isFruit = other->CompareTag(kTag);
    if (isFruit) {
        FruitCircle* piece = other->GetComponent<FruitCircle>();
        if (!piece) return;
        if (fruitType == FruitType::Eleven || piece->fruitType != fruitType || piece->isMerge ||
            piece->fruitState == FruitState::Ready) {
            TurnOnEmoji();
        } else {
            gm->MarkPlayed();
            isMerge = true;
            piece->isMerge = true;
            // Positions are taken before the pieces are destroyed, as CombineFruit needs both of
            // them afterwards.
            engine::Vector3 own = transform()->position();
            engine::Vector3 theirs = piece->transform()->position();
            engine().Destroy(piece->gameObject());
            engine().Destroy(gameObject());
            gm->CombineFruit(own, theirs, TypeIndex());
            return;
        }
    }
    if (isFruit || other->CompareTag(kWallTag)) {
        TurnOnEmoji();
        // Only a piece that is still falling changes the game state here; later bumps between
        // settled pieces leave it alone.
        if (fruitState == FruitState::Dropping) gm->gameState = GameStateFruit::LOBBY;
        fruitState = FruitState::Collision;
    }
}

void FruitCircle::OnTriggerStay2D(engine::Collider2D* other) {
    if (fruitState == FruitState::Ready || !other || !other->gameObject()) return;
    if (!other->gameObject()->CompareTag(kFinishTag)) return;
    // The flag is set for falling pieces too, but the warning and the countdown wait for
    // Collision, so a piece merely dropping through the zone does not end the game.
    isTouchFinish = true;
    FruitsManager* gm = Manager();
    if (gm && fruitState == FruitState::Collision && !gm->isPlayFade) gm->PlayWarning();
}

void FruitCircle::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !other->gameObject() || !other->gameObject()->CompareTag(kFinishTag)) return;
    isTouchFinish = false;
}

// Order matters here: revive clearing, game-over freeze, emoji timers, selection, then aiming and
// the loss countdown. Each early return suspends what follows; during a selection, for example,
// the countdown keeps its value instead of running on.
void FruitCircle::Update() {
    FruitsManager* gm = Manager();
    if (!gm || isMerge) return;
    float dt = engine().time().deltaTime;
    if (gm->isCheckContinue) {
        // A revive removes released pieces at or above the clear height, while lower ones get a
        // full 2 s again. The waiting piece is spared because it hangs at the drop point.
        if (fruitState != FruitState::Ready && transform()->position().y >= gm->reviveClearY) {
            gm->RemovePiece(this, FruitsManager::kBoosterFxScale * HalfExtent());
            return;
        }
        timeCheckLose = 2.0f;
    }
    if (gm->isDoneGame) {
        // Frozen once for the game over.
        if (!frozen_) {
            frozen_ = true;
            isNotKinematic = true;
            if (circleCol) circleCol->setEnabled(false);
            if (rgBody) rgBody->setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
            CancelInvoke("TurnOffEmoji");
            SetFace(1);
        }
        return;
    }
    // Reached only when the game is running again after a freeze, so the collider, movement and
    // normal face are given back once.
    if (frozen_) {
        frozen_ = false;
        isNotKinematic = false;
        if (circleCol) circleCol->setEnabled(true);
        if (rgBody) rgBody->setConstraints(engine::RigidbodyConstraints2D::None);
        SetFace(0);
    }
    timeAllowEmoji -= dt;
    if (timeAllowEmoji <= 0.0f) isCanEmoji = true;
    timeTurnOnEmoji -= dt;
    if (timeTurnOnEmoji <= 0.0f) {
        timeTurnOnEmoji = engine().random().Range(4.0f, 10.0f);
        TurnOnEmoji();
    }

    if (gm->isStopSelectFruits || isStopSelect) {
        UpdateSelection();
        return;
    }
    if (fruitState == FruitState::Ready) UpdateReady();
    if (!(fruitState == FruitState::Ready && !isCanMove)) UpdateScale();

    if (fruitState == FruitState::Collision) {
        // A hidden top zone (during a shake or a revive) ends nothing.
        bool zoneOn = gm->objTopCheck && gm->objTopCheck->activeInHierarchy();
        if (isTouchFinish && zoneOn) {
            // The piece must stay in the zone for 2 s without a break; leaving it, or the zone
            // being hidden, restarts the count.
            timeCheckLose -= dt;
            if (timeCheckLose < 0.0f) gm->ShowEndGame();
        } else {
            timeCheckLose = 2.0f;
        }
    }
}

void FruitCircle::UpdateScale() {
    engine::Transform* t = transform();
    engine::Vector3 s = t->localScale();
    if (s.x < 1.0f) {
        // The step is per update, not per second, so growth follows the frame rate.
        float grown = std::min(1.0f, s.x + 0.05f);
        t->setLocalScale({grown, grown, grown});
    } else {
        t->setLocalScale({offset, offset, offset});
    }
}

void FruitCircle::UpdateReady() {
    FruitsManager* gm = Manager();
    engine::Input& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0)) {
        sawPress_ = true;
        // Where the press began decides the whole gesture: one started over the UI neither moves
        // nor drops the piece, even if the pointer leaves the UI before release.
        isCanMove = !PointerOverUi();
        if (gm->isStartTut && isCanMove) {
            if (gm->objTutHand) gm->objTutHand->SetActive(false);
            gm->isStartTut = false;
            // Storing the key at the first valid press records that the tutorial was done.
            engine().prefs().SetInt(gm->TutKey(), 1);
        }
    }
    // Only a press this piece saw moves or releases it (a piece rebuilt or spawned under a held pointer
    // waits for the next press).
    if (!sawPress_) return;
    if (input.GetMouseButton(0) && isCanMove) {
        if (objLine) objLine->SetActive(true);
        if (engine::Camera* cam = engine::Camera::main(engine())) {
            engine::Vector3 world = cam->ScreenToWorldPoint(input.mousePosition());
            float limit = limit_x * gm->numScreen;
            engine::Vector3 p = transform()->position();
            // With limit_x 3.8 and numScreen 1, a pointer at world x 5 puts the piece at 3.8.
            // Height and depth are kept.
            p.x = std::clamp(world.x, -limit, limit);
            transform()->setPosition(p);
        }
    }
    if (input.GetMouseButtonUp(0) && isCanMove) {
        // The piece follows the pointer up to its release point.
        if (engine::Camera* cam = engine::Camera::main(engine())) {
            engine::Vector3 world = cam->ScreenToWorldPoint(input.mousePosition());
            float limit = limit_x * gm->numScreen;
            engine::Vector3 p = transform()->position();
            p.x = std::clamp(world.x, -limit, limit);
            transform()->setPosition(p);
        }
        sawPress_ = false;
        Release(gm->gravityScale);
        gm->OnReleased(this);
    }
}

// Runs in two phases. While the manager's flag is up, pieces mark themselves and a settled one
// waits for a tap; once it is down, the marks are taken off.
void FruitCircle::UpdateSelection() {
    FruitsManager* gm = Manager();
    bool ready = fruitState == FruitState::Ready;
    if (gm->isStopSelectFruits) {
        if (!isStopSelect) {
            // The last type cannot grow further, so an upsize neither marks it nor lets it be
            // picked.
            if (gm->isUpSize && fruitType == FruitType::Eleven) return;
            isStopSelect = true;
            if (ready) {
                if (pointFruit) pointFruit->SetActive(false);
                if (objLine) objLine->SetActive(false);
            } else if (objSelect) {
                objSelect->SetActive(true);
            }
        }
        engine::Input& input = engine::Input::Of(engine());
        if (ready || !input.GetMouseButtonDown(0) || PointerOverUi()) return;
        engine::Camera* cam = engine::Camera::main(engine());
        if (!cam) return;
        engine::Vector3 world = cam->ScreenToWorldPoint(input.mousePosition());
        engine::Collider2D* hit = engine::Physics2D::Get().OverlapPoint({world.x, world.y});
        // All marked pieces see the same tap, so each compares the collider found with its own and
        // only the one hit goes on.
        if (!hit || hit != circleCol.get()) return;
        // Lowering the shared flag ends the choice for the other pieces, which enter the closing
        // phase on their next update.
        gm->isStopSelectFruits = false;
        if (gm->isUpSize)
            gm->UpSizeSelectMode(this);
        else
            gm->DeleteSelectMode(this);
        isDelete = true;
        return;
    }
    // The selection has ended.
    if (!ready) {
        if (objSelect) objSelect->SetActive(false);
        // Settled pieces lose their mark at once, but the waiting piece stays hidden until the
        // knife is done and a further 0.1 s has passed. The queued flag keeps later updates from
        // scheduling StopSelect again.
        isStopSelect = false;
    } else if (!stopSelectQueued_ && !gm->IsKnifeBusy()) {
        stopSelectQueued_ = true;
        Invoke("StopSelect", 0.1f);
    }
}

}  // namespace Minigame::MergeBrainrot
