#pragma once

namespace engine {
class Scene;
}

namespace Challenge::PushSpring {

// The push spring's scene: the spring at the left of the lane, the level with its ball and fish, the drag
// hint, the countdown and the end screens.
struct PushSpringSceneBuilder {
    static constexpr const char* kWord = "pushspring";
    static constexpr const char* kTitle = "Push Spring";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::PushSpring
