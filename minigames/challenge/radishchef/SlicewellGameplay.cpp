#include "minigames/challenge/radishchef/SlicewellGameplay.h"

#include "core/kits/MicrophoneInput.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/challenge/radishchef/SlicewellManager.h"

namespace Challenge::Slicewell {

bool SlicewellGameplay::TriggerTest() {
    if (typeGameplay == 1) {
        float v = micInput ? micInput->GetCurrentMicVolume() : 0.0f;
        if (wasShouting) {
            if (v <= endThreshold) wasShouting = false;
            return false;
        }
        if (v > startThreshold) {
            wasShouting = true;
            return true;
        }
        return false;
    }
    if (!isShake) return false;
    isShake = false;
    return true;
}

void SlicewellGameplay::StartCut() {
    isStopGame = false;
    if (objTapToCut) objTapToCut->SetActive(false);
    knifeMove.Play();
    isStartCut = true;
    if (engine().prefs().GetInt(SlicewellManager::kTutKey, 0) == 0) {
        isTut = true;
        if (objTut) objTut->SetActive(true);
    }
}

void SlicewellGameplay::StopCut() {
    knifeMove.Pause();
    isStopGame = true;
}

void SlicewellGameplay::Update() {
    SlicewellManager* manager = SlicewellManager::Instance;
    if (!manager) return;
    if (manager->isGameDone) {
        // A shake while the cutting is blocked (the chooser is open) is not kept for later.
        isShake = false;
        return;
    }
    if (!isTapToPlay && TriggerTest()) {
        isTapToPlay = true;
        StartCut();
    }
    // A second test: the trigger that started the cut makes no slice of its own.
    if (isStopGame || !isStartCut || !TriggerTest()) return;
    if (isTut) {
        isTut = false;
        if (objTut) objTut->SetActive(false);
        engine().prefs().SetInt(SlicewellManager::kTutKey, 1);
    }
    Slice();
}

// Every trigger is a stroke of its own, even one that comes while an earlier stroke is still on its way:
// each counts its slice when it reaches the cut position.
void SlicewellGameplay::Slice() {
    if (!knifePostion || !pointDown || !pointUp) return;
    engine::Ref<SlicewellGameplay> self = this;
    engine::Transform* blade = knifePostion->transform();
    engine::Tweens::DOLocalMoveY(blade, pointDown->transform()->localPosition().y, 0.05f).OnComplete([self] {
        if (!self || !self->knifePostion || !self->pointUp) return;
        if (SlicewellManager* manager = SlicewellManager::Instance) manager->CountSlice();
        engine::Transform* back = self->knifePostion->transform();
        engine::Tweens::DOLocalMoveY(back, self->pointUp->transform()->localPosition().y, 0.05f);
        if (self->soundAll) self->soundAll->PlayFxSound(0);
    });
}

}  // namespace Challenge::Slicewell
