#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class RawImage;
}

// A picture that drifts steadily: its texture rectangle moves by (_x, _y) every second, without end.
class UIScrollGoBrrrrrrr : public engine::Component {
public:
    engine::Ref<engine::RawImage> _img;
    float _x = 0.0f;
    float _y = 0.0f;
    bool _unScaleTime = false;
    engine::TweenHandle _tween;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
