#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace engine {
class SceneObject;
}

namespace MiniGame::HorseRacing {

// The flow the wave games share (baseball, mouse smash, pierce fruit): `waves` waves of `waveInterval`
// seconds, every fourth a salvo to the launchers or rows 1, 2 and 3 a second apart, then a last wait and
// the end by score. Each game says what a wave fires and what happens between waves.
class WaveGameManager : public TapTimingManager {
public:
    std::vector<engine::Ref<engine::SceneObject>> characterModels;  // parallel to characters, where used
    float minInterval = 2.5f;
    float maxInterval = 5.0f;
    float nextShootTime = 0.0f;
    std::vector<int> waves{4, 4, 8};
    float waveInterval = 5.0f;
    int waveCount = 0;

    void SetNextShootTime();
    engine::Routine ShootingRoutine();
    // Fires n fruit at the launchers of `index` (0 reaches every launcher), evenly over the duration when
    // there are two or more: pool types 2 to LastFruitType().
    virtual engine::Routine ShootWave(int ballsInWave, float duration, int index);
    void ShootingCheckUpdate() {}
    // The waves of the level: the entry of `waves` for the level, the last one past the table.
    int MaxWaves() const;

protected:
    void OnGameStart() override;
    // The shots of an ordinary wave; the tutorial's waves fire one until its panel has opened.
    virtual int OrdinaryWaveSize();
    virtual int LastFruitType() const { return 4; }
    // Before every wave but the first.
    virtual void OnWaveBoundary() {}
    // After the last wave, before the last wait.
    virtual void OnLastWave() {}
    virtual float LastWaitSeconds() const { return 2.0f; }
    // The shared end: the fade, the player stopped, the finish text, the music off, the finish sound and
    // the end by score.
    void EndWaveGame();
};

}  // namespace MiniGame::HorseRacing
