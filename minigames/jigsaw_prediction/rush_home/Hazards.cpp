/*
 * Runs the parts of a level that react to the characters: a monster that walks between waypoints,
 * the loss it causes on contact, and a switch that flips. The patrol's step moves the monster each
 * frame and asks the event object it refers to for the idle or run animation. Both contact
 * handlers set isTouchChar on the first touch and ignore later ones. A catch disables the patrol,
 * stops the characters and ends the game through the manager, while a coroutine plays the fall and
 * the effect afterwards.
 */
#include "minigames/jigsaw_prediction/rush_home/Hazards.h"

#include <cmath>

#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "core/utilities/screen/ScaleNguocScreen.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeGameplay.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeManager.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomePieces.h"

namespace Minigames::TobiRK::RushHome {

// The patrol calls this every frame, so a request for the animation already on track 0 returns
// early; otherwise it would restart at its first frame each time. A new speed for the same
// animation is therefore ignored too.
void MonsterEvent::SetAnimOnce(const std::string& name, bool loop, float speed) {
    engine::AnimationState* state = skeletonAnimation ? skeletonAnimation->state() : nullptr;
    if (!state) return;
    engine::TrackEntryRef current = state->GetCurrent(0);
    if (current && current->animationName() == name && current->Loop == loop) return;
    engine::TrackEntryRef entry = state->SetAnimation(0, name, loop);
    if (entry) entry->TimeScale = speed;
    currentAnim = name;
    // The poses are not drawn: each animation tints the picture.
    if (look)
        look->color = name == "3-scare" ? engine::Color(0.7f, 0.4f, 0.9f, 1)
                                        : (name == "2-run" ? engine::Color(0.55f, 0.2f, 0.6f, 1)
                                                           : engine::Color(0.45f, 0.25f, 0.5f, 1));
}

// With the patrol disabled, its step no longer asks for idle or run, which would replace the scare
// animation.
void MonsterEvent::StopChar() {
    SetAnimOnce("3-scare", false, 2);
    if (monsterPatrol) monsterPatrol->setEnabled(false);
}

void MonsterEvent::OnTouchActor(Piece* piece) {
    if (isTouchChar || !piece) return;
    isTouchChar = true;
    // The Ref is passed as a parameter, so the coroutine's own frame holds it across the waits; a
    // capture would be gone with the temporary lambda.
    engine::Ref<Piece> caught = piece;
    // The caught character falls a moment later, and the death effect follows.
    StartCoroutine([](engine::Ref<Piece> target) -> engine::Routine {
        co_await Pelican::Yielders::Get(0.2f);
        if (target && target->characterController) target->characterController->SetFall();
        // The waits add up: the fall comes 0.2 s after the touch and the effect 0.7 s after it.
        co_await Pelican::Yielders::Get(0.5f);
        RushHomeManager* m = RushHomeManager::Instance();
        if (target && m && m->rushHomeGameplay) {
            engine::Vector3 at = target->transform()->position();
            m->rushHomeGameplay->SpawnDeadFxMonster(
                {at.x, at.y + 1.5f * ScaleNguocScreen::numScreen * kCharacterRaiseScale});
        }
    }(caught));
    StopChar();
    RushHomeManager* m = RushHomeManager::Instance();
    if (!m) return;
    if (m->rushHomeGameplay) m->rushHomeGameplay->StopAllPieces();
    m->LoseGame();
    if (m->soundAll) m->soundAll->PlayFxSound(1);
}

void MonsterPatrol::Update() {
    Step(engine().time().deltaTime);
}

// currentIndex is the waypoint being walked to, not the one just left. With three waypoints the
// targets run 0, 1, 2, 1, 0, with a wait at 0 and at 2.
void MonsterPatrol::Step(float dt) {
    RushHomeManager* m = RushHomeManager::Instance();
    if ((m && m->isGameOver()) || waypoints.size() < 2) return;
    int last = static_cast<int>(waypoints.size()) - 1;
    if (isWaiting) {
        if (monsterEvent) monsterEvent->SetAnimOnce("1-idle", true, 1);
        waitTimer += dt;
        if (waitTimer >= delayTime) {
            isWaiting = false;
            waitTimer = 0;
            // The direction is derived from the end reached: with two waypoints, waiting at index
            // 1 gives -1 and the next target is 0.
            if (currentIndex == 0) direction = 1;
            if (currentIndex == last) direction = -1;
            currentIndex += direction;
        }
        return;
    }
    if (monsterEvent) monsterEvent->SetAnimOnce("2-run", true, 1);
    if (currentIndex < 0 || currentIndex > last) return;
    engine::Vector2 target = waypoints[static_cast<size_t>(currentIndex)];
    engine::Vector3 p = transform()->position();
    engine::Vector2 now = engine::Vector2::MoveTowards({p.x, p.y}, target, moveSpeed * dt);
    transform()->setPosition({now.x, now.y, 0});
    // The 0.01 margin keeps the facing unchanged on a vertical stretch, where tiny x differences
    // would make the monster flicker.
    if (target.x > p.x + 0.01f) transform()->setLocalScale({-1, 1, 1});
    if (target.x < p.x - 0.01f) transform()->setLocalScale({1, 1, 1});
    // Inner waypoints only advance the index, so the monster passes them without a pause.
    if (engine::Vector2::Distance(now, target) < 0.05f) {
        if (currentIndex == 0 || currentIndex == last)
            isWaiting = true;
        else
            currentIndex += direction;
    }
}

void SwitchEvent::OnTouchActor() {
    if (isTouchChar) return;
    isTouchChar = true;
    if (doScaleSwitchZero) doScaleSwitchZero->DOPlay();
    transform()->setLocalScale({-1, 1, 1});
    RushHomeManager* m = RushHomeManager::Instance();
    if (m && m->soundAll) m->soundAll->PlayFxSound(4);
}

}  // namespace Minigames::TobiRK::RushHome
