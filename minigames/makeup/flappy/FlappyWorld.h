#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Flappy {

// A pipe pair: the two pipes move apart by a random gap.
class PipeRandomizer : public engine::Component {
public:
    float minGap = 2.2f;
    float maxGap = 3.0f;
    engine::Ref<engine::SceneObject> topPipe;
    engine::Ref<engine::SceneObject> bottomPipe;

    void RandomizePipes();
};

// Spawns pipe pairs ahead of the bird while the run is on.
class SpawnerScript : public engine::Component {
public:
    using Template = std::function<engine::SceneObject*(engine::Transform* parent)>;
    Template SpawnObject;
    std::vector<Template> SpawnObjects;
    float timeMin = 1.5f;
    float timeMax = 2.5f;
    // Where the spawned pairs go (the scene root when null).
    engine::Ref<engine::SceneObject> spawnParent;

    void Awake() override;
    void Start() override;
    void Spawn();
};

// The floor strip: slides left and jumps back so it looks endless.
class FloorMoveScript : public engine::Component {
public:
    void Update() override;
};

// Keeps the camera a little ahead of the bird, at a fixed height.
class CameraFollow : public engine::Component {
public:
    float cameraZ = -10.0f;
    engine::Ref<engine::SceneObject> Player;

    void Start() override;
    void Update() override;
};

// Shows one of the backgrounds, chosen at random.
class RandomBackgroundScript : public engine::Component {
public:
    std::vector<std::string> Backgrounds;

    void Start() override;
};

// Behind the camera's left edge: removes the pipe pairs that pass it.
class PipeDestroyerScript : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Flappy
