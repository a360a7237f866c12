#pragma once

namespace engine {
class Engine;
class Scene;
class Transform;
}  // namespace engine

namespace Minigames::TobiRK::RushHome {

class LevelManager;
struct RushHomeLevel;

// Builds the Rush Home scene: its camera, the manager with the level templates and themes, the drawing and
// walking component, the hint button and the shared end screens and skin chooser.
class RushHomeSceneBuilder {
public:
    static constexpr float kOrthoSize = 8.0f;  // 16 units of height on the portrait screen
    static void Build(engine::Scene& scene);
    static LevelManager* BuildLevel(engine::Engine& engine, engine::Transform* parent,
                                    const RushHomeLevel& level);
    static void RegisterSprites(engine::Engine& engine);
};

}  // namespace Minigames::TobiRK::RushHome
