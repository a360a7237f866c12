#pragma once

namespace engine {
class Scene;
}

namespace Challenge::GunBang {

// The gun toy's scene: the gun in play with its casing point and smoke, the shaking camera, the side
// picker of guns, the countdown, the shot counter, the hint and the end screens.
struct GunBangSceneBuilder {
    static constexpr const char* kWord = "gunbang";
    static constexpr const char* kTitle = "Gun Bang";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::GunBang
