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

// Pierce fruit: launchers throw fruit at the racers in waves and each racer stabs what reaches it; the
// fruit stays on the weapon until the next wave. After the last wave the best score wins, ties included.
class PierceFruitGameManager : public TapTimingManager {
public:
    std::vector<engine::Ref<engine::SceneObject>>
        characterModels;  // parallel to characters, turned at the end
    float minInterval = 2.5f;
    float maxInterval = 5.0f;
    float timer = 0.0f;
    float nextShootTime = 0.0f;
    engine::Color originalColor = engine::Color::white();
    engine::Color customColor = engine::Color::white();
    engine::Ref<engine::Camera> mainCamera;  // the scene's camera: its background is the sky
    engine::Color originalSkybox = engine::Color::white();
    engine::Color customSkybox{0.45f, 0.75f, 0.95f, 1};
    std::vector<int> waves{4, 4, 8};
    float waveInterval = 5.0f;
    int waveCount = 0;

    static PierceFruitGameManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void EndGame() override;
    void SetCharactersEndGame(int maxscore) override;
    TapTimingSettings Settings() const override;

    void SetNextShootTime();
    engine::Routine ShootingRoutine();
    engine::Routine ShootWave(int ballsInWave, float duration, int index);
    void ShootingCheckUpdate() {}
    // Every racer puts away the fruit on its weapon.
    void ClearFruit();
    void RotateCharacter();
    // The waves of the level: the entry of `waves` for the level, the last one past the table.
    int MaxWaves() const;

protected:
    void ConfigureCharacter(Character& c) override;
    void OnGameStart() override;
    void RestoreSceneLook() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace MiniGame::HorseRacing
