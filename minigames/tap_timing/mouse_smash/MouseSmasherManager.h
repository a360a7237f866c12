#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "minigames/tap_timing/core/WaveGameManager.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace MiniGame::HorseRacing {

// Mouse smash: waves call the racers' rows; a light runs along each called row and a mouse pops up
// under the racer's hammer for a second. The best score after the last wave wins.
class MouseSmasherManager : public WaveGameManager {
public:
    float timer = 0.0f;
    engine::Color originalColor = engine::Color::white();
    engine::Color customColor{0.85f, 0.85f, 0.95f, 1};
    std::vector<engine::Ref<engine::SceneObject>> stepsPrefab;
    engine::Ref<engine::SceneObject> backGround;
    engine::Ref<engine::SceneObject> movingFlatForm;
    engine::Ref<engine::Camera> gameCamera;  // the scene's own camera, fitted to the screen width

    static constexpr float kRowInterval = 0.5f;
    static constexpr float kLastRunInterval = 0.25f;

    static MouseSmasherManager* Instance();

    void OnEnable() override;
    void EndGame() override;
    TapTimingSettings Settings() const override;

    // Calls the rows of `index` (0 calls every row), 1.5 s apart when there are two.
    engine::Routine ShootWave(int ballsInWave, float duration, int index) override;
    // The field of view that fits the layout to a screen of this safe-area width in pixels.
    static float FieldOfViewForWidth(float safeWidth);
    void AdjustCameraToFitWidth(engine::Camera* cam);

protected:
    void OnGameStart() override;
    int OrdinaryWaveSize() override;
    // Every row once more, with faster lights.
    void OnLastWave() override;
    float LastWaitSeconds() const override { return 3.0f; }
    void RestoreSceneLook() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace MiniGame::HorseRacing
