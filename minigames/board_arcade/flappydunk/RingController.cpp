/*
 * Each frame the flags of the ring's sensors are read and judged: entering from above scores,
 * entering from below costs a hit, and touching a rim ends the combo. The reward is kept on the
 * course, so it carries over from one ring to the next. Both entries end in RemoveRing, which
 * spawns the leaving effect and takes the ring out of play, so that it is not judged again.
 */
#include "minigames/board_arcade/flappydunk/RingController.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/flappydunk/BallController.h"
#include "minigames/board_arcade/flappydunk/GameController.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"
#include "minigames/board_arcade/flappydunk/ObserverManager.h"
#include "minigames/board_arcade/flappydunk/RingSensors.h"
#include "minigames/board_arcade/flappydunk/SpriteController.h"

namespace FlappyDunk::SamoLD {

using MiniGame::HorseRacing::SoundEffect;

const std::vector<std::string>& RingController::ComboWords() {
    static const std::vector<std::string> kWords = {
        "GOOD",         "GREAT",        "AWESOME",        "EXCELLENT",       "PERFECT",
        "SUPER!",       "NICE SHOT!",   "AMAZING!",       "BRILLIANT!",      "FANTASTIC!",
        "UNREAL!",      "ON FIRE!",     "GODLIKE!",       "INSANE!",         "LEGENDARY!",
        "UNSTOPPABLE!", "YOU MONSTER!", "BEYOND LIMITS!", "ARE YOU HUMAN?!", "COMBO KING!!!",
    };
    return kWords;
}

void RingController::OnEnable() {
    // Pieces behind the front one show translucent.
    if (parentObj)
        if (auto* sprite = parentObj->GetComponent<SpriteController>())
            sprite->SetAlpha(GameController::kTranslucentAlpha);
}

void RingController::Update() {
    CheckBall();
}

int RingController::SetSpawnFXIndex() const {
    GameController* course = GameController::instance.get();
    // Variant 1 starts at a reward of 5, the same step from which a clean pass shakes the camera.
    return course && course->scoreReward > 4 ? 1 : 0;
}

void RingController::CheckBall() {
    GameController* course = GameController::instance.get();
    GameManager* gm = GameManager::instance.get();
    // The two triggers are required, while a rim sensor that is not set just counts as untouched.
    if (!course || !gm || !checkUpCollider || !checkDownCollider) return;
    bool rim = (checkBeforeCollider && checkBeforeCollider->checkBefore) ||
               (checkAfterCollider && checkAfterCollider->checkAfter);
    // This has to come before the scoring: a rim flag stays set after the touch, so the pass that
    // follows finds the reward at 1 and does not raise it.
    if (rim) {
        isActiveFX = false;
        course->scoreReward = 1;
    }
    bool up = checkUpCollider->checkUp;
    bool down = checkDownCollider->checkDown;
    // Only one flag alone tells the direction; with both or neither set the ring waits.
    if (up && !down) {
        if (!rim) {
            // From a reward of 4, a score ring gives 8, a fever ring 9 and a plain ring 5. A ring
            // marked as both counts as a score ring.
            if (isRingScore)
                course->scoreReward *= 2;
            else if (isRingFever)
                course->scoreReward += 5;
            else
                course->scoreReward += 1;
            isActiveFX = true;
            if (course->scoreReward >= 5) ObserverManager::OnStartShakeCamera();
        }
        // The raised reward is what gets added: a clean pass of a plain ring at reward 3 adds 4
        // points, a pass after a rim touch adds 1.
        course->score += course->scoreReward;
        gm->UpdateHighScore();
        gm->PlaySound(SoundEffect::FlappyDunkThroughRing);
        course->UpdateTextScore();
        // Reward 1 gives word 0 and no vibration, 5 gives word 4, and 20 or more stays at word 19.
        int word = std::clamp(course->scoreReward - 1, 0, kComboWords - 1);
        if (word >= 1) gm->Vibrate(40);
        BallController* ball = course->ballController.get();
        engine::Color color = ball ? ball->CurrentColor() : engine::Color::white();
        if (word < static_cast<int>(comboTexts.size()))
            course->UpdateTextCombo(comboTexts[static_cast<size_t>(word)], color);
        // Called after the reward and isActiveFX are settled, since both choose the effect it
        // spawns.
        RemoveRing();
        if (isRingShield) {
            gm->isShield = true;
            gm->PlaySound(SoundEffect::FlappyDunkGetItem);
        }
    } else if (down && !up) {
        RemoveRing();
        // The ring is gone either way, but no second hit is taken while isCollide or isLose is
        // set.
        if (gm->isCollide || gm->isLose) return;
        gm->TakeHit();
    }
    course->UpdateFxCombo();
}

void RingController::RemoveRing() {
    GameController* course = GameController::instance.get();
    if (course && posSpawnFX)
        course->SpawnRingDestroy(posSpawnFX->transform(), isActiveFX, SetSpawnFXIndex(), srFrontAndBack);
    // Rings of a double ring, a lock or a bonus pair leave; their piece recycles itself.
    if (isDoubleRing || isRingLock || isRingFever || isRingScore)
        gameObject()->SetActive(false);
    else if (objectPool)
        objectPool->ReturnObjectToPool(gameObject());
}

}  // namespace FlappyDunk::SamoLD
