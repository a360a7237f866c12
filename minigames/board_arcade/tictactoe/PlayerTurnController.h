#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace TicTacToe::SamoLD {

// The first-side chooser of the start menu: its button swaps which symbol moves first, and the two symbol
// images trade places.
class PlayerTurnController : public engine::Component {
public:
    static constexpr float kSwitchCooldown = 1.0f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kPunchScale = 1.2f;
    static constexpr float kPunchSeconds = 0.15f;

    engine::Ref<engine::Button> switchTurnButton;
    engine::Ref<engine::Image> fristTurnImage;  // shows X
    engine::Ref<engine::Image> lastTurnImage;   // shows O
    float lastSwitchTurn = -1000.0f;

    void Start() override;
    void Update() override;

    void SwitchTurnButton();

private:
    void TakeSprites();
};

}  // namespace TicTacToe::SamoLD
