#pragma once

#include "engine/scene/Component.h"

namespace Pelican {

// Animation-event target that hides its object.
class AnimWax : public engine::Component {
public:
    void EndAnim();
};

}  // namespace Pelican
