/*
 * Passes the power of a strip's plug on to the strip's outlets, which in turn tell the plugs
 * sitting in them.
 */
#include "minigames/challenge/phone/ChargerSocket.h"

#include "minigames/challenge/phone/Socket.h"
#include "minigames/challenge/phone/SoundManager.h"

namespace Challenge::PhoneCharge {

void ChargerSocket::Init(Socket* owner) {
    socket = owner;
    if (owner) DrawLine(owner->GetPosLine());
}

void ChargerSocket::Charger(bool isHaveElectric) {
    isCharger = true;
    ChangeState(true);
    // Compared before the field is overwritten. Passing on changes alone also ends the recursion
    // when two strips are plugged into each other: the second report of the same state goes no
    // further.
    bool changed = isHaveElectric != IsHaveElectric;
    IsHaveElectric = isHaveElectric;
    if (changed && socket) socket->SetElectricOutlets(isHaveElectric);
    if (SoundManager* s = SoundManager::Instance) s->PlayAudioBatteryPlugIn();
    Vibrate(kPlugInVibrationMs);
}

void ChargerSocket::Exit() {
    isCharger = false;
    ChangeState(false);
    IsHaveElectric = false;
    if (socket) socket->SetElectricOutlets(false);
    if (SoundManager* s = SoundManager::Instance) s->PlayAudioBatteryPlugOut();
    Vibrate(kPlugOutVibrationMs);
}

}  // namespace Challenge::PhoneCharge
