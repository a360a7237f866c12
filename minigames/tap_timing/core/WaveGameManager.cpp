/*
 * Runs a wave game as one coroutine that counts the waves and paces them, starting a separate
 * coroutine for each ordinary wave or salvo shot. Shots go out as EventManager calls carrying a
 * launcher index and a fruit type. Subclasses change the flow through virtual hooks, and the game
 * ends after the last wait.
 */
#include "minigames/tap_timing/core/WaveGameManager.h"

#include <algorithm>

#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/PoolType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "minigames/tap_timing/core/EventManager.h"
#include "minigames/tap_timing/core/Player.h"

namespace MiniGame::HorseRacing {

void WaveGameManager::SetNextShootTime() {
    nextShootTime = engine().random().Range(minInterval, maxInterval);
}

int WaveGameManager::MaxWaves() const {
    if (waves.empty()) return 0;
    // Levels past the table reuse its last entry: with {4, 4, 8}, level 5 gives index 2 and 8
    // waves.
    const int k = std::clamp(LevelNow(), 0, static_cast<int>(waves.size()) - 1);
    return waves[static_cast<size_t>(k)];
}

void WaveGameManager::OnGameStart() {
    SetNextShootTime();
    StartCoroutine(ShootingRoutine());
}

int WaveGameManager::OrdinaryWaveSize() {
    return engine().random().Range(2, 4);
}

engine::Routine WaveGameManager::ShootingRoutine() {
    const int maxWaves = MaxWaves();
    while (waveCount < maxWaves) {
        if (waveCount > 0) OnWaveBoundary();
        waveCount += 1;
        if (waveCount % 4 != 0) {
            int n = OrdinaryWaveSize();
            if (CheckNeedTut()) n = 1;
            StartCoroutine(ShootWave(n, waveInterval, 0));
            co_await engine::WaitSeconds(waveInterval);
        } else {
            // Every fourth wave is a salvo: 1, 2 and 3 in turn.
            for (int k = 1; k <= 3; ++k) {
                StartCoroutine(ShootWave(1, 1.0f, k));
                co_await engine::WaitSeconds(1.0f);
            }
            // The salvo has already used three seconds, so an interval of 5 leaves 2 and both
            // kinds of wave last equally long.
            co_await engine::WaitSeconds(waveInterval - 3.0f);
        }
    }
    OnLastWave();
    co_await engine::WaitSeconds(LastWaitSeconds());
    EndGame();
}

engine::Routine WaveGameManager::ShootWave(int ballsInWave, float duration, int index) {
    // Dividing by n + 4 keeps the shots early in the wave: 3 shots over 5 seconds come about 0.71
    // apart, the last at 1.43.
    const float gap = ballsInWave >= 2 ? duration / static_cast<float>(ballsInWave + 4) : 0.0f;
    for (int i = 0; i < ballsInWave; ++i) {
        auto fruit =
            static_cast<MiniGame::ValdekJO::PoolType>(engine().random().Range(2, LastFruitType() + 1));
        EventManager::CallOnShootingFruit(index, fruit);
        co_await engine::WaitSeconds(gap);
    }
}

void WaveGameManager::EndWaveGame() {
    gameState = GameState::End;
    if (fadingPanel) fadingPanel->SetActive(true);
    if (playerHorse) playerHorse->StopMoving();
    if (finishText) finishText->SetActive(true);
    if (audioSource) audioSource->Stop();
    SoundManager::PlaySound(SoundEffect::Finish);
    EndByScore();
}

}  // namespace MiniGame::HorseRacing
