#pragma once

namespace engine {
class Scene;
}

namespace Minigame::BubbleTea {

// Builds the bubble tea scene in code: the drinker with the cup, the watcher with its warning and question
// mark, the countdown bar and the shared end screens.
class BubbleTeaSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace Minigame::BubbleTea
