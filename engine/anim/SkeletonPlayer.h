#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"
#include "engine/scene/Transform.h"

namespace engine {

// The skeleton and animation state behind the skeletal components (world and canvas forms).
class SkeletonPlayer {
public:
    // Builds the skeleton and state from the data, takes the initial skin and starts the starting
    // animation on track 0 (when named). With no data it logs an error and leaves the player empty.
    bool Initialize(const SkeletonDataAsset& data, const std::string& initialSkin,
                    const std::string& startAnimation, bool loop, const std::string& owner);
    void Clear();
    bool valid() const { return skeleton_ != nullptr; }
    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() const { return state_.get(); }
    const SkeletonDataAsset& data() const { return data_; }
    void Update(float delta);

    // The figure's world bounds for an object at this transform: the root sits at the feet, so the figure
    // stands above its position.
    Bounds WorldBounds(const Transform& transform) const;
    // The placeholder draw item of the figure within those bounds, labelled with the playing animation.
    DrawItem MakeDrawItem(const Bounds& bounds, std::string animationName) const;

private:
    SkeletonDataAsset data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

}  // namespace engine
