/*
 * Turns reports of power from an outlet into the phone's charging state, with sound and vibration
 * on loss of power or removal.
 */
#include "minigames/challenge/phone/ChargerPhone.h"

#include "minigames/challenge/phone/Phone.h"
#include "minigames/challenge/phone/SoundManager.h"

namespace Challenge::PhoneCharge {

void ChargerPhone::Init(Phone* owner) {
    phone = owner;
    if (owner) DrawLine(owner->GetPosLine());
}

void ChargerPhone::Charger(bool isHaveElectric) {
    isCharger = true;
    ChangeState(true);
    if (isHaveElectric) {
        if (phone) phone->ChargeDone();
    } else if (IsHaveElectric) {
        if (phone) phone->ChargeLow();
        if (SoundManager* s = SoundManager::Instance) s->PlayAudioBatteryPlugIn();
        Vibrate(kPlugInVibrationMs);
    }
    // Stored last because the branches above compare the new report with the previous one: a plug
    // put into a dead outlet stays silent, and a second report of lost power does nothing.
    IsHaveElectric = isHaveElectric;
}

void ChargerPhone::Exit() {
    isCharger = false;
    ChangeState(false);
    if (IsHaveElectric && phone) phone->ChargeLow();
    IsHaveElectric = false;
    if (SoundManager* s = SoundManager::Instance) s->PlayAudioBatteryPlugOut();
    Vibrate(kPlugOutVibrationMs);
}

}  // namespace Challenge::PhoneCharge
