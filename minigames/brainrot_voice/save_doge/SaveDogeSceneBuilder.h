#pragma once

namespace engine {
class Scene;
}

namespace TobiRK::SaveDoge {

// Save the doge: draw one line that shields the dogs from the bees until the countdown ends.
class SaveDogeSceneBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace TobiRK::SaveDoge
