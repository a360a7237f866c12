#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/tictactoe/BasePopup.h"
#include "minigames/board_arcade/tictactoe/ObserverEvent.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace TicTacToe::SamoLD {

// The piece-skin popup: a tab of X skins and a tab of O skins.
class SkinPopup : public BasePopup {
public:
    // Raised when a skin is chosen; every listening skin cell unmarks itself.
    static inline ObserverEvent<> OnChoosingSkin;

    engine::Ref<engine::SceneObject> xSkinList;
    engine::Ref<engine::SceneObject> oSkinList;
    engine::Ref<engine::Button> xButton;
    engine::Ref<engine::Button> oButton;
    engine::Ref<engine::Button> backButton;
    engine::Color purpleBG{0.45f, 0.25f, 0.7f, 1.0f};
    engine::Color purpleIcon{0.6f, 0.4f, 0.9f, 1.0f};
    engine::Ref<engine::Image> X;
    engine::Ref<engine::Image> O;
    engine::Ref<engine::Image> Xframe;
    engine::Ref<engine::Image> Oframe;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenUIXSkin();
    void OpenUIOSkin();
    void BackButton();

private:
    void OpenTab(bool xTab);
    bool wired_ = false;
};

}  // namespace TicTacToe::SamoLD
