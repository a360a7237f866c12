#pragma once

#include <functional>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace Pelican {
class CharacterManager;
class IconFlyingFx;
}  // namespace Pelican

namespace Pelican::LeftOrRight {

class UIItemOptionLOR;
class UIItemPet;
class UIItemPhaseLOR;
class UISpecialBundle;

// The choice screen: two garment bubbles per phase, a new pair on request, a bundle that ends the phases,
// the pet offer of the dress-up mode and the way home.
class UIInGameLOR : public UICanvas {
public:
    // A look of the room: its background, and the chair with its place and size.
    struct Theme {
        engine::SpriteRef bg;
        engine::SpriteRef chair;
        engine::Vector3 chairPosition;  // x and y are the chair's anchored position
        engine::Vector3 chairScale{1, 1, 1};
    };

    float delayPhase = 0.4f;
    CharacterManager* frontCharacter = nullptr;
    CharacterManager* backCharacter = nullptr;
    engine::Image* bg = nullptr;  // shown exactly while the screen is
    engine::Image* itemChair = nullptr;
    std::vector<Theme> themes;
    engine::Button* btnHome = nullptr;
    engine::Button* btnNewOption = nullptr;
    engine::Transform* parentBtnNewOption = nullptr;
    engine::Button* btnSpecialBundle = nullptr;
    UIItemOptionLOR* btnLeft = nullptr;
    UIItemOptionLOR* btnRight = nullptr;
    engine::SceneObject* iconAdNewOption = nullptr;
    UIItemPet* iconPetAtTop = nullptr;
    UIItemPet* btnSelectPet = nullptr;
    std::vector<UIItemPhaseLOR*> items;
    std::vector<engine::SpriteRef> spritesIconNormal, spritesIconDress;
    IconFlyingFx* iconFlyingFx = nullptr;
    UISpecialBundle* specialBundle = nullptr;
    // Back to the fashion main screen (with its start-event hook).
    std::function<void()> showMain;

    void Awake() override;
    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void Setup();
    void SetupItemPhase();
    // Draws one of the themes; without themes the room keeps its look.
    void RandomizeTheme();
    void ChangeInteractable(bool value);
    void HandleRemainItem(UIItemOptionLOR* chosen);
    void CompletedAllPhase();
    void OnClickNewOption();
    void HandleClickNewOption();
    void OnClickSpecialBundle();
    void HandleSelectPet();
    void OnClickHome();
    void SendLoseLevel();

private:
    engine::Routine RemainRoutine(UIItemOptionLOR* chosen);
    engine::Routine NewOptionRoutine();
};

}  // namespace Pelican::LeftOrRight
