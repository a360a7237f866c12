#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Quillo::Minigame::ToiletPicking {

// A tutorial hand that grows in, slides to its target while an arrow fills behind it, shrinks away and
// starts again after a pause, for as long as the tutorial shows.
class ToiletTutorial : public engine::Component {
public:
    static constexpr float kCycleSeconds = 2.1f;

    engine::Vector2 targetHandPos{};  // anchored position the hand slides to
    engine::Ref<engine::Image> imgArrow;
    engine::Ref<engine::Image> imgHand;

    void Start() override;
    void Update() override;
    void ToggleTutorial(bool isOn);
    // Shows the state of the sequence `seconds` into a cycle.
    void Apply(float seconds);

private:
    void Build();
    bool isStart_ = false;
    engine::Vector2 startHandPos_{};
    float time_ = 0.0f;
};

}  // namespace Quillo::Minigame::ToiletPicking
