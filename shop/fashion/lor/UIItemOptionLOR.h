#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shop/fashion/lor/DataLevelLOR.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Pelican::LeftOrRight {

class UIInGameLOR;

// A garment bubble of the choice screen.
class UIItemOptionLOR : public engine::Component {
public:
    engine::Button* btnOption = nullptr;
    engine::SceneObject* handTutorial = nullptr;
    engine::Image* imgOptionIcon = nullptr;
    engine::SceneObject* fxBubble = nullptr;
    bool isLeft = false;
    UIInGameLOR* screen = nullptr;

    const ClothRef& DataClothLOR() const { return cloth_; }

    void Awake() override;
    void Setup(const ClothRef& cloth);
    void OnClickSelect();
    void ShowHandTutorial();
    void BreakBubble();
    // A bubble without a garment never takes a choice.
    void ChangeInteractable(bool value);

private:
    engine::Routine SelectRoutine();
    ClothRef cloth_;
};

}  // namespace Pelican::LeftOrRight
