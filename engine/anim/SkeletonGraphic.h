#pragma once

#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A skeletal animation shown on a canvas. It has the same skeleton and state as the world form, plus a
// tint and a raycast flag of its own; the canvas code decides how to draw and hit-test it.
class SkeletonGraphic : public Component {
public:
    SkeletonDataAsset skeletonDataAsset;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1.0f;
    bool unscaledTime = false;
    bool freeze = false;
    Color color = Color::white();
    bool raycastTarget = true;

    void Initialize(bool overwrite = false);
    void ClearState();
    bool valid() const { return player_.valid(); }
    Skeleton* skeleton();
    AnimationState* state();

    void Awake() override;
    void Update() override;

private:
    SkeletonPlayer player_;
};

}  // namespace engine
