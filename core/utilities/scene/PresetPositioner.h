#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Pelican::Utilities {

// Applies a stored pose each time its object is enabled (when canSet).
class PresetPositioner : public engine::Component {
public:
    engine::Vector3 presetPosition;
    engine::Quaternion presetRotation;
    engine::Vector3 presetScale{1, 1, 1};
    bool canSet = false;
    bool isLocally = true;

    // Captures the current pose into the preset fields.
    void SetPosition();
    void OnEnable() override;
};

}  // namespace Pelican::Utilities
