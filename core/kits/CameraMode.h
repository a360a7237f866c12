#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class DeviceCamera;

// Makes a camera scene's camera view findable, so that going home can switch it off.
class CameraMode : public engine::Component {
public:
    static CameraMode* Ins() { return ins_.get(); }
    engine::Ref<DeviceCamera> deviceCamera;

    void Awake() override { ins_ = this; }

private:
    static inline engine::Ref<CameraMode> ins_;
};
