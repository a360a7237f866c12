/*
 * Holds the zombie's health and decides the round. Candies arrive through OnTriggerEnter2D and the
 * walk's end arrives through LoseGame; whichever finishes first sets isGameDone on the manager,
 * and the other then has no effect on the result. Update only shows the state, easing the bar
 * towards the health and swaying the body.
 */
#include "minigames/challenge/catzombie/ZombieMove.h"

#include <algorithm>
#include <cmath>

#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/catzombie/CatvsZombieManager.h"
#include "minigames/challenge/catzombie/FxBullet.h"

namespace Challenge::CatZombie {

void ZombieMove::Start() {
    numHeart_ = kFullHeart;
    if (DoZombieMove) walk_ = DoZombieMove(this);
}

void ZombieMove::Update() {
    float dt = engine().time().deltaTime;
    // One hit leaves 9.6 / 10 = 0.96. The bar moves towards that by at most 1 per second and stops
    // at 0 even when the health is negative.
    float goal = numHeart_ / kFullHeart;
    if (fillAmount < goal)
        fillAmount = std::min(goal, fillAmount + dt);
    else
        fillAmount = std::max(std::max(goal, 0.0f), fillAmount - dt);
    if (imgHeartZombie) {
        engine::Vector3 s = imgHeartZombie->transform()->localScale();
        imgHeartZombie->transform()->setLocalScale({fillAmount, s.y, s.z});
    }
    sway_ += dt * swayTimeScale;
    if (spineZombie) spineZombie->transform()->setLocalEulerAngles({0, 0, 6.0f * std::sin(sway_ * 6.0f)});
}

void ZombieMove::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(FxBullet::kTag)) return;
    auto* bullet = other->gameObject()->GetComponent<FxBullet>();
    // A candy counts once: isStop is set at its first hit.
    if (!bullet || bullet->isStop) return;
    hits_ += 1;
    numHeart_ -= kHitDamage;
    // Health has to fall below zero, not just reach it; at 0.4 a hit from 10 that is around the
    // 25th hit.
    if (numHeart_ < 0.0f && manager && !manager->isGameDone) {
        manager->isStopGame = true;
        manager->isGameDone = true;
        // Stops the zombie where it was hit and keeps the walk from running on to its end
        // callback.
        walk_.Pause();
        if (DoZombieDie) DoZombieDie(this);
        swayTimeScale = 0.0f;
        // The fill's parent is the whole bar, so the background goes too.
        if (imgHeartZombie && imgHeartZombie->transform()->parent())
            imgHeartZombie->transform()->parent()->gameObject()->SetActive(false);
        manager->WinGame();
    }
    // Every hit, also after the end: the burst on the zombie, the sound, the stopped candy.
    if (psEnd) psEnd(gameObject(), bullet->transform()->position());
    if (manager && manager->soundAll) manager->soundAll->PlayFxSound(0);
    if (bullet->psNow) bullet->psNow->SetActive(false);
    bullet->isStop = true;
    if (manager) manager->Vibrate(kHitVibrationMs);
}

void ZombieMove::LoseGame() {
    if (!manager || manager->isGameDone) return;
    if (manager->spriteCat) manager->spriteCat->color = engine::Color(1, 0, 0, 1);
    if (manager->soundAll) manager->soundAll->PlayFxSound(1);
    // Set before DoCatDie, so no candy is fired and no late hit can win while the cat falls.
    manager->isStopGame = true;
    manager->isGameDone = true;
    if (manager->DoCatDie) manager->DoCatDie(manager.get());
    swayTimeScale = 0.0f;
}

}  // namespace Challenge::CatZombie
