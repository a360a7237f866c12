#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/knifehit/BasePopup.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace KnifeHit::SamoLD {

// The knife game's start menu with the skin choosers and the apple count.
class MenuPopup : public BasePopup {
public:
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::SceneObject> gamePlay;
    engine::Ref<engine::Text> appleCountText;

    void Start() override;
    void OnEnable() override;
    void StartGame();
    void PlaySoundButton();
};

}  // namespace KnifeHit::SamoLD
