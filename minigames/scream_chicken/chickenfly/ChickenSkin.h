#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// One chicken model of chicken fly: its animator (the "isFly" flag) and the point the egg comes out of.
class ChickenSkin : public engine::Component {
public:
    engine::Ref<engine::Animator> aniChicken;
    engine::Ref<engine::SceneObject> pointMongGa;

    void SetIsFly(bool isFly) {
        isFly_ = isFly;
        if (aniChicken) aniChicken->SetBool("isFly", isFly);
    }
    bool IsFly() const { return isFly_; }

private:
    bool isFly_ = false;
};
