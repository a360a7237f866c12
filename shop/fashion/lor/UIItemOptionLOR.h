#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shop/fashion/lor/DataLevelLOR.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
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
    engine::ParticleSystem* fxBubbleExplode = nullptr;
    bool isLeft = false;
    // Held every frame whatever the parents do: the option's world rotation, and the hand's while shown.
    engine::Vector3 worldAngle{0, 0, 180};
    engine::Vector3 handAngle{0, 0, -180};
    UIInGameLOR* screen = nullptr;

    const ClothRef& DataClothLOR() const { return cloth_; }

    void Awake() override;
    void Update() override;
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
