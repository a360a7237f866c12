#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"

namespace OnetPuzzleClassic::SamoLD {

// A pointing arrow that pulses while it is shown: up to 1.2 times its own size and back, once a second.
class ArrowAnimation : public engine::Component {
public:
    static constexpr float kGrow = 1.2f;
    static constexpr float kHalfBeat = 0.5f;

    void PlayAnimation();
    void StopAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 originalScale_{1, 1, 1};
    engine::SequenceHandle tween_;
};

}  // namespace OnetPuzzleClassic::SamoLD
