/*
 * Pulls worms out one at a time. A catch is counted at once, touch work stops, the tongs dock, and
 * the worm's animation starts as the tongs hide. EndAnim closes the cycle: it either gives the
 * tongs back for the next worm or, when the count matches the number of points, advances. Points,
 * dock positions and animations share one index.
 */
#include "minigames/makeup/makeup/ActionMoveZip.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/LevelConversation.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void WormZip::Awake() {
    isCheckDone.assign(pointsCheck.size(), false);
}

void WormZip::CheckObject(float x, float y) {
    int worm = TakeFirstWithinReach(x, y, pointsCheck, isCheckDone, distanceCheck);
    if (worm < 0) return;
    // Counted at the catch, not after the pull. With three points the third catch makes intCheck
    // 3, so CheckDone is already true when that worm's animation ends.
    ++intCheck;
    MoveZip(worm);
}

void WormZip::MoveZip(int worm) {
    ActionMoveZip* step = actionMoveZip.get();
    if (!step) return;
    // Touch work stops before docking, so the finger cannot move the tongs during the tween or
    // catch another worm; EndAnim starts it again.
    step->StopTouchMove();
    auto w = static_cast<size_t>(worm);
    engine::Ref<WormZip> self(this);
    auto pull = [self, w] {
        if (!self) return;
        if (w < self->wormsSpine.size() && self->wormsSpine[w]) self->wormsSpine[w]->DORestart();
        // The worm's animation shows the pull: the tongs hide a frame later.
        engine::Tween::DelayedCall(
            0.0f,
            [self] {
                if (self && self->actionMoveZip && self->actionMoveZip->ObjectUpdate)
                    self->actionMoveZip->ObjectUpdate->gameObject()->SetActive(false);
            },
            false);
    };
    // A worm without a dock position is pulled from where the tongs are, so a short posMove list
    // does not stall the step.
    if (!step->ObjectUpdate || w >= posMove.size() || !posMove[w]) {
        pull();
        return;
    }
    engine::Tweens::DOMove(step->ObjectUpdate.get(), posMove[w]->position(), 1.0f).OnComplete(pull);
}

// Hides the worms without animations and leaves the count and flags as they are.
void WormZip::EndAction() {
    for (auto& worm : wormsSpine)
        if (worm) worm->gameObject()->SetActive(false);
}

void ActionMoveZip::UpdateInGame() {
    if (isStartUpdate) MoveMouse();
}

void ActionMoveZip::Check() {
    if (!wormZip) return;
    engine::Vector2 p = WorkPoint();
    wormZip->CheckObject(p.x, p.y);
}

void ActionMoveZip::EndAction() {
    if (wormZip) wormZip->EndAction();
    if (SoundManager* sound = Kit::Sound()) sound->StopSound(SoundManager::GameSound::BGM);
}

void ActionMoveZip::PlaySoundUhOh() {
    LevelController* level = Kit::Level();
    // GIRL is the fallback voice when there is no level or no conversation to read it from.
    TypeSex voice = level && level->levelConversation ? level->levelConversation->typeSex : TypeSex::GIRL;
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundUhOh(voice);
}

void EndAnimZip::EndAnim() {
    ActionMoveZip* step = actionMoveZip.get();
    if (!step) return;
    WormZip* worms = step->wormZip.get();
    // Without a worm holder the else branch runs, so the player gets control back and the step
    // does not advance.
    if (worms && worms->CheckDone()) {
        step->NextLevel();
        if (SoundManager* sound = Kit::Sound()) sound->StopSound(SoundManager::GameSound::BGM);
    } else {
        step->StartTouchMove();
        // The pull hid the tongs, so they have to be shown again for the next worm.
        if (step->ObjectUpdate) step->ObjectUpdate->gameObject()->SetActive(true);
    }
    // Comes last and applies in both cases: the object carrying this component is hidden once its
    // animation is over, unless isHideEnd is off.
    if (worms && worms->isHideEnd) gameObject()->SetActive(false);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
