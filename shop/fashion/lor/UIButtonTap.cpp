/*
 * Loops a pulse on bgTxtTap that runs the registered completion action at the end of each round,
 * while a tap runs the click action and speeds up the current round. The sequence is rebuilt on
 * enable and killed on disable.
 */
#include "shop/fashion/lor/UIButtonTap.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "shop/fashion/SoundManagerFashion.h"

namespace Pelican::LeftOrRight {

void UIButtonTap::Awake() {
    if (btnTap) btnTap->onClick.AddListener([this] { OnClickTap(); });
}

void UIButtonTap::OnEnable() {
    sequence_.Kill();
    if (bgTxtTap) {
        sequence_ = engine::Tween::Sequence();
        sequence_.Append(engine::Tweens::DOScale(bgTxtTap, 1.1f, 1.0f).SetEase(engine::Ease::OutQuad));
        sequence_.Append(engine::Tweens::DOScale(bgTxtTap, 1.0f, 1.0f).SetEase(engine::Ease::OutQuad));
        sequence_.AppendCallback([this] {
            // The tap's speed lasts for one round only. At a time scale of 15, a full two-second
            // round takes about 0.13 seconds.
            sequence_.SetTimeScale(1.0f);
            if (onComplete_) onComplete_();
        });
        sequence_.SetLoops(-1, engine::LoopType::Restart);
        sequence_.SetTarget(this);
    }
    // An unset preference reads as 0, so the hint shows until the first tap on it stores 1.
    if (objTapTut) objTapTut->SetActive(engine().prefs().GetInt(KEY_TAP_TUT_SEEN, 0) != 1);
}

void UIButtonTap::OnDisable() {
    sequence_.Kill();
}

float UIButtonTap::PulseSpeed() const {
    return sequence_.TimeScale();
}

void UIButtonTap::OnClickTap() {
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundBtnClick2();
    if (onClick_) onClick_();
    sequence_.SetTimeScale(tapSpeedupTimeScale);
    if (objTapTut && objTapTut->activeSelf()) {
        objTapTut->SetActive(false);
        engine().prefs().SetInt(KEY_TAP_TUT_SEEN, 1);
    }
}

}  // namespace Pelican::LeftOrRight
