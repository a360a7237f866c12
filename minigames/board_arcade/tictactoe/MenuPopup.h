#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/tictactoe/BasePopup.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace TicTacToe::SamoLD {

// The start menu: a game between two people on this device, or against the computer after choosing its
// level in the difficulty menu.
class MenuPopup : public BasePopup {
public:
    engine::Ref<engine::Button> PVE_Button;
    engine::Ref<engine::Button> PVP_Button;
    engine::Ref<engine::SceneObject> chooseDifficultMenu;

    void Start() override;

    void PlayerVSEnemy();
    void PlayerVSPlayer();
};

}  // namespace TicTacToe::SamoLD
