/*
 * Runs a level of the voice runner from the saved level number to the win or lose screen. Start
 * loads the level, offers the vehicle chooser from the second level on and builds the map; a tap
 * then leads through the microphone permission to EnterLevel. From there Update drives the voice,
 * the map and the camera while isStartGame is set and isDoneGame is not. A crash clears
 * isStartGame until Revive sets it again, while a win sets isDoneGame for good.
 */
#include "minigames/challenge/elastic/ElasticManager.h"

#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/CameraFollow.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/Helper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/device/Permissions.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/elastic/ChangeCar.h"
#include "minigames/challenge/elastic/ElasticKeys.h"
#include "minigames/challenge/elastic/ElasticVoice.h"
#include "minigames/challenge/elastic/MapMoveCar.h"
#include "minigames/challenge/elastic/MapRandomCar.h"
#include "minigames/challenge/elastic/PlayerCheck.h"
#include "minigames/challenge/elastic/UIMicCar.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Elastic {

engine::Ref<ElasticManager> ElasticManager::Ins;

void ElasticManager::Awake() {
    Ins = this;
}

// This scene has a camera of its own, so the shared one is off while the manager is enabled.
// OnDisable must turn it on again, or the scenes that rely on it would stay without it.
void ElasticManager::ShowMasterCamera(bool shown) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(shown);
}

void ElasticManager::OnEnable() {
    ShowMasterCamera(false);
}

void ElasticManager::OnDisable() {
    ShowMasterCamera(true);
}

void ElasticManager::OnDestroy() {
    // Cleared only if it still points here, so a manager that has already taken over Ins isn't
    // lost when the old one goes.
    if (Ins.get() == this) Ins = nullptr;
}

int ElasticManager::GetLevelNormalVoice() const {
    return engine().prefs().GetCount(ElasticKeys::Level(isAnimal));
}

void ElasticManager::SetLevelNormalVoice(int lvl) {
    // The level and the random map drawn for it are saved as one step.
    Pelican::SaveStep::Run("Elastic level", [&] {
        // Levels count from 0, so with two hand-made maps, 0 and 1 use those and 2 is the first
        // that needs a random map.
        if (lvl >= static_cast<int>(objMap.size()) && mapRandom) mapRandom->SetLvlNew(lvl);
        engine().prefs().SetInt(ElasticKeys::Level(isAnimal), lvl);
    });
}

void ElasticManager::Start() {
    if (btnTapToPlay) {
        engine::Ref<ElasticManager> self = this;
        btnTapToPlay->onClick.AddListener([self] {
            if (self) self->OnClickTapToPlay();
        });
    }
    levelNow = GetLevelNormalVoice();
    if (uIMicCar) uIMicCar->level = levelNow;
    // The very first level goes straight to its hint; later ones show the chooser first, and
    // either answer ends in BeginGame.
    if (levelNow <= 0 || !uIChooseSkinAll) {
        BeginGame();
    } else {
        uIChooseSkinAll->Show(true, true);
        uIChooseSkinAll->Init();
        engine::Ref<ElasticManager> self = this;
        uIChooseSkinAll->ActionTouchBtn = [self] {
            if (!self) return;
            self->ChangeCar();
            self->BeginGame();
        };
        uIChooseSkinAll->ActionNoThank = [self] {
            if (self) self->BeginGame();
        };
    }
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(levelNow, 1), true);
    // Built while the chooser may still be open; choosing a vehicle later replaces only the
    // vehicle, not the map.
    BuildMap();
    if (uiRevive) {
        engine::Ref<ElasticManager> self = this;
        uiRevive->OnRevive = [self] {
            if (self) self->Revive();
        };
        uiRevive->OnLose = [self] {
            if (self) self->ShowUILose();
        };
    }
}

// Puts up the map for levelNow: a hand-made one is built anew under mapMove, while the random one
// is a lasting object that is emptied, switched on and filled again. Only one of the two is left
// showing.
void ElasticManager::BuildMap() {
    if (txtLevelNum) txtLevelNum->setText(std::string("LEVEL ").append(std::to_string(levelNow + 1)));
    if (objMapNow) engine().Destroy(objMapNow.get());
    objMapNow = nullptr;
    if (levelNow >= static_cast<int>(objMap.size())) {
        if (mapRandom) {
            mapRandom->DeleteAll();
            mapRandom->gameObject()->SetActive(true);
            mapRandom->Init();
        }
        return;
    }
    if (mapRandom) mapRandom->gameObject()->SetActive(false);
    if (mapMove) objMapNow = objMap[static_cast<size_t>(levelNow)](mapMove->gameObject());
}

