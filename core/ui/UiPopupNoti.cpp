/*
 * Plays a notice from one reusable tween whose value is the time in seconds since the notice
 * began. Init rewinds it, sets the text and starts it again, while Pose turns each time value into
 * height and opacity. The tween is built on the first Init and hides the object when it ends.
 */
#include "core/ui/UiPopupNoti.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
float Clamp01(float v) {
    return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
}
}  // namespace

void UiPopupNoti::Init(const std::string& txtToDisplay) {
    if (!isStarted) BuildAnimation();
    gameObject()->SetActive(false);
    animSequence.Rewind();
    lastText_ = txtToDisplay;
    if (txtDisplay) txtDisplay->setText(txtToDisplay);
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    Pose(0.0f);
    animSequence.Restart();
}

// One driver over the notice's whole life on unscaled time, kept for the next notice.
void UiPopupNoti::BuildAnimation() {
    isStarted = true;
    engine::Ref<UiPopupNoti> self = this;
    // Running linearly from 0 to 2 in 2 s keeps t equal to the elapsed seconds, which Pose relies
    // on.
    animSequence = engine::Tween::Float(0.0f, kIn + kStay + kBgOut, kIn + kStay + kBgOut,
                                        [self](float t) {
                                            if (self) self->Pose(t);
                                        })
                       .SetEase(engine::Ease::Linear)
                       .SetUpdate(true)
                       .SetAutoKill(false)
                       .SetTarget(this)
                       .OnComplete([self] {
                           if (self) self->gameObject()->SetActive(false);
                       });
    animSequence.Pause();
}

void UiPopupNoti::Pose(float t) {
    const float in = engine::EaseValue(engine::Ease::OutQuad, Clamp01(t / kIn));
    // Negative until t = 1.25, which selects the fade-in; at t = 1.5 it is 0.25, so the background
    // is at 2/3 opacity and the text at 1/2.
    const float out = t - (kIn + kStay);
    if (imgBg) {
        engine::Transform* bg = imgBg->transform();
        engine::Vector3 p = bg->localPosition();
        bg->setLocalPosition({p.x, startY * (1.0f - in), p.z});
        imgBg->color.a = out < 0.0f ? in : 1.0f - Clamp01(out / kBgOut);
    }
    if (txtDisplay) txtDisplay->color.a = out < 0.0f ? in : 1.0f - Clamp01(out / kTextOut);
}
