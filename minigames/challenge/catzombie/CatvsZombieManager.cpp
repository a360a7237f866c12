/*
 * Turns taps into candies and carries the end of the round to the screens. Start opens play and
 * Update fires until isStopGame is set; ZombieMove sets that flag together with isGameDone, then
 * calls WinGame directly or LoseGame by way of DoCatDie. The play type read in Start decides which
 * lose screen appears and whether analytics events are sent.
 */
#include "minigames/challenge/catzombie/CatvsZombieManager.h"

#include "core/game/GameManager.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/catzombie/FxBullet.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::CatZombie {

void CatvsZombieManager::Start() {
    Ins = this;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) {
        // Without a GameManager this stays false, and a defeat takes the free play path.
        isChallenge = gm->typeLevelPlay == TypeLevelPlay::CHALLENGE;
        if (!isChallenge)
            if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    }
    if (game) {
        game->isChallenge = isChallenge;
        game->state = ChallengeGame::PlayState::Playing;
    }
}

void CatvsZombieManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so a manager started later keeps
    // its own.
    if (Ins.get() == this) Ins = nullptr;
}

void CatvsZombieManager::Update() {
    if (isStopGame) return;
    engine::Input* input = engine::Input::Current();
    if (!input || !input->GetMouseButtonDown(0) || Pelican::Utilities::UIUlti::IsPointerOverUIObject())
        return;
    Shoot();
}

void CatvsZombieManager::Shoot() {
    if (fxBullet) fxBullet(gameObject());
    shots += 1;
    if (!objCatOpen) return;
    objCatOpen->SetActive(true);
    // The timer may outlive the mouth object, so it holds a Ref and tests it.
    engine::Ref<engine::SceneObject> pose = objCatOpen;
    StartCoroutine(TapSceneParts::After(kShotPose, [pose] {
        if (pose) pose->SetActive(false);
    }));
}

void CatvsZombieManager::Vibrate(int ms) {
    if (game) game->Vibrate(ms);
}

void CatvsZombieManager::WinGame() {
    if (game) game->Win(1);
}

void CatvsZombieManager::LoseGame() {
    if (!game) return;
    // The screens are shown directly here, so the state has to be ended by hand.
    game->state = ChallengeGame::PlayState::Ended;
    if (isChallenge) {
        if (game->uIGameLose) game->uIGameLose->Show(true);
        return;
    }
    if (game->uILoseNormal) game->uILoseNormal->Show(true);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->LoseLevelEvent(1, REASON_LOSE::STUCK_LEVEL);
}

}  // namespace Challenge::CatZombie
