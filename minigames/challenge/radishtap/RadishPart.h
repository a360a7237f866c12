#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Challenge::RadishTap {

// One slice of a vegetable: where the knife waits above it, where it cuts, and its picture.
class RadishPart : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pointUp;
    engine::Ref<engine::SceneObject> pointDown;
    engine::Ref<engine::SpriteRenderer> sprite;
};

// A vegetable: its slices in cutting order.
class Radish : public engine::Component {
public:
    std::vector<engine::Ref<RadishPart>> radishParts;
};

}  // namespace Challenge::RadishTap
