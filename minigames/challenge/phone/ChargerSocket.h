#pragma once

#include "minigames/challenge/phone/BaseCharger.h"

namespace Challenge::PhoneCharge {

class Socket;

// A power strip's own plug: where it has power, so do the strip's outlets.
class ChargerSocket : public BaseCharger {
public:
    engine::Ref<Socket> socket;

    void Init(Socket* owner);
    void Charger(bool isHaveElectric) override;
    void Exit() override;
};

}  // namespace Challenge::PhoneCharge
