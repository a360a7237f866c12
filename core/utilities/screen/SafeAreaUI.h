#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Pelican::Utils {

// Fits its panel's anchors to the device's safe area each time it is enabled.
class SafeAreaUI : public engine::Component {
public:
    engine::Rect _safeArea;
    engine::Vector2 _minAnchor;
    engine::Vector2 _maxAnchor;

    void OnEnable() override;
    void ResizeRect();
};

}  // namespace Pelican::Utils
