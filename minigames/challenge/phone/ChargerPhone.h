/*
 * Links a plug to the phone it charges, so that power reports and removal reach that phone.
 */
#pragma once

#include "minigames/challenge/phone/BaseCharger.h"

namespace Challenge::PhoneCharge {

class Phone;

// A phone's plug.
class ChargerPhone : public BaseCharger {
public:
    engine::Ref<Phone> phone;

    void Init(Phone* owner);
    void Charger(bool isHaveElectric) override;
    void Exit() override;
};

}  // namespace Challenge::PhoneCharge
