#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Renderer;
class SkeletonAnimation;
class SkeletonMecanim;
}  // namespace engine

// Keeps its renderer's draw order by height up to date after every frame's updates.
class SortByYLive : public engine::Component {
public:
    int sortingOffset = 0;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::SkeletonMecanim> skeletonMecanim;
    engine::Ref<engine::Renderer> renderComp;

    void Awake() override;
    void LateUpdate() override;
};

// Sets its sprite's draw order by height once, on its first frame.
class SortByYOnce : public engine::Component {
public:
    int sortingOffset = 5;
    void Start() override;
};
