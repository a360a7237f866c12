#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/tictactoe/AIDifficulty.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TicTacToe::SamoLD {

class MenuPopup;

// The difficulty menu of a game against the computer: each level button starts the game at that level.
class DifficultyController : public engine::Component {
public:
    static constexpr std::array<AIDifficulty, 3> availableDifficulties = {
        AIDifficulty::Easy, AIDifficulty::Medium, AIDifficulty::Hard};

    engine::Ref<engine::Text> difficultyText;
    engine::Ref<engine::Button> easyButton;
    engine::Ref<engine::Button> mediumButton;
    engine::Ref<engine::Button> hardButton;
    engine::Ref<MenuPopup> menuPopup;
    int currentIndex = 0;

    // The label colour of a level.
    static engine::Color ColorOf(AIDifficulty difficulty);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void EasyButton();
    void MediumButton();
    void HardButton();
    // Shows the chosen level on the label and makes it the match's level.
    void UpdateUI();

private:
    void Choose(int index);
};

}  // namespace TicTacToe::SamoLD
