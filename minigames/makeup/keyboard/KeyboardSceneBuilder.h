#pragma once

namespace engine {
class Scene;
}

// The keyboard toy's scene: the skin chooser, the three keyboard skins and the typed text.
class KeyboardSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};
