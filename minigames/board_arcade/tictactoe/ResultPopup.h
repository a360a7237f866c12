#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/tictactoe/BasePopup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TicTacToe::SamoLD {

// The scene's own result popup: try again or back to the menu, with the winner's symbol or the draw.
class ResultPopup : public BasePopup {
public:
    engine::Ref<engine::Button> tryAgainButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Image> fristImageResult;
    engine::Ref<engine::Image> lastImageResult;
    engine::Ref<engine::Text> resultText;

    void Start() override;

    void TryAgain();
    void Home();
    // Fills the popup from the match's result.
    void SetResultPopup();
};

}  // namespace TicTacToe::SamoLD
