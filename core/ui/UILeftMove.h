#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// A side panel that slides out to the left or right on its button and back again.
class UILeftMove : public engine::Component {
public:
    static constexpr float kMoveX = 210.0f;
    static constexpr float kMoveSeconds = 0.25f;

    engine::Ref<engine::Button> btnMove;
    bool isLeft = false;
    engine::Ref<engine::SceneObject> pointMove;  // the object that slides
    engine::Ref<engine::SceneObject> objMove;
    bool isMoveLeft = true;

    void OnClickBtnMove();
    void AutoMove();
    void CheckMoveLeft();
    void CheckMoveLeftNoSoundBtn();

    void Awake() override;

private:
    void Toggle();
    bool bound_ = false;
};
