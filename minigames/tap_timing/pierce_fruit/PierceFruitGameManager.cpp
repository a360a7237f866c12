#include "minigames/tap_timing/pierce_fruit/PierceFruitGameManager.h"

#include <algorithm>

#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/PoolType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/FocusObjectTut.h"
#include "minigames/tap_timing/core/Player.h"

namespace MiniGame::HorseRacing {

PierceFruitGameManager* PierceFruitGameManager::Instance() {
    return dynamic_cast<PierceFruitGameManager*>(TapTimingManager::Instance());
}

TapTimingSettings PierceFruitGameManager::Settings() const {
    TapTimingSettings s;
    s.tutStep1Key = "tut_pierce_fruit_step1";
    s.tutStep2Key = "tut_pierce_fruit_step2";
    s.focusDelay = 2.1f;
    s.winDelayTutorial = 3.0f;
    s.winDelay = 3.0f;
    s.loseDelay = 3.0f;
    return s;
}

void PierceFruitGameManager::Awake() {
    TapTimingManager::Awake();
    // The focus overlay belongs to the tutorial only.
    if (LevelNow() >= 1 && focusTut) focusTut->gameObject()->SetActive(false);
}

void PierceFruitGameManager::ConfigureCharacter(Character& c) {
    c.niceHitRadius = 0.4f;
    c.gameoffset = -1.0f;
}

void PierceFruitGameManager::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    engine().time().targetFrameRate = 60;
    // The game's sky replaces the scene's while it plays.
    if (mainCamera) {
        originalSkybox = mainCamera->backgroundColor;
        mainCamera->backgroundColor = customSkybox;
    }
}

void PierceFruitGameManager::RestoreSceneLook() {
    if (mainCamera) mainCamera->backgroundColor = originalSkybox;
}

void PierceFruitGameManager::SetNextShootTime() {
    nextShootTime = engine().random().Range(minInterval, maxInterval);
}

int PierceFruitGameManager::MaxWaves() const {
    if (waves.empty()) return 0;
    const int k = std::clamp(LevelNow(), 0, static_cast<int>(waves.size()) - 1);
    return waves[static_cast<size_t>(k)];
}

void PierceFruitGameManager::OnGameStart() {
    SetNextShootTime();
    StartCoroutine(ShootingRoutine());
}

engine::Routine PierceFruitGameManager::ShootingRoutine() {
    const int maxWaves = MaxWaves();
    while (waveCount < maxWaves) {
        // The fruit of the wave before is put away as the next one begins.
        if (waveCount > 0) ClearFruit();
        waveCount += 1;
        if (waveCount % 4 != 0) {
            int n = engine().random().Range(2, 4);
            if (CheckNeedTut()) n = 1;
            StartCoroutine(ShootWave(n, waveInterval, 0));
            co_await engine::WaitSeconds(waveInterval);
        } else {
            // Every fourth wave is a salvo: launchers 1, 2 and 3 in turn.
            for (int k = 1; k <= 3; ++k) {
                StartCoroutine(ShootWave(1, 1.0f, k));
                co_await engine::WaitSeconds(1.0f);
            }
            co_await engine::WaitSeconds(waveInterval - 3.0f);
        }
    }
    ClearFruit();
    co_await engine::WaitSeconds(2.0f);
    EndGame();
}

engine::Routine PierceFruitGameManager::ShootWave(int ballsInWave, float duration, int index) {
    const float gap = ballsInWave >= 2 ? duration / static_cast<float>(ballsInWave + 4) : 0.0f;
    for (int i = 0; i < ballsInWave; ++i) {
        auto fruit = static_cast<MiniGame::ValdekJO::PoolType>(engine().random().Range(2, 8));
        EventManager::CallOnShootingFruit(index, fruit);
        co_await engine::WaitSeconds(gap);
    }
}

void PierceFruitGameManager::ClearFruit() {
    for (auto& c : characters)
        if (c) c->ClearFruit();
}

void PierceFruitGameManager::SetCharactersEndGame(int maxscore) {
    TapTimingManager::SetCharactersEndGame(maxscore);
    // The racers turn round to face the camera.
    for (auto& c : characters)
        if (c) c->transform()->setRotation(engine::Quaternion::identity());
}

void PierceFruitGameManager::RotateCharacter() {
    for (size_t i = 0; i < characters.size() && i < characterModels.size(); ++i)
        if (characterModels[i])
            characterModels[i]->transform()->setLocalRotation(engine::Quaternion::identity());
}

void PierceFruitGameManager::EndGame() {
    if (gameState == GameState::End) return;
    gameState = GameState::End;
    if (fadingPanel) fadingPanel->SetActive(true);
    if (playerHorse) playerHorse->StopMoving();
    if (finishText) finishText->SetActive(true);
    if (audioSource) audioSource->Stop();
    SoundManager::PlaySound(SoundEffect::Finish);
    EndByScore();
    RotateCharacter();
}

}  // namespace MiniGame::HorseRacing
