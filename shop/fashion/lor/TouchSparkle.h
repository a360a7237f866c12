#pragma once

#include "engine/scene/Component.h"

namespace Pelican::LeftOrRight {

// The touch effect of the left-or-right screens: a spark that grows and fades each time it is shown.
class TouchSparkle : public engine::Component {
public:
    float startScale = 0.3f;
    float endScale = 1.2f;
    float duration = 0.45f;

    void OnEnable() override;
};

}  // namespace Pelican::LeftOrRight