void ElasticManager::ChangeCar() {
    if (!elasticVoice || carAlls.empty()) return;
    int skin = uIChooseSkinAll ? uIChooseSkinAll->numChooseFinal : 0;
    // A skin number without a vehicle falls back to vehicle 0, so the player still has something
    // to drive.
    if (skin < 0 || skin >= static_cast<int>(carAlls.size())) {
        engine::Log::Error("Elastic: no vehicle for skin " + std::to_string(skin) + ", showing vehicle 0");
        skin = 0;
    }
    if (changeCar) engine().Destroy(changeCar->gameObject());
    changeCar = carAlls[static_cast<size_t>(skin)](elasticVoice->gameObject());
    // The voice and the map mover keep their own references, so both must be moved to the new
    // vehicle along with changeCar; the old one has just been destroyed.
    elasticVoice->changeCar = changeCar;
    if (mapMove) mapMove->changeCar = changeCar;
}

// Shows only the hints for the first two levels; play itself waits for the tap.
void ElasticManager::BeginGame() {
    if (!uIMicCar) return;
    if (levelNow == 0)
        uIMicCar->TurnOnTut();
    else if (levelNow == 1)
        uIMicCar->TurnOnTut3();
}

void ElasticManager::ShowWarning(bool shown) {
    if (warningMessage) warningMessage->SetActive(shown);
}

void ElasticManager::StartGame() {
    if (isStartGame || isDoneGame) return;
    auto& permissions = engine().System<engine::PlatformServices>().permissions();
    const char* mic = engine::device::Permissions::kRecordAudio;
    if (permissions.HasPermission(mic)) {
        EnterLevel();
        return;
    }
    AskMicroPhonePermission();
}

// After a refusal the tap button is still there, since only EnterLevel hides it, so another tap
// asks again. The callbacks test their reference because the answer can come after the manager is
// gone.
void ElasticManager::AskMicroPhonePermission() {
    // Coming back from the system's question shows no app-open ad.
    Pelican::Utilities::Helper::IsPausePermission = true;
    auto& permissions = engine().System<engine::PlatformServices>().permissions();
    engine::Ref<ElasticManager> self = this;
    permissions.Request(engine::device::Permissions::kRecordAudio,
                        {[self](const std::string&) {
                             if (self) self->StartCoroutine(self->EnterNextFrame());
                         },
                         [self](const std::string&) {
                             if (self) self->ShowWarning(true);
                         },
                         [self](const std::string&) {
                             if (self) self->ShowWarning(true);
                         }});
}

engine::Routine ElasticManager::EnterNextFrame() {
    co_await engine::NextFrame{};
    EnterLevel();
}

void ElasticManager::EnterLevel() {
    if (microphoneInput) microphoneInput->Init();
    // Takes away the notice that an earlier refusal may have left.
    ShowWarning(false);
    isStartGame = true;
    if (btnTapToPlay) btnTapToPlay->gameObject()->SetActive(false);
    if (changeCar) changeCar->PlayCheckAnimal(true);
}

void ElasticManager::Update() {
    if (!isStartGame || isDoneGame) return;
    // The voice goes first, so the map, the camera and the microphone bar work with this frame's
    // state of it.
    if (elasticVoice) elasticVoice->UpdateInGame();
    if (mapMove) mapMove->UpdateInGame();
    if (cameraFollow) cameraFollow->UpdateInGame();
    if (uIMicCar && elasticVoice) uIMicCar->FillImageMic(elasticVoice->volume);
}

