/*
 * Switches a popup between two tabs by toggling their lists and recolouring their icons and
 * frames. Start binds the three buttons once, OnEnable returns to the X tab at each opening, and
 * both tab methods end in OpenTab.
 */
#include "minigames/board_arcade/tictactoe/SkinPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"

namespace TicTacToe::SamoLD {

void SkinPopup::Start() {
    if (wired_) return;
    wired_ = true;
    // The listeners hold a Ref and test it at each click, so a click that arrives after the popup
    // is gone does nothing.
    engine::Ref<SkinPopup> self(this);
    auto wire = [self](engine::Button* button, void (SkinPopup::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (SkinPopup* p = self.get()) (p->*action)();
            });
    };
    wire(xButton.get(), &SkinPopup::OpenUIXSkin);
    wire(oButton.get(), &SkinPopup::OpenUIOSkin);
    wire(backButton.get(), &SkinPopup::BackButton);
}

void SkinPopup::OnEnable() {
    GameManager::ButtonClick();
    OpenUIXSkin();
}

void SkinPopup::OnDisable() {
    GameManager::ButtonClick();
}

void SkinPopup::OpenUIXSkin() {
    OpenTab(true);
}
void SkinPopup::OpenUIOSkin() {
    OpenTab(false);
}

void SkinPopup::OpenTab(bool xTab) {
    GameManager::ButtonClick();
    if (xSkinList) xSkinList->SetActive(xTab);
    if (oSkinList) oSkinList->SetActive(!xTab);
    engine::Image* open = xTab ? X.get() : O.get();
    engine::Image* closed = xTab ? O.get() : X.get();
    if (open) open->color = engine::Color::white();
    if (closed) closed->color = purpleIcon;
    engine::Image* openFrame = xTab ? Xframe.get() : Oframe.get();
    engine::Image* closedFrame = xTab ? Oframe.get() : Xframe.get();
    if (openFrame) openFrame->color = purpleBG;
    // Alpha 0 hides the closed tab's frame but keeps it active: the scene builder makes the tab's
    // button a child of the frame, so deactivating it would remove the way back.
    if (closedFrame) closedFrame->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
}

void SkinPopup::BackButton() {
    GameManager::ButtonClick();
    // Back to the start menu, which keeps the board locked.
    gameObject()->SetActive(false);
}

}  // namespace TicTacToe::SamoLD
