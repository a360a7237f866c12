#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

enum class TweenAnimationType {
    None,
    Move,
    LocalMove,
    Rotate,
    LocalRotate,
    Scale,
    Color,
    Fade,
    AnchorPos,
    UIWidthHeight,
    FillAmount,
    PunchPosition,
    PunchRotation,
    PunchScale,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
};

// A tween placed on a scene object: what it animates, to which value, for how long, and whether it plays by
// itself. Screens play these forward when they open and rewind them smoothly when they close.
// The tween is built from the object's values the first time it is needed and kept (not killed on complete)
// so that it can be played again, backwards or rewound.
class TweenAnimation : public Component {
public:
    TweenAnimationType animationType = TweenAnimationType::Scale;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease easeType = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool isRelative = false;
    bool isFrom = false;
    bool isIndependentUpdate = false;
    bool autoPlay = true;
    bool autoKill = false;
    Vector3 endValueV3;
    float endValueFloat = 0.0f;
    Color endValueColor;
    // Punch and shake settings.
    int vibrato = 10;
    float elasticity = 1.0f;
    float randomness = 90.0f;

    Event<> onStart;
    Event<> onComplete;
    Event<> onRewind;

    void Start() override;
    void OnDestroy() override;

    void CreateTween();
    void RecreateTween();
    void DOPlay();
    void DOPlayForward();
    void DOPlayBackwards();
    void DORestart();
    void DORewind();
    void DOSmoothRewind();
    void DOPause();
    void DOComplete();
    void DOKill();
    bool HasTween() const { return tween_.IsActive(); }
    TweenHandle& tween() { return tween_; }
    float Duration() const { return duration; }

    // Builds the tween for a kind whose target is not a transform (colours, fades, rectangles); the UI and
    // render modules register theirs. The builder answers an empty handle when the object has no target.
    using Builder = std::function<TweenHandle(TweenAnimation&)>;
    static void RegisterBuilder(TweenAnimationType type, Builder builder);

private:
    TweenHandle BuildTransformTween();
    TweenHandle tween_;
    bool created_ = false;
};

}  // namespace engine
