#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace Ludo::SamoLD {

class RolingDice;

// The arrow over the die on turn: it pulses while shown, and its die listens for the highlight events.
class YourTurnAnimation : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Vector3 originalScale{1, 1, 1};
    engine::Quaternion originalRotation;
    engine::Vector3 originalLocalPosition;
    engine::SequenceHandle animationTween;
    bool isUpDirection = true;
    engine::Ref<RolingDice> rolingDice;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayAnimation();
    void StopAnimation();
};

}  // namespace Ludo::SamoLD
