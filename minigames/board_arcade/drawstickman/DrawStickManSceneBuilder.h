#pragma once

namespace engine {
class Engine;
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace DrawStickMan::SamoLD {

struct RopeLevel;

// Builds the rope puzzle's scene in code: the camera, the level manager with the 30 level templates,
// the mission and level labels, the hint and skip buttons and the shared end screens.
class DrawStickManSceneBuilder {
public:
    static constexpr int kHandLayer = 9;
    static constexpr float kHandRadius = 0.45f;
    static constexpr float kTargetRadius = 0.5f;

    static void Build(engine::Scene& scene);
    static void RegisterSprites(engine::Engine& engine);
    // One level object under the parent.
    static engine::SceneObject* BuildLevel(engine::Engine& engine, engine::Transform* parent,
                                           const RopeLevel& level);
};

}  // namespace DrawStickMan::SamoLD
