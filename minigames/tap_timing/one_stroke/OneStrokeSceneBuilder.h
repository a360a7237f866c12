#pragma once

namespace engine {
class Scene;
}

namespace OnelineGame {

// The one-stroke path puzzle: four packs of boards to cover with one stroke. It runs as an entry of the
// list without LEVEL_NAME values; its word fills the "{0}_{1}" labels of its level events.
class OneStrokeSceneBuilder {
public:
    static constexpr const char* kWord = "ONE_LINE";
    static constexpr const char* kTitle = "One Line";
    static constexpr const char* kLevelButtonTemplate = "OneLine/LevelButton";

    static void Build(engine::Scene& scene);
};

}  // namespace OnelineGame
