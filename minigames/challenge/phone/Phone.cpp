/*
 * Keeps one charging flag per phone, and on each change of it fades the screen and tells the
 * listener.
 */
#include "minigames/challenge/phone/Phone.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/phone/SoundManager.h"

namespace Challenge::PhoneCharge {

void Phone::ChargeDone() {
    if (isCharging) return;
    isCharging = true;
    if (render) engine::Tweens::DOFade(render.get(), 1.0f, kFadeSeconds);
    // The listener may end the level within this call. The flag is already set by then, so a
    // repeated report returns at the top.
    if (ActChargeDone) ActChargeDone(true);
    if (SoundManager* s = SoundManager::Instance) s->PlayAudioBatteryFull();
}

void Phone::ChargeLow() {
    if (!isCharging) return;
    isCharging = false;
    if (render) engine::Tweens::DOFade(render.get(), 0.0f, kFadeSeconds);
    if (ActChargeDone) ActChargeDone(false);
}

// Without an anchor object the cable ends at the phone's own centre.
engine::Vector3 Phone::GetPosLine() const {
    return transPosLine ? transPosLine->transform()->position() : transform()->position();
}

}  // namespace Challenge::PhoneCharge
