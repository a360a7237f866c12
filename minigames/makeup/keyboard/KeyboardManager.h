#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class SoundAll;
class KeyboardPart;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace TobiRK::Minigame::Keyboard {
class UIChooseKeyboard;
}

// The keyboard toy: the skin chooser, the keyboard of the chosen skin and the typed text. Leaving it
// counts as a win.
class KeyboardManager : public engine::Component {
public:
    static KeyboardManager* Ins();
    using SkinTemplate = std::function<engine::SceneObject*(engine::Transform* parent)>;

    engine::Ref<KeyboardPart> keyboardPart;
    std::vector<SkinTemplate> keyboardAll;
    engine::Ref<TobiRK::Minigame::Keyboard::UIChooseKeyboard> UIChooseKeyboard;
    engine::Ref<engine::SceneObject> poinCanvas;
    engine::Ref<SoundAll> soundAll;
    std::string currentText;
    std::string imgCapOn;
    std::string imgCapOff;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ChangeKeyboard(int numKeyboard);
    void ChangeKeyboard();
};
