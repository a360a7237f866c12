/*
 * Holds a socket's power state and hands it to its outlets, at set-up and on each later change.
 */
#include "minigames/challenge/phone/Socket.h"

#include "engine/scene/SceneObject.h"
#include "minigames/challenge/phone/ChargerSocket.h"
#include "minigames/challenge/phone/PowerOutlet.h"

namespace Challenge::PhoneCharge {

void Socket::InitSocket() {
    if (isOwner)
        IsHaveElectricity = true;
    else if (chargerSocket)
        chargerSocket->Init(this);
    for (size_t i = 0; i < listPowerOutlets.size(); ++i) {
        PowerOutlet* outlet = listPowerOutlets[i].get();
        if (!outlet) continue;
        // The outlet needs its socket before it hears of power, because SetHaveElectric uses it to
        // recognise the strip's own plug.
        outlet->Init(static_cast<int>(i), this);
        outlet->SetHaveElectric(IsHaveElectricity);
    }
}

// Power runs down a chain by recursion: outlet, plug, next strip, its outlets, and so on to the
// phones.
void Socket::SetElectricOutlets(bool isHave) {
    IsHaveElectricity = isHave;
    for (auto& outlet : listPowerOutlets)
        if (outlet) outlet->SetHaveElectric(isHave);
}

engine::Vector3 Socket::GetPosLine() const {
    return transPosLine ? transPosLine->transform()->position() : transform()->position();
}

}  // namespace Challenge::PhoneCharge
