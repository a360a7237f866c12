#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace Minigame::DogWoof {

class PlayerBark;
class EnemyAI;

// The tug-of-war bar: positive scores favour the player; either end decides the battle.
class BattleManager : public engine::Component {
public:
    static constexpr float kSliderTween = 0.2f;
    static constexpr float kEndFade = 0.5f;
    static constexpr float kWinScreenDelay = 1.5f;
    static constexpr float kLoseScreenDelay = 1.2f;

    engine::Ref<engine::Slider> tugOfWarSlider;
    float maxScore = 100.0f;
    float currentScore = 0.0f;
    engine::Ref<PlayerBark> player;
    engine::Ref<EnemyAI> enemy;
    engine::Ref<engine::Image> imgBg;
    engine::Color colorEndGame{0.25f, 0.2f, 0.35f, 1};

    void Awake() override;
    // Adds forceAmount per second of this frame to the score; the bar follows in a fifth of a second.
    void AddForce(float forceAmount);
    void CheckWinCondition();
    // Where the bar stands between -1 (the computer's end) and +1 (the player's end).
    float SliderRatio() const;

private:
    void EndBattle(bool playerWins);
    engine::Routine OpenWin();
    engine::Routine OpenLose();
};

}  // namespace Minigame::DogWoof
