#pragma once

namespace engine {
class Scene;
}

namespace Challenge::Spinner {

// The spinner's scene: the design in play, the sliding side panel with the design picker, the countdown,
// the turn counter, the drag hint and the end screens.
struct SpinnerSceneBuilder {
    static constexpr const char* kWord = "spinner";
    static constexpr const char* kTitle = "Fidget Spinner";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::Spinner
