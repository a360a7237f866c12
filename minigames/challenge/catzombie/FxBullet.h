#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Challenge::CatZombie {

// A candy bullet: it flies along its local x axis, a fixed step per physics step, until it hits.
class FxBullet : public engine::Component {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kGoneAt = 12.0f;
    static constexpr const char* kTag = "SugarCandy";
    engine::Ref<engine::SceneObject> psEnd;  // the impact burst, made at the hit
    engine::Ref<engine::SceneObject> psNow;  // the flight glow
    bool isStop = false;

    void FixedUpdate() override;
};

}  // namespace Challenge::CatZombie
