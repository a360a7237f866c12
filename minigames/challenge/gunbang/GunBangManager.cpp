/*
 * Links taps, the current gun and the rules of a shooting game. Update turns the pointer into
 * SetBang calls on the gun, which calls back IncreaseBullet for each shot and OnMagazineOut and
 * OnReload during a reload. CHALLENGE is won through the mission counter's callback, and the
 * handler given to Begin loses; isDoneGame lets only the first result through. ChangeGun swaps the
 * gun object, so the round count is taken anew from it.
 */
#include "minigames/challenge/gunbang/GunBangManager.h"

#include "core/game/CameraShake.h"
#include "core/game/GameManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UILeftMove.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/gunbang/GunAnim.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::GunBang {

GunBangManager* GunBangManager::Ins = nullptr;

namespace {
constexpr int kShotVibrationMs = 40;
constexpr int kReloadVibrationMs = 30;
}  // namespace

void GunBangManager::Start() {
    Ins = this;
    if (gunAnim) numBullet = gunAnim->numBullet;
    if (engine().prefs().GetInt(kTutKey, 0) == 0) {
        isStartTut = true;
        if (objTut) objTut->SetActive(true);
    }
    engine::Screen& screen = engine().screen();
    // Shrinks the gun on screens taller than 16:9 and enlarges it on wider ones. 1080 x 1920 gives
    // a factor of 1, 1080 x 2400 gives 1.778 / 2.222 = 0.8. The size check avoids a division by
    // zero.
    if (screen.width > 0 && screen.height > 0)
        transform()->setLocalScale(
            transform()->localScale() *
            ((16.0f / 9.0f) / (static_cast<float>(screen.height) / static_cast<float>(screen.width))));
    if (!game) return;
    // Set before Begin, whose return value picks the CHALLENGE gun.
    game->variantCount = gunCount;
    engine::Ref<GunBangManager> self = this;
    int variant = game->Begin([self] {
        if (self) self->LoseGame();
    });
    isChallenge = game->isChallenge;
    freePlay_ = !isChallenge;
    if (isChallenge) {
        if (missionCount) {
            missionCount->Init(false);
            missionCount->ActionMissionDone = [self] {
                if (self) self->WinGame();
            };
        }
        if (uILeftMove) uILeftMove->gameObject()->SetActive(false);
        indexLvl = game->challengeLevel;
        ChangeGun(variant);
    } else {
        if (uIChooseItem) {
            Pelican::GameManager* gm = Pelican::GameManager::Instance();
            // The chooser starts on the saved choice, and its callback reads the choice again at
            // call time to build that gun.
            uIChooseItem->SetChoice(gm ? gm->numChooseVertical : 0);
            uIChooseItem->ResetUI();
            uIChooseItem->Init([self] {
                Pelican::GameManager* g = Pelican::GameManager::Instance();
                if (self) self->ChangeGun(g ? g->numChooseVertical : 0);
            });
        }
        if (missionCount) missionCount->OnlyCount();
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void GunBangManager::ChangeGun(int gun) {
    if (gunAnim) engine().Destroy(gunAnim->gameObject());
    gunAnim = makeGun ? makeGun(gameObject(), WrapIndex(gun, gunCount)) : nullptr;
    if (!gunAnim) return;
    // Without this link the new gun would animate, but its shots and reload events would reach no
    // one.
    gunAnim->manager = this;
    numBullet = gunAnim->numBullet;
}

void GunBangManager::Update() {
    if (isDoneGame || !gunAnim) return;
    engine::Input* input = engine::Input::Current();
    // A pistol, and any gun in CHALLENGE, reacts only to the frame of the press, so each shot
    // needs its own tap. An automatic gun in free play fires for as long as the pointer is held.
    bool held =
        input && (gunAnim->isPistol || isChallenge ? input->GetMouseButtonDown(0) : input->GetMouseButton(0));
    bool down = held && !Pelican::Utilities::UIUlti::IsPointerOverUIObject();
    float dt = engine().time().deltaTime;
    if (down) {
        if (isStartTut) {
            isStartTut = false;
            if (objTut) objTut->SetActive(false);
            engine().prefs().SetInt(kTutKey, 1);
        }
        // Runs once per press. It hides the old smoke and sets the delay, which counts down only
        // after release because a held frame returns below.
        if (!isBang) {
            isBang = true;
            gunAnim->SetBang(true);
            if (gunAnim->fxSmoke) gunAnim->fxSmoke->gameObject()->SetActive(false);
            isPlaySmoke = true;
            timeSmoke = kSmokeAfter;
        }
        return;
    }
    if (isBang) {
        isBang = false;
        gunAnim->SetBang(false);
    }
    timeSmoke -= dt;
    // isPlaySmoke limits the smoke to one play per press.
    if (timeSmoke < 0.0f && isPlaySmoke && gunAnim->fxSmoke) {
        gunAnim->fxSmoke->gameObject()->SetActive(true);
        isPlaySmoke = false;
        gunAnim->fxSmoke->Play();
    }
}

void GunBangManager::IncreaseBullet() {
    if (!gunAnim) return;
    if (soundAll) soundAll->PlayFxSound(gunAnim->isPistol ? 3 : 0);
    // The move counter is hidden in CHALLENGE, and the active check keeps shots from using up
    // moves there.
    if (uILeftMove && uILeftMove->gameObject()->activeInHierarchy()) uILeftMove->CheckMoveLeft();
    --numBullet;
    if (cameraShake) cameraShake->Shake();
    if (makeCasing && gunAnim->pointBullet) makeCasing(gunAnim->pointBullet.get());
    if (missionCount) missionCount->CheckMissionDone();
    if (game) game->Vibrate(kShotVibrationMs);
    // With 7 rounds the seventh shot gets past this line. The count is refilled at once although
    // the reload still runs, which is fine as the gun's Update fires nothing until it ends. In
    // free play each emptied magazine also counts as one loop.
    if (numBullet > 0) return;
    gunAnim->TriggerReload();
    numBullet = gunAnim->numBullet;
    if (freePlay_ && game) game->NextLoop();
}

void GunBangManager::OnReload() {
    if (soundAll) soundAll->PlayFxSound(1);
    if (game) game->Vibrate(kReloadVibrationMs);
}

void GunBangManager::OnMagazineOut() {
    if (soundAll) soundAll->PlayFxSound(2);
}

void GunBangManager::WinGame() {
    if (isDoneGame || !game) return;
    isDoneGame = true;
    // Update stops once isDoneGame is set, so the trigger has to be released here or an automatic
    // gun would go on firing.
    if (gunAnim) gunAnim->SetBang(false);
    engine::Ref<MissionCount> count = missionCount;
    game->Win(0);
    // The counter stays visible for the win delay and is hidden afterwards.
    StartCoroutine(TapSceneParts::After(game->winDelay, [count] {
        if (count) count->gameObject()->SetActive(false);
    }));
}

void GunBangManager::LoseGame() {
    if (isDoneGame || !game) return;
    isDoneGame = true;
    if (gunAnim) gunAnim->SetBang(false);
    game->EndByTimeOut();
}

void GunBangManager::OnDestroy() {
    if (freePlay_) TapSceneParts::LogLeaveFreePlay();
    // Cleared only if it still points here, so another manager that has since taken Ins keeps it.
    if (Ins == this) Ins = nullptr;
}

}  // namespace Challenge::GunBang
