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

// Baseball: launchers fire balls at the batters in waves; a swing is judged as the ball passes. After the
// last wave the best score wins, ties included.
class BaseballManager : public WaveGameManager {
public:
    engine::Color originalColor = engine::Color::white();
    engine::Color customColor{0.85f, 0.9f, 1.0f, 1};
    engine::Ref<engine::Camera> lookCamera;  // whose background carries the game's light

    static BaseballManager* Instance();

    void Start() override;
    void EndGame() override;
    void SetCharactersEndGame(int maxscore) override;
    void RotateCharacter();
    TapTimingSettings Settings() const override;

protected:
    void ConfigureCharacter(Character& c) override;
    void RestoreSceneLook() override;
};

}  // namespace MiniGame::HorseRacing
