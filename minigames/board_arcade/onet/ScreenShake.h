#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Onet {

// A short vibration on every wrong match.
class ScreenShake : public engine::Component {
public:
    static constexpr int kVibrationMs = 40;

    void StartShaking();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Shake();
    engine::Event<>::Token token_ = 0;
    bool subscribed_ = false;
};

}  // namespace Onet
