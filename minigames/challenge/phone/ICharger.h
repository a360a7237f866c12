#pragma once

#include "engine/core/Math.h"

namespace Challenge::PhoneCharge {

// What an outlet and the drag ask of a plug.
class ICharger {
public:
    virtual ~ICharger() = default;
    // The outlet the plug sits in has power or not.
    virtual void Charger(bool isHaveElectric) = 0;
    // Puts the plug at a world point; its cable follows.
    virtual void Move(engine::Vector3 position) = 0;
    // The plug left its outlet.
    virtual void Exit() = 0;
    virtual bool IsCharger() const = 0;
    virtual bool IsChargerLong() const = 0;
    // The plugged or unplugged look.
    virtual void ChangeState(bool plugged) = 0;
};

}  // namespace Challenge::PhoneCharge
