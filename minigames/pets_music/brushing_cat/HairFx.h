#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Minigame::BrushingCat {

// The hair flying off the brushed fur: while its object is up, each tuft under it rises and fades, one
// after another, over and over; hidden, the tufts are back in their places.
class HairFx : public engine::Component {
public:
    static constexpr float kRise = 80.0f;     // canvas units a tuft flies up
    static constexpr float kSeconds = 0.6f;   // one flight
    static constexpr float kStagger = 0.12f;  // between two tufts' first flights

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Vector2> homes_;
};

}  // namespace Minigame::BrushingCat
