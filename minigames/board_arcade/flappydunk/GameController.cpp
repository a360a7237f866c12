/*
 * Lays out the course ahead of the camera and keeps the score, the combo popup and the ball's
 * freeze. Start fills the pools, records the origins and places two pieces; UpdatePosSpawn then
 * adds pieces one at a time from the last one's x. SpawnObject turns distance into a milestone,
 * the milestone into a difficulty row and a random draw into a piece index. Pieces, hearts and
 * effects are parented to this object, which is how ClearData finds them to return to the pool.
 */
#include "minigames/board_arcade/flappydunk/GameController.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/flappydunk/BallController.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"
#include "minigames/board_arcade/flappydunk/ObserverManager.h"
#include "minigames/board_arcade/flappydunk/RingDestroy.h"
#include "minigames/board_arcade/flappydunk/SpriteController.h"

namespace FlappyDunk::SamoLD {

MilestoneRow GameController::MilestoneSettings(int milestone) {
    static const MilestoneRow kRows[] = {
        {-3, 3, 0, 0.0f},  {-5, 5, 15, 0.1f},  {-5, 5, 45, 0.15f}, {-5, 5, 45, 0.2f},  {-5, 5, 45, 0.25f},
        {-5, 5, 45, 0.3f}, {-5, 5, 60, 0.35f}, {-5, 5, 60, 0.4f},  {-5, 5, 90, 0.45f}, {-5, 5, 90, 0.5f},
    };
    // From milestone 10, 2000 units on, and for a negative milestone, the defaults of MilestoneRow
    // apply: chance 0.8 and tilt up to 90.
    if (milestone < 0 || milestone >= static_cast<int>(std::size(kRows))) return MilestoneRow{};
    return kRows[milestone];
}

// Splits the part of the draw below c into shares: 35% each for 2 and 3, 10% each for 4 and 5, 5%
// for 8 and 5% for 6 or 7. With c = 0.1, v = 0.05 passes 0.035, falls under 0.07 and gives 3,
// while v = 0.5 gives 0. Index 1 is never returned, as SpawnObject keeps it for milestone openers.
int GameController::ChoosePiece(float v, float c, bool isShield) {
    if (v >= c) return 0;
    if (v < 0.35f * c) return 2;
    if (v < 0.70f * c) return 3;
    if (v < 0.80f * c) return 4;
    if (v < 0.90f * c) return 5;
    if (v < 0.95f * c) return 8;
    return isShield ? 7 : 6;
}

void GameController::Awake() {
    instance = this;
}

void GameController::Start() {
    blockInput = true;
    BallController* ball = ballController.get();
    if (ball) ballRB = ball->gameObject()->GetComponent<engine::Rigidbody2D>();
    // SpawnObject measures distance from originPosCamera and ClearData restores both origins, so
    // they are recorded before the first spawn.
    if (ball) originPosBall = ball->transform()->position();
    if (mainCamera) originPosCamera = mainCamera->transform()->position();
    if (objectPool) {
        for (const auto& piece : objectPrefabs)
            objectPool->InitializePool(piece.objectPrefab, piece.poolRingSize);
        objectPool->InitializePool(itemPrefab, poolItemSize);
        for (const auto& effect : ringDestroys) objectPool->InitializePool(effect, poolItemSize);
    }
    // ChoosePiece can return 8, so nine templates are needed; with fewer, SpawnObject places
    // nothing.
    if (static_cast<int>(objectPrefabs.size()) < kPieceCount)
        engine::Log::Error("FlappyDunk: the course needs nine piece templates.");
    isStartGame = true;
    SpawnInitialObjects();
    UpdateTextScore();
}

void GameController::Update() {
    UpdateRingSpawned();
}

void GameController::OnDestroy() {
    comboSequence_.Kill();
    if (instance.get() == this) instance.reset();
}

void GameController::SpawnInitialObjects() {
    float x0 = (mainCamera ? mainCamera->transform()->position().x : 0.0f) + kSpawnAhead;
    SpawnObject(x0);
    SpawnObject(x0 + spawnOffsetX);
}

// Adds at most one piece a call. With the default spacing of 10 and the camera starting at 0, the
// first pieces stand at 3 and 13; once the camera passes 0, 13 is below its x + 13 and the next
// goes to 23.
void GameController::UpdatePosSpawn() {
    engine::SceneObject* last = lastSpawnedObject.get();
    if (!last || !mainCamera) return;
    float lastX = last->transform()->position().x;
    if (lastX < mainCamera->transform()->position().x + kSpawnAhead + spawnOffsetX)
        SpawnObject(lastX + spawnOffsetX);
}

// Also stores the level in milestoneLevel, which SpawnObject reads right after the call. A
// relativeX of 410 gives floor(2.05) = 2, so heights from -5 to 5, tilt up to 45 and chance 0.15.
void GameController::GetSpawnSettings(float relativeX, float& minY, float& maxY, float& maxRotation,
                                      float& chancePrefab) {
    milestoneLevel = static_cast<int>(std::floor(relativeX / kMilestoneLength));
    MilestoneRow row = MilestoneSettings(milestoneLevel);
    minY = row.minY;
    maxY = row.maxY;
    maxRotation = row.maxRotation;
    chancePrefab = row.chancePrefab;
}

void GameController::SpawnObject(float xPosition) {
    if (!objectPool || static_cast<int>(objectPrefabs.size()) < kPieceCount) return;
    engine::Random& random = engine().random();
    // Zero for the first piece, since it stands kSpawnAhead past the camera's starting x.
    float relX = xPosition - originPosCamera.x - kSpawnAhead;
    float minY = 0, maxY = 0, maxRotation = 0, chance = 0;
    GetSpawnSettings(relX, minY, maxY, maxRotation, chance);
    int m = milestoneLevel;
    float height = random.Range(minY, maxY);
    // The value cycles from 0 to 3 with the milestones, so it comes back to 0 every 800 units.
    ObserverManager::OnStartChangeTimeOfDay(m % 4);

    engine::SceneObject* piece = nullptr;
    // spawnedPoints holds whole milestones and fractions of one in the same set. The piece at 200
    // stores 1, so another call for that x finds 1 in both tests and places nothing.
    if (m != 0 && !spawnedPoints.count(static_cast<float>(m))) {
        // The first piece of a milestone opens it.
        spawnedPoints.insert(static_cast<float>(m));
        piece = objectPool->GetObjectFromPool(objectPrefabs[1].objectPrefab);
        if (piece) {
            piece->transform()->SetParent(transform(), true);
            piece->transform()->setPosition({xPosition, height, 0});
            piece->transform()->setRotation(engine::Quaternion());
        }
    } else if (!spawnedPoints.count(relX / kMilestoneLength)) {
        spawnedPoints.insert(relX / kMilestoneLength);
        int index =
            ChoosePiece(random.Value(), chance, GameManager::instance && GameManager::instance->isShield);
        piece = objectPool->GetObjectFromPool(objectPrefabs[static_cast<size_t>(index)].objectPrefab);
        if (piece) {
            piece->transform()->SetParent(transform(), true);
            float tilt = 0.0f;
            // The run's first piece sits at height 0 without tilt, and so does index 7 every time.
            if (isStartGame || index == 7) {
                height = 0.0f;
                isStartGame = false;
            } else {
                tilt = random.Range(0.0f, maxRotation);
            }
            bool tilts = index == 0 || index == 2 || index == 3;
            piece->transform()->setPosition({xPosition, height, 0});
            piece->transform()->setRotation(engine::Quaternion::Euler(0, 0, tilts ? tilt : 0.0f));
        }
    }
    if (piece) {
        lastSpawnedObject = piece;
        spawnedObjects.emplace_back(piece);
    }

    // A heart beside the piece, while no spare life is held.
    bool hasLife = GameManager::instance && GameManager::instance->isLife;
    // The draw comes first in the test, so one random value is used per call even when no heart
    // can appear.
    if (random.Value() < itemSpawnRate && m >= 1 && !hasLife) {
        if (engine::SceneObject* heart = objectPool->GetObjectFromPool(itemPrefab)) {
            heart->transform()->SetParent(transform(), true);
            heart->transform()->setPosition({xPosition + 5.0f, static_cast<float>(random.Range(-5, 6)), 0});
            heart->transform()->setRotation(engine::Quaternion());
        }
    }
}

void GameController::UpdateRingSpawned() {
    if (spawnedObjects.empty()) return;
    engine::SceneObject* front = spawnedObjects.front().get();
    // Drops one inactive piece per update; the next one becomes the front and, if active, gets
    // full alpha on the following update.
    if (!front || !front->activeInHierarchy()) {
        spawnedObjects.pop_front();
        return;
    }
    if (auto* sprite = front->GetComponent<SpriteController>()) sprite->SetAlpha(1.0f);
}

void GameController::UpdateTextScore() {
    if (textScore) textScore->setText(std::to_string(score));
}

void GameController::UpdateTextCombo(const std::string& text, engine::Color color) {
    engine::Text* label = textCombo.get();
    if (!label) return;
    // The old popup must stop before the label is reused, or its tweens would fight the new ones.
    comboSequence_.Kill();
    label->gameObject()->SetActive(true);
    std::string line = text;
    line.append("\nX").append(std::to_string(scoreReward));
    label->setText(line);
    label->color = color.WithAlpha(1.0f);
    engine::Transform* t = label->transform();
    t->setLocalScale({0, 0, 1});
    engine::Ref<engine::Text> ref(label);
    comboSequence_ = engine::Tween::Sequence();
    // Grows for 0.5 s, then fades for 0.5 s while shrinking over the first 0.3 s of the fade.
    comboSequence_.Append(engine::Tweens::DOScale(t, {1.2f, 1.2f, 1}, 0.5f).SetEase(engine::Ease::OutBack));
    comboSequence_.Append(engine::Tweens::DOFade(label, 0.0f, 0.5f));
    comboSequence_.Join(engine::Tweens::DOScale(t, {0.5f, 0.5f, 1}, 0.3f).SetEase(engine::Ease::InBack));
    comboSequence_.OnComplete([ref] {
        if (ref) ref->gameObject()->SetActive(false);
    });
}

void GameController::SpawnRingDestroy(engine::Transform* pos, bool isActive, int index,
                                      const std::vector<engine::Ref<engine::SpriteRenderer>>& sr) {
    if (!pos || !objectPool || index < 0 || index >= static_cast<int>(ringDestroys.size())) return;
    engine::SceneObject* effect = objectPool->GetObjectFromPool(ringDestroys[static_cast<size_t>(index)]);
    if (!effect) return;
    if (auto* destroy = effect->GetComponent<RingDestroy>()) {
        if (destroy->FX) destroy->FX->SetActive(isActive);
        // The effect takes the ring's own sprites, front from sr[0] and back from sr[1], so the
        // two match; a missing entry leaves the sprite the pooled effect already had.
        if (destroy->srFront && !sr.empty() && sr[0]) destroy->srFront->sprite = sr[0]->sprite;
        if (destroy->srBack && sr.size() > 1 && sr[1]) destroy->srBack->sprite = sr[1]->sprite;
    }
    effect->transform()->SetParent(transform(), true);
    effect->transform()->setPosition(pos->position());
    effect->transform()->setRotation(pos->rotation());
}

// The order matters: isLife is cleared before UpdateImageHeart, which returns early while it is
// set, and the camera goes back before SpawnInitialObjects, which places the first piece from its
// x.
void GameController::ClearData() {
    score = 0;
    scoreReward = 1;
    if (GameManager* gm = GameManager::instance.get()) {
        gm->isShield = false;
        gm->isLife = false;
        gm->heartNum = 0;
        gm->UpdateImageHeart();
    }
    UpdateTextScore();
    if (BallController* ball = ballController.get()) {
        ball->ClearDataBall();
        ball->transform()->setPosition(originPosBall);
        ball->transform()->setRotation(engine::Quaternion());
    }
    if (mainCamera) mainCamera->transform()->setPosition(originPosCamera);
    if (engine::Rigidbody2D* body = ballRB.get()) {
        body->setBodyType(engine::RigidbodyType2D::Kinematic);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
    // The children are gathered first, so the index loop doesn't depend on what a return does to
    // the child list.
    std::vector<engine::SceneObject*> children;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::SceneObject* child = transform()->GetChild(i)->gameObject();
        if (child->activeSelf()) children.push_back(child);
    }
    if (objectPool)
        for (engine::SceneObject* child : children) objectPool->ReturnObjectToPool(child);
    lastSpawnedObject.reset();
    // Left in place, the old points would block the new course, which uses the same distances.
    spawnedPoints.clear();
    milestoneLevel = 0;
    isStartGame = true;
    SpawnInitialObjects();
}

void GameController::ReviveBall() {
    if (BallController* ball = ballController.get()) ball->Continue();
}

void GameController::UpdateFxCombo() {
    if (BallController* ball = ballController.get()) ball->UpdateFXCombo();
}

// The velocity is read before it is zeroed. A second call before StartBall would save zero, and
// spin is not saved at all.
void GameController::StopBall() {
    engine::Rigidbody2D* body = ballRB.get();
    if (!body) return;
    savedVelocity = body->velocity();
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
}

void GameController::StartBall() {
    engine::Rigidbody2D* body = ballRB.get();
    if (!body) return;
    body->setBodyType(engine::RigidbodyType2D::Dynamic);
    body->setVelocity(savedVelocity);
}

}  // namespace FlappyDunk::SamoLD
