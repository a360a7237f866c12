#pragma once

namespace engine {
class Scene;
}

// Builds the scene of the 3D musical runner (LVL_DO_RE_MI): the road, the ball, the maps, the mode,
// theme and tutorial screens.
class DoReMi3DSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};
