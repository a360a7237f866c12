#pragma once

#include <functional>
#include <vector>

#include "core/game/LevelManager.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class MissionCount;
class MissionTime;

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::PinWood {

class Cat;
class Pin;
class UIChooseSkinPinWood;
class Wood;

// Pin wood: each tap drives the waiting pin into the post, which then moves on by a pin's height and
// brings the cats on its top nearer the pins; a pin that meets a cat from at most 0.7 below loses. Before
// the first win the target is exactly 16 pins.
class LevelPinWoodController : public Pelican::LevelManager {
public:
    enum class GameState { LOBBY = 0, IN_GAME = 1, END_GAME = 2 };
    static LevelPinWoodController* Ins;
    static constexpr const char* kWinKey = "WinPinWood";
    static constexpr int kFirstTarget = 16;

    engine::Ref<ChallengeGame> game;
    std::function<Pin*(engine::SceneObject* parent)> prefabPin;
    engine::Ref<engine::SceneObject> posStart;
    engine::Ref<Wood> wood;
    std::vector<engine::Ref<Cat>> listCats;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<MissionCount> missionCount;
    engine::Ref<engine::SceneObject> finger;
    engine::Ref<Pin> pinCurrent;
    GameState currentGameState = GameState::LOBBY;
    engine::Ref<UIChooseSkinPinWood> uIChooseSkinPinWood;
    int numSkinNow = 0;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::SceneObject> roof;  // the post's top, where the cats sit

    void Awake() override;
    void StartLevel() override {}
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CreatePin();
    void ApplySkin(int skin);

private:
    void StartCats();
    void PinIn();
    void CatHit();
    void Win();
    void Lose();
    void FitCamera(float seconds);
    void SeatCats();
};

}  // namespace Challenge::PinWood
