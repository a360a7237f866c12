#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TicTacToe::SamoLD {

// The board-size chooser of the start menu: square boards from 3 x 3 to 8 x 8.
class SizeBoardController : public engine::Component {
public:
    static constexpr int kMinSize = 3;
    static constexpr int kMaxSize = 8;

    engine::Ref<engine::Text> sizeBoardText;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> prevButton;

    void Start() override;

    void IncreaseSizeBoard();
    void ReduceSizeBoad();
    // "rows x columns", and the buttons usable only inside the bounds.
    void UpdateText();
};

}  // namespace TicTacToe::SamoLD
