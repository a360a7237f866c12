#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Ludo::SamoLD {

// A jump effect: shrinks away and goes back to the pool.
class ScaleToZero : public engine::Component {
public:
    float duration = 0.5f;
    std::string nameKeyPoolReturn;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle tween_;
};

}  // namespace Ludo::SamoLD
