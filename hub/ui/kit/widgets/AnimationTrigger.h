#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// Lets an animation event or a button switch its object off.
class AnimationTrigger : public engine::Component {
public:
    void SetActiveFalse() { gameObject()->SetActive(false); }
    void OnAnimationEvent(const std::string& name) override {
        if (name == "SetActiveFalse") SetActiveFalse();
    }
};
