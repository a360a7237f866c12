#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

namespace Minigame::DogWoof {

class PlayerBark;
class EnemyAI;

// The tug-of-war bar: positive scores favour the player; either end decides the battle.
class BattleManager : public engine::Component {
public:
    float maxScore = 100.0f;
    float currentScore = 0.0f;
    // What the bar shows: follows the score within a fifth of a second.
    float sliderValue = 0.0f;
    engine::Ref<engine::Image> barFill;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<PlayerBark> player;
    engine::Ref<EnemyAI> enemy;

    void Awake() override;
    void Update() override;
    // Adds forceAmount per second of this frame to the score.
    void AddForce(float forceAmount);
    void CheckWinCondition();
    // Where the bar stands between -1 (the computer's end) and +1 (the player's end).
    float SliderRatio() const { return maxScore > 0 ? sliderValue / maxScore : 0.0f; }
};

}  // namespace Minigame::DogWoof
