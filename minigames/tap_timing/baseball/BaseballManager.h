#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace MiniGame::HorseRacing {

// Baseball: launchers fire balls at the batters in waves; a swing is judged as the ball passes. After the
// last wave the best score wins, ties included.
class BaseballManager : public TapTimingManager {
public:
    std::vector<engine::Ref<engine::SceneObject>> characterModels;
    float minInterval = 2.5f;
    float maxInterval = 5.0f;
    float nextShootTime = 0.0f;
    engine::Color originalColor = engine::Color::white();
    engine::Color customColor{0.85f, 0.9f, 1.0f, 1};
    engine::Ref<engine::Camera> lookCamera;  // whose background carries the game's light
    std::vector<int> waves{4, 4, 8};
    float waveInterval = 5.0f;
    int waveCount = 0;

    static BaseballManager* Instance();

    void Start() override;
    void EndGame() override;
    void SetCharactersEndGame(int maxscore) override;
    void SetNextShootTime();
    engine::Routine ShootingRoutine();
    engine::Routine ShootWave(int ballsInWave, float duration, int index);
    void RotateCharacter();
    void ShootingCheckUpdate() {}
    // The waves of the level: the entry of `waves` for the level, the last one past the table.
    int MaxWaves() const;
    TapTimingSettings Settings() const override;

protected:
    void ConfigureCharacter(Character& c) override;
    void OnGameStart() override;
    void RestoreSceneLook() override;
};

}  // namespace MiniGame::HorseRacing
