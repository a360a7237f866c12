/*
 * Runs one level from building the map to the win or loss. DrawLine asks CanDraw before a stroke
 * and calls OnLineDone after it, which sets isDefending; from then on Update releases the bees and
 * counts timeLimit down. GameWin and GameLose both set isGameOver, so only the first outcome
 * counts, and each leaves its delayed part to a routine. The level's other classes reach this
 * object through Ins.
 */
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"

#include <algorithm>
#include <string>

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/ScreenAds.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/save_doge/ActorSave.h"
#include "minigames/brainrot_voice/save_doge/BeeMove.h"
#include "minigames/brainrot_voice/save_doge/DrawLine.h"
#include "minigames/brainrot_voice/save_doge/MapSaveDoge.h"
#include "minigames/brainrot_voice/save_doge/NestManager.h"
#include "minigames/brainrot_voice/save_doge/UiGameplay.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::SaveDoge {

SaveDogeManager* SaveDogeManager::Ins = nullptr;

void SaveDogeManager::Awake() {
    Ins = this;
    timeLimit = 8.9f;
}

void SaveDogeManager::Start() {
    if (levelControl) levelControl->Init();
    level = levelControl ? levelControl->levelNow : 0;
    if (mapSaveDogeNow) engine().Destroy(mapSaveDogeNow->gameObject());
    mapSaveDogeNow = nullptr;
    if (!buildMap || mapCount <= 0) {
        engine::Log::Error("SaveDogeManager: no map template; the level cannot start.");
        // Marks the level as over, so CanDraw refuses strokes and Update does nothing without a
        // map.
        isGameOver = true;
        return;
    }
    // Maps repeat once the levels outnumber them: with 10 maps, level 12 uses map 2.
    mapSaveDogeNow = buildMap(gameObject(), level % mapCount);
    // The first level shows the tutorial, hides the hint button and skips the skin choice.
    bool first = level == 0;
    if (mapSaveDogeNow && mapSaveDogeNow->objectTut) mapSaveDogeNow->objectTut->SetActive(first);
    if (objLevelFirst) objLevelFirst->SetActive(true);
    if (textTimeSave) textTimeSave->gameObject()->SetActive(false);
    if (btnTutVideo) btnTutVideo->gameObject()->SetActive(!first);
    if (!first && uIChooseSkinAll) {
        uIChooseSkinAll->Show(true, true);
        uIChooseSkinAll->Init();
        // The screen keeps this callback, so it holds a Ref and not a bare pointer, in case the
        // manager goes first.
        engine::Ref<SaveDogeManager> self(this);
        uIChooseSkinAll->ActionTouchBtn = [self] {
            if (self && self->uIChooseSkinAll) self->ChangeAnimal(self->uIChooseSkinAll->numChooseFinal);
        };
    }
    if (auto* sdk = Pelican::SDKManager::Instance()) {
        if (first) sdk->TutLevelStart("tut_save_doge_step1");
        // Levels count from 0 but are reported from 1. The saturated addition keeps the highest
        // int from overflowing.
        sdk->StartLevelEvent(engine::AddSaturated(level, 1), true);
    }
}

void SaveDogeManager::OnDestroy() {
    if (mapSaveDogeNow && mapSaveDogeNow->objectTut) engine().Destroy(mapSaveDogeNow->objectTut.get());
    // Leaving counts as quitting only while the level is undecided; a win or loss has its own
    // event.
    if (!isGameOver && mapSaveDogeNow)
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->QuitLevelEvent(engine::AddSaturated(level, 1), 0);
    if (Ins == this) Ins = nullptr;
}

// Also refuses while the skin screen is open, so choosing a skin cannot start a line.
bool SaveDogeManager::CanDraw() const {
    return !isGameOver && mapSaveDogeNow && !(uIChooseSkinAll && uIChooseSkinAll->IsShow());
}

// A character here is a colour: num picks the tint for each dog's sprite. An index out of range
// changes nothing.
void SaveDogeManager::ChangeAnimal(int num) {
    if (num < 0 || num >= static_cast<int>(skeletonsCharacter.size())) {
        engine::Log::Warning("SaveDogeManager: no character " + std::to_string(num) +
                             "; the dogs stay as they are.");
        return;
    }
    if (!mapSaveDogeNow) return;
    for (auto& dog : mapSaveDogeNow->Doge)
        if (dog)
            if (auto* skin = dog->gameObject()->GetComponentInChildren<engine::SpriteRenderer>())
                skin->color = skeletonsCharacter[num];
}

void SaveDogeManager::OnClickBtnTutVideo() {
    if (isGameOver) return;
    Pelican::SoundManager::PlayClick();
    engine::Ref<SaveDogeManager> self(this);
    ScreenAds::Reward(
        [self] {
            // The reward arrives later, when the manager or its map may be gone, so both are
            // tested again.
            if (!self || !self->mapSaveDogeNow) return;
            if (self->mapSaveDogeNow->objectTut) self->mapSaveDogeNow->objectTut->SetActive(true);
            if (self->btnTutVideo) self->btnTutVideo->gameObject()->SetActive(false);
            if (auto* sdk = Pelican::SDKManager::Instance())
                sdk->SpendItem("hint_save_doge", 1, self->level + 1);
        },
        kHintPlacement);
}

