#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "minigames/tap_timing/core/WaveGameManager.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace MiniGame::HorseRacing {

// Pierce fruit: launchers throw fruit at the racers in waves and each racer stabs what reaches it; the
// fruit stays on the weapon until the next wave. After the last wave the best score wins, ties included.
class PierceFruitGameManager : public WaveGameManager {
public:
    float timer = 0.0f;
    engine::Color originalColor = engine::Color::white();
    engine::Color customColor = engine::Color::white();
    engine::Ref<engine::Camera> mainCamera;  // the scene's camera: its background is the sky
    engine::Color originalSkybox = engine::Color::white();
    engine::Color customSkybox{0.45f, 0.75f, 0.95f, 1};

    static PierceFruitGameManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void EndGame() override;
    void SetCharactersEndGame(int maxscore) override;
    TapTimingSettings Settings() const override;

    // Every racer puts away the fruit on its weapon.
    void ClearFruit();
    void RotateCharacter();

protected:
    void ConfigureCharacter(Character& c) override;
    void RestoreSceneLook() override;
    int LastFruitType() const override { return 7; }
    // The fruit of the wave before is put away as the next one begins, and after the last.
    void OnWaveBoundary() override { ClearFruit(); }
    void OnLastWave() override { ClearFruit(); }

private:
    bool enabledOnce_ = false;
};

}  // namespace MiniGame::HorseRacing
