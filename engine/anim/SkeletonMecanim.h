#pragma once

#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/render/Renderer.h"

namespace engine {

// A skeleton on a world object whose animation is chosen by an Animator on the same object; only the
// skeleton (skins, slots, colours) is kept here.
class SkeletonMecanim : public Renderer {
public:
    SkeletonDataAsset skeletonDataAsset;
    std::string initialSkinName;

    void Initialize(bool overwrite = false);
    bool valid() const { return player_.valid(); }
    Skeleton* skeleton();

    void Awake() override;
    Bounds bounds() const override;
    bool HasContent() const override { return player_.valid(); }
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    SkeletonPlayer player_;
};

}  // namespace engine
