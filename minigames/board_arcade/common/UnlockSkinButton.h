#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace BoardArcade {

// A skin button of a grid or row chooser: locked (not pressable, lock mark shown, picture black) while the
// player's progress is below its threshold, open (pressable, no lock, white) from there; pressing it shows
// its selection mark and hands it to its chooser. A game says what the threshold counts and what a choice
// does.
class UnlockSkinButton : public engine::Component {
public:
    engine::Ref<engine::SceneObject> activeSkin;
    engine::Ref<engine::SceneObject> lockSkin;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;

    // Takes the image and button of its own object when none is set, the threshold label from its children
    // when none is set, and wires its press.
    void Awake() override;
    // The label shows the threshold.
    void Start() override;
    void OnEnable() override;
    void UnlockSkin();
    virtual void SelectSkin();
    void UnSelectSkin();
    bool IsLocked() const { return Progress() < Threshold(); }

protected:
    virtual int Threshold() const = 0;
    virtual int Progress() const = 0;
    virtual engine::Ref<engine::Text>& ThresholdLabel() = 0;
    // Hands the pressed button to the chooser.
    virtual void Chosen() = 0;
};

// Hides the selection mark of every button but `chosen`; the index of `chosen` in the list, or -1.
template <typename Button>
int SelectOnly(const std::vector<engine::Ref<Button>>& buttons, const UnlockSkinButton* chosen) {
    int at = -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Button* b = buttons[i].get();
        if (!b) continue;
        if (b == chosen)
            at = static_cast<int>(i);
        else
            b->UnSelectSkin();
    }
    return at;
}

// One cell of a skin chooser: the selection mark behind the button, the skin's picture, the threshold label
// and the lock mark on it. The mark starts hidden.
struct SkinButtonCell {
    engine::SceneObject* cell = nullptr;
    engine::SceneObject* activeSkin = nullptr;
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* label = nullptr;
    engine::SceneObject* lock = nullptr;
};
SkinButtonCell BuildSkinButtonCell(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                                   engine::Vector2 size, const std::string& iconSprite,
                                   engine::Vector2 iconSize);

}  // namespace BoardArcade
