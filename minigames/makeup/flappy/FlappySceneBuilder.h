#pragma once

namespace engine {
class Scene;
}

namespace Flappy {

// The flappy side-scroller: a bird, pipe pairs ahead of it, a scrolling floor, the score, the intro and
// the death screens. It runs as an entry of the list without LEVEL_NAME values.
class FlappySceneBuilder {
public:
    static constexpr const char* kWord = "FLAPPY";
    static constexpr float kOrthoSize = 5.0f;

    static void Build(engine::Scene& scene);
};

}  // namespace Flappy
