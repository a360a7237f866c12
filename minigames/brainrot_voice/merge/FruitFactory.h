#pragma once

#include <string>

#include "engine/core/Math.h"
#include "minigames/brainrot_voice/merge/MergeTypes.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace Minigame::MergeBrainrot {

class FruitCircle;

// Builds a piece from its template: a dynamic body with a circle collider, its face, its name label, the
// aiming line and the selection highlight.
FruitCircle* MakeFruit(engine::Engine& engine, const FruitTemplate& data, engine::Transform* parent,
                       engine::Vector3 position, engine::Quaternion rotation);

// A short-lived round flash (the merge and removal effects), grown and faded out, then destroyed.
engine::SceneObject* MakeFlash(engine::Engine& engine, const std::string& sprite, engine::Transform* parent,
                               engine::Vector3 position, float scale);

}  // namespace Minigame::MergeBrainrot
