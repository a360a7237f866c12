#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
}

namespace Challenge::PhoneCharge {

class BaseCharger;
class Socket;

// One outlet of a socket: a plug that touches it while it is free snaps in and hears its power.
class PowerOutlet : public engine::Component {
public:
    bool IsHaveElectric = false;
    engine::Ref<BaseCharger> charger;
    int index = 0;
    engine::Ref<Socket> socket;

    void Init(int outletIndex, Socket* owner);
    bool IsSlotFull() const { return charger != nullptr; }
    void SetSlotFull(BaseCharger* plug) { charger = plug; }
    void SetSlotEmpty() { charger = nullptr; }
    void SetHaveElectric(bool isHave);

    // A plug entering the outlet plugs in when it may; one leaving it unplugs.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void PlugIn(BaseCharger* plug);
    void Unplug(BaseCharger* plug);

private:
    // The socket's next outlet, which a long plug in this one covers too.
    PowerOutlet* Neighbour() const;
    void Charge(BaseCharger* plug);
};

}  // namespace Challenge::PhoneCharge
