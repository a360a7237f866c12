/*
 * Plays a spike trap's sound and turn, then swaps its two looks. The sprung state has no flag of
 * its own: IsSprung reads it from objTurnOn, which Turn activates when the tween completes.
 */
#include "minigames/challenge/redlight/TrapChong.h"

#include "core/kits/SoundAll.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/redlight/GreenRedLightManager.h"

namespace Challenge::RedLight {

void TrapChong::Turn() {
    if (GreenRedLightManager* m = GreenRedLightManager::Ins)
        if (m->soundAll) m->soundAll->PlayFxSound(4);
    engine::Vector3 e = transform()->localEulerAngles();
    // The target is a full circle on, so a trap at z 30 aims for 390, the same orientation. The
    // look changes only after turnSeconds.
    engine::Tweens::DOLocalRotate(transform(), {e.x, e.y, e.z + 360.0f}, turnSeconds)
        .OnComplete([self = engine::Ref<TrapChong>(this)] {
            if (!self) return;
            if (self->objTurnOn) self->objTurnOn->SetActive(true);
            if (self->objTurnOff) self->objTurnOff->SetActive(false);
        });
}

bool TrapChong::IsSprung() const {
    return objTurnOn && objTurnOn->activeSelf();
}

}  // namespace Challenge::RedLight
