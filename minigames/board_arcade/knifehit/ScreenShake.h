#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace KnifeHit::SamoLD {

// Shakes the camera briefly whenever the game asks for it.
class ScreenShake : public engine::Component {
public:
    float duration = 0.03f;
    // Strength over normalised time 0..1.
    std::function<float(float)> curve = [](float t) { return 0.2f * (1.0f - t); };

    void OnEnable() override;
    void OnDisable() override;
    void StartShaking();
    engine::Routine Shaking();

private:
    int subscription_ = 0;
    bool shaking_ = false;
    engine::Vector3 rest_;
};

}  // namespace KnifeHit::SamoLD
