#pragma once

namespace engine {
class Scene;
}

namespace Quillo::Moravind {

// The collection scene: the loader, the countdown and sounds, the level select and the screens.
struct MoravindSceneBuilder {
    static void Build(engine::Scene& scene);
};

}  // namespace Quillo::Moravind
