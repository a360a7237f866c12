#pragma once

namespace engine {
class Scene;
}

namespace Challenge::TestTube {

// The falling test tubes' scene: the rack of tubes, the hand with its open and closed pictures and its
// catching box, the count panel, the tutorial text and the shared end screens.
struct TestTubeSceneBuilder {
    static constexpr const char* kWord = "testtube";
    static constexpr const char* kTitle = "Test Tubes";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::TestTube
