#pragma once

namespace engine {
class Scene;
}

namespace Challenge::CatRotate {

// The rhythm game's scene: the band on its floor, the player, the note lane with its judging ring, the
// hearts, time bar and score, the skin chooser and the end screens.
struct CatRotateSceneBuilder {
    static constexpr const char* kWord = "catrotate";
    static constexpr const char* kTitle = "Cat Rhythm";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::CatRotate