// The map normally slides towards lower z, so a positive mapZ takes it away from the vehicle. Both
// moves are relative to the current place. When the map arrives, its speed is set to zero and
// DelayStartBegin is started. With thenTrigger, the vehicle's collider is switched on again as the
// camera's move ends, so that step needs cameraFollow to be set.
void ElasticManager::PushBack(float mapZ, float mapSeconds, float cameraSeconds, bool thenTrigger) {
    if (mapMove) {
        engine::Ref<MapMoveCar> map = mapMove;
        engine::Tweens::DOMoveZ(map->transform(), mapZ, mapSeconds)
            .SetRelative()
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([map] {
                if (!map) return;
                map->StartCoroutine(map->DelayStartBegin());
                map->speedNow = 0.0f;
            });
    }
    if (cameraFollow) {
        engine::Ref<CameraFollow> follow = cameraFollow;
        engine::Ref<PlayerCheck> check = playerCheck;
        // Following is off during the tween; otherwise both would set the camera's position.
        follow->isFollow = false;
        engine::Tweens::DOMoveZ(follow->transform(), 2.0f, cameraSeconds)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .OnComplete([follow, check, thenTrigger] {
                if (follow) follow->isFollow = true;
                if (thenTrigger && check)
                    if (auto* c = check->gameObject()->GetComponent<engine::Collider3D>())
                        c->setEnabled(true);
            });
    }
}

void ElasticManager::KnockBack() {
    // The distances suit the spacing of the maps: 8 of the animal's 16 units between obstacles, 15
    // of the car's 32. The collider stays on, unlike after a crash.
    if (isAnimal)
        PushBack(8.0f, 0.75f, 0.5f, false);
    else
        PushBack(15.0f, 0.6f, 0.5f, false);
}

void ElasticManager::GoRevive() {
    if (!isStartGame || isDoneGame) return;
    // Switched off first, so the wall can't be hit again before the revived vehicle is clear of
    // it. PushBack switches it on again.
    if (playerCheck)
        if (auto* c = playerCheck->gameObject()->GetComponent<engine::Collider3D>()) c->setEnabled(false);
    isStartGame = false;
    if (uIMicCar) uIMicCar->DoneGame();
    if (fxExplo) fxExplo->Play();
    // Hides the vehicle, which hangs under this object. The popup's delay runs on the manager
    // instead, so it isn't cut off with it.
    if (elasticVoice) elasticVoice->gameObject()->SetActive(false);
    if (soundAll) soundAll->PlayFxSound(0);
    StartCoroutine(ShowReviveLater());
}

engine::Routine ElasticManager::ShowReviveLater() {
    co_await Pelican::Yielders::Get(kReviveDelay);
    if (uiRevive) uiRevive->Show(true, true);
}

// Carries on the same run without going through EnterLevel, so the microphone isn't set up again.
// The push is longer than a knock-back, 10 against 8 for the animal and 19 against 15 for the car,
// and the collider returns after 0.5 s or 0.9 s.
void ElasticManager::Revive() {
    isStartGame = true;
    if (elasticVoice) elasticVoice->gameObject()->SetActive(true);
    if (isAnimal) {
        PushBack(10.0f, 0.75f, 0.5f, true);
        if (changeCar) changeCar->PlayCheckAnimal(true);
    } else {
        PushBack(19.0f, 1.0f, 0.9f, true);
    }
}

void ElasticManager::ShowUILose() {
    // The saved level is left alone, so the next try is at the same one.
    if (uiLose) uiLose->Show(true);
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(levelNow, 1), REASON_LOSE::STUCK_LEVEL);
}

void ElasticManager::WinGame() {
    if (isDoneGame) return;
    if (uIMicCar) uIMicCar->EndTut();
    // Raised before saving, so the stored number is the next level's index and also the won
    // level's number counted from 1. Winning index 0 saves 1, and ShowWinLater reports 1, the same
    // number that Start reported.
    levelNow += 1;
    SetLevelNormalVoice(levelNow);
    // From here Update stands still, and a second touch of the finish returns at the top instead
    // of skipping a level.
    isDoneGame = true;
    if (playerCheck) playerCheck->isDoneGame = true;
    if (Pelican::GameManager::Instance()) {
        if (objBtnCamera) objBtnCamera->SetActive(false);
        Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
        if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
        if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    }
    StartCoroutine(ShowWinLater());
    if (uIMicCar) uIMicCar->DoneGame();
    if (changeCar) changeCar->PlayCheckAnimal(false);
    if (elasticVoice) elasticVoice->DoneGame();
}

engine::Routine ElasticManager::ShowWinLater() {
    co_await Pelican::Yielders::Get(kWinDelay);
    if (uIWin) uIWin->Show(true, true);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(GetLevelNormalVoice());
}

}  // namespace Challenge::Elastic
