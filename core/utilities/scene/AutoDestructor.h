#pragma once

#include "engine/scene/Component.h"

namespace Pelican::Utilities {

enum class TypeDestroy { Disable = 0, PutToPool = 1, Destroy = 2 };

// Removes its object timeDestroy seconds after each enable; a disable cancels the countdown.
class AutoDestructor : public engine::Component {
public:
    float timeDestroy = 1.5f;
    TypeDestroy typeDestroy = TypeDestroy::Disable;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AutoDestroy();
};

}  // namespace Pelican::Utilities
