#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Challenge::Elastic {

// A vehicle of the runner: the car's wheels spin while it rolls; the animal runs (its legs swing) and
// spreads its wings while it flies.
class ChangeCar : public engine::Component {
public:
    static constexpr float kWheelDegreesPerSecond = 720.0f;
    static constexpr float kStrideDegrees = 30.0f;

    std::vector<engine::Ref<engine::SceneObject>> doRotateWheel;  // wheels (car)
    std::vector<engine::Ref<engine::SceneObject>> legs;           // legs (animal)
    engine::Ref<engine::SceneObject> wings;                       // shown while flying (animal)
    bool isAnimal = false;
    bool wheelsSpinning = false;
    bool isRun = false;
    bool isFly = false;

    void PlayRorateWheel(bool isPlay);
    void PlayCheckAnimal(bool isPlay);
    void ChangeAnimFly(bool flying);
    void Update() override;

private:
    float phase_ = 0.0f;
};

}  // namespace Challenge::Elastic
