#pragma once

#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/render/Renderer.h"

namespace engine {

// A skeletal animation on a world object. It builds its skeleton when it wakes up (or on first use when
// the data is set later) and advances on game time (or unscaled time) every frame.
class SkeletonAnimation : public Renderer {
public:
    SkeletonDataAsset skeletonDataAsset;
    std::string initialSkinName;
    std::string startingAnimation;
    bool loop = false;
    float timeScale = 1.0f;
    bool unscaledTime = false;
    bool freeze = false;

    // Rebuilds from skeletonDataAsset when not built yet, or always with overwrite.
    void Initialize(bool overwrite = false);
    void ClearState();
    bool valid() const { return player_.valid(); }
    // Null when there is no skeleton data.
    Skeleton* skeleton();
    AnimationState* state();
    // Name of the animation on track 0 (empty when none); setting it plays it on track 0 with `loop`.
    std::string AnimationName() const;
    void SetAnimationName(const std::string& name);

    void Awake() override;
    void Update() override;
    Bounds bounds() const override;
    bool HasContent() const override { return player_.valid(); }
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    SkeletonPlayer player_;
};

}  // namespace engine
