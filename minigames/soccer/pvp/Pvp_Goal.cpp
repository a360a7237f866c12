/*
 * Detects goals, plays their celebration and switches the goal between its normal and shrunk
 * forms. A ball is noted when it enters the trigger and scores when it leaves, which reports the
 * goal to the turn manager and starts GoalCelebrate. That routine ends by handing control back to
 * the turn manager. Both triggers rely on the collision handler to recognise balls, and they do
 * nothing while the goal is unavailable.
 */
#include "minigames/soccer/pvp/Pvp_Goal.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoundController.h"
#include "minigames/soccer/pvp/PvpCollisionHandler.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"
#include "minigames/soccer/pvp/PvpProjectile.h"

namespace Pelican::VintorSoccer {

engine::Vector3 Pvp_Goal::Center() const {
    return center ? center->transform()->position() : transform()->position();
}

void Pvp_Goal::Start() {
    // A handler assigned beforehand is kept; otherwise the match supplies it. With neither, no
    // ball is ever noted.
    if (!collisionHandler)
        if (PvpGameplayManager* match = PvpGameplayManager::Instance())
            collisionHandler = match->CollisionHandler();
}

void Pvp_Goal::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isAvailable || !collisionHandler || !collisionHandler->Contains(other)) return;
    listTriggeredBalls.push_back(other);
}

void Pvp_Goal::OnTriggerExit2D(engine::Collider2D* other) {
    if (!isAvailable) return;
    auto it = std::find(listTriggeredBalls.begin(), listTriggeredBalls.end(), other);
    if (it == listTriggeredBalls.end()) return;
    PvpProjectile* ball = nullptr;
    if (!collisionHandler || !collisionHandler->TryGetValue(other, ball)) return;
    // The entry is removed before the match is checked, so a ball leaving after the end is used up
    // without scoring.
    listTriggeredBalls.erase(it);
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    if (!match || match->TurnManager().IsMatchOver()) return;
    // The owner passed on is the side whose goal this is, so the point belongs to the other side.
    match->TurnManager().OnGoal(owner);
    StartCoroutine(GoalCelebrate(ball));
}

// The ball may vanish during a wait, so its Ref is tested again after each one that precedes its
// use, and the hub is fetched anew. The waits add up to two seconds plus two frames.
engine::Routine Pvp_Goal::GoalCelebrate(engine::Ref<PvpProjectile> ball) {
    co_await engine::NextFrame();
    if (ball) ball->FreezeBall();
    SoundController::Play(GameSound::GOAL);
    co_await engine::NextFrame();
    SoundController::Play(GameSound::STD_GOAL);
    co_await engine::WaitSeconds(0.5f);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    if (hub) hub->TogglePopupGoal(true);
    if (ball) {
        // The confetti needs the ball's position, so it has to come before RemoveSelf.
        if (fxConfetti) fxConfetti(ball->transform()->position());
        ball->RemoveSelf();
    }
    co_await engine::WaitSeconds(1.5f);
    hub = SimpleLevelMenuManager::Instance();
    if (hub) hub->TogglePopupGoal(false);
    // The match is handed on even if the ball is already gone.
    if (PvpGameplayManager* match = PvpGameplayManager::Instance())
        match->TurnManager().AfterGoalCelebration();
}

void Pvp_Goal::ToggleAvailable(bool on) {
    isAvailable = on;
    // Unavailable goals are drawn at 75 percent opacity; any other tint on the renderers is
    // replaced by white.
    for (const auto& r : arrRenderer)
        if (r) r->color = engine::Color(1, 1, 1, on ? 1.0f : 0.75f);
}

// Index 0 is the normal form and 1 the shrunk one. The same index picks the visual, the minimap
// object and the goal-line collider, so what is seen and what scores change together; other values
// would run past the two-entry arrays.
void Pvp_Goal::SetForm(int index) {
    if (fxDisappear) fxDisappear(Center());
    for (int i = 0; i < 2; ++i) {
        if (engine::SceneObject* v = arrVisuals[static_cast<size_t>(i)].get()) v->SetActive(i == index);
        if (engine::SceneObject* m = arrMinimapObjects[static_cast<size_t>(i)].get())
            m->SetActive(i == index);
    }
    if (engine::BoxCollider2D* line = goalLineCollider.get()) {
        line->setOffset(arrColliderInfo[static_cast<size_t>(index)].offset);
        line->setSize(arrColliderInfo[static_cast<size_t>(index)].size);
    }
    isShrunk = index == 1;
}

void Pvp_Goal::Shrink() {
    SoundController::Play(GameSound::BOOSTER_SHRINKSIZE);
    SetForm(1);
}

void Pvp_Goal::BackToNormal() {
    SoundController::Play(GameSound::BOOSTER_UPSIZE);
    SetForm(0);
}

}  // namespace Pelican::VintorSoccer
