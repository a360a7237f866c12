#pragma once

namespace engine {
class Scene;
}

namespace Challenge::XRay {

// The X-ray scanner's scene: the machine, the subject in play, the subject picker, the countdown and the
// shared end screens.
struct XRaySceneBuilder {
    static constexpr const char* kWord = "xray";
    static constexpr const char* kTitle = "X-Ray Scanner";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::XRay
