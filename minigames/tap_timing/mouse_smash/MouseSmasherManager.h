#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace MiniGame::HorseRacing {

// Mouse smash: waves call the racers' rows; a light runs along each called row and a mouse pops up
// under the racer's hammer for a second. The best score after the last wave wins.
class MouseSmasherManager : public TapTimingManager {
public:
    std::vector<engine::Ref<engine::SceneObject>> characterModels;
    float minInterval = 2.5f;
    float maxInterval = 5.0f;
    float timer = 0.0f;
    float nextShootTime = 0.0f;
    engine::Color originalColor = engine::Color::white();
    engine::Color customColor{0.85f, 0.85f, 0.95f, 1};
    std::vector<int> waves{4, 4, 8};
    float waveInterval = 5.0f;
    int waveCount = 0;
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

    void SetNextShootTime();
    engine::Routine ShootingRoutine();
    engine::Routine ShootWave(int ballsInWave, float duration, int index);
    // The field of view that fits the layout to a screen of this safe-area width in pixels.
    static float FieldOfViewForWidth(float safeWidth);
    void AdjustCameraToFitWidth(engine::Camera* cam);
    int MaxWaves() const;

protected:
    void OnGameStart() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace MiniGame::HorseRacing
