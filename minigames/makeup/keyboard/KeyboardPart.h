#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class ButtonNumber;

// One keyboard skin: its character keys, the function keys, the typed text's label and the skin's sound
// group.
class KeyboardPart : public engine::Component {
public:
    engine::Ref<engine::Text> outputText;
    std::vector<engine::Ref<ButtonNumber>> buttonNumber;
    engine::Ref<engine::Button> btnBackspace;
    engine::Ref<engine::Button> btnEnter;
    engine::Ref<engine::Button> btnCapslock;
    bool isCapslock = false;
    bool isShiftPressed = false;
    bool isHaveLedRGP = false;
    engine::Ref<engine::SceneObject> objBgRGP;
    bool isOrangeKeyboard = false;
    int numSound = 0;
    engine::Ref<engine::Image> imgCap;

    void Start() override;
    void OnCharacterButtonPressed(const std::string& character, const std::string& charShift,
                                  bool isOnlyUpper, bool isBtnSpace);
    void OnBackspaceButtonPressed();
    void OnEnterButtonPressed();
    void OnCapslockButtonPressed();
    void UpdateOutputText();
    void CheckClickButton();
    void SetShiftPressed(bool pressed) { isShiftPressed = pressed; }
    // The key sound of the skin: k = 0 keys, 1 function keys, 2 the space bar.
    void PlayKeySound(int k);

    // The character a key types under Caps Lock and Shift.
    static std::string Typed(const std::string& character, const std::string& charShift, bool isOnlyUpper,
                             bool capsLock, bool shift);
};

// A character key.
class ButtonNumber : public engine::Component {
public:
    engine::Ref<engine::Button> btnNumber;
    std::string stringNormal;
    std::string stringShift;
    engine::Ref<engine::Text> txtNormal;
    engine::Ref<engine::Text> txtShift;
    bool isOnlyUpperText = false;
    bool isBtnSpace = false;

    void Init(bool isOrangeKeyboard);
    void OnClickBtnNumber();
};

// Any key: it shrinks while pressed, and each press asks for a tea-break advertisement.
class ButtonScaler : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    bool isBtnNoAction = false;
    bool isBtnNoScale = false;
    float scaleMultiplier = 0.95f;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::Vector3 rest_{1, 1, 1};
    engine::Vector3 pressed_{0.95f, 0.95f, 1};
};

// The Shift key, held rather than toggled.
class ShiftButtonHandler : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    engine::Ref<KeyboardPart> keyboardPart;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
