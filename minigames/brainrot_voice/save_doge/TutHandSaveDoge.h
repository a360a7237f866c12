#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
}

namespace TobiRK::SaveDoge {

class TutSave;

// The tutorial hand: while shown it traces the guide stroke at 2.5 units a second, over and over, after
// `delay` seconds; hidden, it goes back to the start.
class TutHandSaveDoge : public engine::Component {
public:
    static constexpr float kSpeed = 2.5f;

    engine::Ref<TutSave> tutSave;
    engine::Ref<engine::SceneObject> transHands;
    std::vector<engine::Vector3> paths;  // the guide points, local to the hand's parent
    float delay = 0.5f;
    engine::TweenHandle tween;

    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectPaths();
    bool collected_ = false;
};

}  // namespace TobiRK::SaveDoge