// Starts the defence: the obstacles drop, the interface changes over and the tutorial is hidden.
void SaveDogeManager::OnLineDone() {
    if (!mapSaveDogeNow) return;
    mapSaveDogeNow->HamGiDo();
    if (uiGameplay) {
        uiGameplay->OpenUiSave();
    } else {
        if (objLevelFirst) objLevelFirst->SetActive(false);
        if (textTimeSave) {
            textTimeSave->gameObject()->SetActive(true);
            textTimeSave->setText("5");
        }
    }
    if (mapSaveDogeNow->objectTut) mapSaveDogeNow->objectTut->SetActive(false);
    if (level == 0)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->TutLevelComplete("tut_save_doge_step1", "draw");
    // Opens the gate in Update; until this is set, no bee leaves a nest and the time stands still.
    isDefending = true;
}

void SaveDogeManager::Update() {
    if (!isDefending || isGameOver || !mapSaveDogeNow) return;
    for (auto& nest : mapSaveDogeNow->nestManagers)
        if (nest) nest->ReleaseStep();
    mapSaveDogeNow->CheckGameOver();
    // CheckGameOver may just have lost the level through GameLose; the countdown must not go on in
    // that frame.
    if (isGameOver) return;
    // Drops the Refs of bees destroyed since the last frame, so the list does not grow with dead
    // entries.
    std::erase_if(listBeeMove, [](const engine::Ref<BeeMove>& b) { return !b; });
    // The cast cuts off the fraction: 8.9 shows as 8 and 0.4 as 0. The max keeps a negative rest
    // from showing.
    if (textTimeSave) textTimeSave->setText(std::to_string(static_cast<int>(std::max(0.0f, timeLimit))));
    // Tested before the subtraction, so the win comes one frame after the time has run out.
    if (timeLimit <= 0)
        GameWin();
    else
        timeLimit -= engine().time().deltaTime;
}

void SaveDogeManager::Vibrate(int ms) {
    Pelican::GameManager::Vibrate(engine(), ms);
}

void SaveDogeManager::GameLose() {
    Vibrate(50);
    if (isGameOver) return;
    if (DrawLine::Ins && DrawLine::Ins->soundAllLoop) DrawLine::Ins->soundAllLoop->PauseFxSound();
    // Set before the routine starts, so a second fallen dog or a late win cannot end the level
    // again.
    isGameOver = true;
    StartCoroutine(LoseRoutine());
}

// Returns null when there is no place, no template or no instance, so callers must allow for that.
// The effect hangs under the manager and not the map, so it stays visible when LoseRoutine hides
// the map, and it is destroyed after kFxSeconds.
engine::SceneObject* SaveDogeManager::SpawnFx(const std::string& name, engine::Transform* at, float scale) {
    if (!at) return nullptr;
    if (!engine().templates().Has(name)) {
        engine::Log::Warning("SaveDogeManager: no effect template " + name);
        return nullptr;
    }
    engine::SceneObject* fx = engine().Instantiate(name, transform());
    if (!fx) return nullptr;
    fx->transform()->setPosition(at->position());
    fx->transform()->setLocalScale({scale, scale, 1});
    engine().Destroy(fx, kFxSeconds);
    return fx;
}

void SaveDogeManager::CreateFxDeadBee(engine::Transform* at) {
    SpawnFx(fxDeadBee, at, 1.0f);
}

void SaveDogeManager::CreateFxDeadActor(engine::Transform* at) {
    // Every theme other than Lava, and a missing map, takes the poison effect and sound 2.
    bool lava = mapSaveDogeNow && mapSaveDogeNow->typeMap == TypeMap::Lava;
    SpawnFx(lava ? fxDeadLava : fxDeadPoison, at, 2.0f);
    if (soundAll) soundAll->PlayFxSound(lava ? 1 : 2);
}

engine::Routine SaveDogeManager::LoseRoutine() {
    // Leaves the map in view for two seconds before the lose screen replaces it.
    co_await Pelican::Yielders::Get(2.0f);
    if (mapSaveDogeNow) mapSaveDogeNow->gameObject()->SetActive(false);
    if (uILose) {
        uILose->Show(true);
        uILose->ShowSkipLevel();
    }
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(level, 1), REASON_LOSE::STUCK_LEVEL);
    // Set only after the wait, whereas WinRoutine sets it at once.
    isStopBee = true;
}

// Does nothing after a loss, so the dogs take their winning pose only when the level was still
// open.
void SaveDogeManager::GameWin() {
    if (isGameOver) return;
    if (DrawLine::Ins && DrawLine::Ins->soundAllLoop) DrawLine::Ins->soundAllLoop->PauseFxSound();
    if (mapSaveDogeNow)
        for (auto& dog : mapSaveDogeNow->Doge)
            if (dog) dog->ChangeWin();
    isGameOver = true;
    Vibrate(40);
    StartCoroutine(WinRoutine());
}

engine::Routine SaveDogeManager::WinRoutine() {
    isWin = true;
    isStopBee = true;
    if (objUiGameplay) objUiGameplay->SetActive(false);
    if (soundAll) soundAll->PlayFxSound(4);
    // Freezes the fallen obstacles so that nothing shifts during the wait before the win screen.
    if (mapSaveDogeNow)
        for (auto& body : mapSaveDogeNow->listObstacleNonKinematic)
            if (body) body->setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    if (Pelican::GameManager::Instance())
        if (auto* ui = Pelican::UI::UiController::Current())
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    co_await Pelican::Yielders::Get(1.5f);
    // Reports the level just played: level was copied in Start, so SetNextLevel below does not
    // alter it.
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(engine::AddSaturated(level, 1));
    if (uIWin) uIWin->Show(true, true);
    if (levelControl) levelControl->SetNextLevel();
}

}  // namespace TobiRK::SaveDoge
