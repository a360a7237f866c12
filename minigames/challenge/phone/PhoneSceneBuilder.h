#pragma once

namespace engine {
class Scene;
}

namespace Challenge::PhoneCharge {

// The phone charging puzzle's scene: the wall socket, two power strips with their plugs, four phones on
// cables (one with a long plug), the instruction text, the countdown and the shared end screens.
struct PhoneSceneBuilder {
    static constexpr const char* kWord = "phone";
    static constexpr const char* kTitle = "Phone Charging";
    static void Build(engine::Scene& scene);
};

}  // namespace Challenge::PhoneCharge
