#pragma once

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace Minigame::KirPA {

struct MusicBoxTheme;

// Builds the music-box scene: the camera, the theme menu and the holder that a theme's play screen is built
// under when its tile is chosen.
class MusicBoxSceneBuilder {
public:
    static void Build(engine::Scene& scene);
    // The play screen of a theme: characters with their instrument looks and control panels, the palette,
    // the loop ring, the reset and return buttons and the tutorial hand.
    static engine::SceneObject* BuildPlayScreen(const MusicBoxTheme& theme, engine::Transform* holder);
};

}  // namespace Minigame::KirPA
