/*
 * Declares the chooser panel and its skin buttons, which refer to each other: the panel pushes
 * index and highlight down, and a tapped button reports its index up through its chooser
 * reference.
 */
#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::Keyboard {

class ButtonKeyboard;

// The keyboard skin chooser: skins in a row, some for a video, and Play.
class UIChooseKeyboard : public UICanvas {
public:
    // The position here is the skin's index everywhere: in the highlight, the manager call, the
    // stored unlock key and the analytics name.
    std::vector<engine::Ref<ButtonKeyboard>> buttonKeyboards;
    std::vector<bool> isVideoBtn;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnBack;
    // Stays 0 until a skin is picked, so Play without a pick applies the first one.
    int indexChoose = 0;

    void Start() override;
    bool ClosesOnBack() const override { return false; }
    void ChangeKeyboard(int index);
    void UpdateSelectionUI();
    void OnClickPlay();
    void OnClickBack();
};

// One skin of the chooser.
class ButtonKeyboard : public engine::Component {
public:
    static constexpr const char* kVideoPlacement = "video_keyboard_choose";

    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::SceneObject> iconVideo;
    engine::Color defaultColor{1, 1, 1, 1};
    engine::Color selectedColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    int Index = 0;
    bool isUnlocked = false;
    // Without this link a tap is still logged but changes no selection.
    engine::Ref<UIChooseKeyboard> chooser;

    void Start() override;
    void Init(int index, bool isVideo);
    void OnClick();
    void SelectKeyboard();
    void Unlock();
    void SetSelected(bool selected);
    bool IsUnlocked() const { return isUnlocked; }
};

}  // namespace TobiRK::Minigame::Keyboard
