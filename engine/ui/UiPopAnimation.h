#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A press animation for a UI element: a pop-out shrinks it from its rest scale, a pop-in springs it back.
// Both run on unscaled time, so they move while the game is paused.
class UiPopAnimation : public Component {
public:
    float popOutScale = 0.9f;  // of the rest scale
    float popOutDuration = 0.08f;
    Ease popOutEase = Ease::OutQuad;
    float popInDuration = 0.25f;
    Ease popInEase = Ease::OutBack;

    void PlayPopOut();
    void PlayPopIn();
    Vector3 restScale() const { return restScale_; }
    bool IsPlaying() const { return tween_.IsPlaying(); }

    void Awake() override;
    void OnDisable() override;

private:
    void Play(Vector3 target, float duration, Ease ease);
    Vector3 restScale_{1, 1, 1};
    TweenHandle tween_;
};

}  // namespace engine
