#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/ludo/PlayerType.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Ludo::SamoLD {

class RolingDice;

// One colour's seat on the menu: a person, the computer or nobody, in turn.
class PlayerSelectionButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    std::vector<std::string> typeSprites;
    int playerIndex = 0;
    engine::Ref<RolingDice> rolingDice;
    engine::Ref<engine::Image> imageButton;
    engine::Ref<engine::SceneObject> spritePlayer;
    engine::Ref<engine::Text> typePlayer;
    PlayerType currentType = PlayerType::Player;

    void Start() override;
    void SetUpStartGame();
    void ChangeState();
    void UpdateButtonText();

private:
    void ShowKind();
};

}  // namespace Ludo::SamoLD
