#pragma once

namespace engine {
class Scene;
}

namespace Challenge::PinWood {

// Pin wood: the post with its segments, roof and target marker, three cats on the roof, the waiting pin,
// the tap hint, the skin chooser, the target count, the countdown and the shared end screens.
struct PinWoodSceneBuilder {
    static constexpr const char* kWord = "pinwood";
    static constexpr const char* kTitle = "Pin Wood";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::PinWood
