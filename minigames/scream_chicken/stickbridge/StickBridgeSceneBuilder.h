#pragma once

namespace engine {
class Scene;
}

namespace Quillo::Minigame::StickBridge {

// The bridge-growing game: tap, voice and endless modes with instrument notes. It runs as an entry of the
// list without LEVEL_NAME values, under the scream-chicken family.
class StickBridgeSceneBuilder {
public:
    static constexpr const char* kWord = "STICK_BRIDGES";
    static constexpr const char* kTitle = "Stick Bridges";
    static constexpr float kOrthoSize = 10.0f;
    static constexpr float kCameraY = 3.5f;

    static void Build(engine::Scene& scene);
};

}  // namespace Quillo::Minigame::StickBridge
