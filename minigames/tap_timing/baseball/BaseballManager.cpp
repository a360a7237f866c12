#include "minigames/tap_timing/baseball/BaseballManager.h"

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
#include "minigames/tap_timing/core/Player.h"

namespace MiniGame::HorseRacing {

BaseballManager* BaseballManager::Instance() {
    return dynamic_cast<BaseballManager*>(TapTimingManager::Instance());
}

TapTimingSettings BaseballManager::Settings() const {
    TapTimingSettings s;
    s.tutStep1Key = "tut_baseball_step1";
    s.tutStep2Key = "tut_baseball_step2";
    s.focusDelay = 2.0f;
    s.winDelayTutorial = 3.0f;
    s.winDelay = 3.0f;
    s.loseDelay = 3.0f;
    return s;
}

void BaseballManager::ConfigureCharacter(Character& c) {
    c.niceHitRadius = 0.4f;
    c.gameoffset = -1.0f;
}

void BaseballManager::Start() {
    engine().time().targetFrameRate = 60;
    if (lookCamera) {
        originalColor = lookCamera->backgroundColor;
        lookCamera->backgroundColor = customColor;
    }
}

void BaseballManager::RestoreSceneLook() {
    if (lookCamera) lookCamera->backgroundColor = originalColor;
}

void BaseballManager::SetNextShootTime() {
    nextShootTime = engine().random().Range(minInterval, maxInterval);
}

int BaseballManager::MaxWaves() const {
    if (waves.empty()) return 0;
    const int k = std::clamp(LevelNow(), 0, static_cast<int>(waves.size()) - 1);
    return waves[static_cast<size_t>(k)];
}

void BaseballManager::OnGameStart() {
    SetNextShootTime();
    StartCoroutine(ShootingRoutine());
}

engine::Routine BaseballManager::ShootingRoutine() {
    const int maxWaves = MaxWaves();
    while (waveCount < maxWaves) {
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
    co_await engine::WaitSeconds(2.0f);
    EndGame();
}

engine::Routine BaseballManager::ShootWave(int ballsInWave, float duration, int index) {
    const float gap = ballsInWave >= 2 ? duration / static_cast<float>(ballsInWave + 4) : 0.0f;
    for (int i = 0; i < ballsInWave; ++i) {
        auto fruit = static_cast<MiniGame::ValdekJO::PoolType>(engine().random().Range(2, 5));
        EventManager::CallOnShootingFruit(index, fruit);
        co_await engine::WaitSeconds(gap);
    }
}

void BaseballManager::SetCharactersEndGame(int maxscore) {
    TapTimingManager::SetCharactersEndGame(maxscore);
    for (auto& c : characters)
        if (c && c->currentAnimalModel) c->currentAnimalModel->transform()->setLocalPosition({-0.2f, 0, 0});
}

void BaseballManager::RotateCharacter() {
    for (auto& c : characters)
        if (c && c->currentAnimalModel)
            c->currentAnimalModel->transform()->setLocalRotation(engine::Quaternion::identity());
}

void BaseballManager::EndGame() {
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
