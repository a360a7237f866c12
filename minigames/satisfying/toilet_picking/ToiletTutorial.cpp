/*
 * Plays a looping hint by turning elapsed time into a pose. Update wraps the clock into one cycle,
 * and Apply derives scale, alpha, slide and fill from that time alone, so it can show any moment
 * without the ones before it. Build has to come first, since it records where the hand starts.
 */
#include "minigames/satisfying/toilet_picking/ToiletTutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillo::Minigame::ToiletPicking {
namespace {

float Out(float t) {
    return engine::EaseValue(engine::Ease::OutQuad, t);
}

engine::RectTransform* RectOf(engine::Image* image) {
    return image ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void ToiletTutorial::Start() {
    Build();
}

void ToiletTutorial::Build() {
    // Start and ToggleTutorial both call this, and whichever comes first does the work. Reading
    // the position again later could take a spot Apply had already moved the hand to as the start.
    if (isStart_) return;
    isStart_ = true;
    if (engine::RectTransform* hand = RectOf(imgHand.get())) startHandPos_ = hand->anchoredPosition();
    Apply(0.0f);
}

void ToiletTutorial::ToggleTutorial(bool isOn) {
    Build();
    time_ = 0.0f;
    Apply(0.0f);
    gameObject()->SetActive(isOn);
}

void ToiletTutorial::Update() {
    // Keeps the remainder instead of resetting to 0, so the rhythm does not drift: 2.0 plus a 0.2
    // s frame continues at 0.1.
    time_ = std::fmod(time_ + engine().time().deltaTime, kCycleSeconds);
    Apply(time_);
}

void ToiletTutorial::Apply(float t) {
    // Grow in (0.4 s, fading in over 0.3 s); slide and fill (1 s); shrink and fade out (0.4 s, 0.2 s); pause.
    float scale = 1.2f, handAlpha = 0.0f, arrowAlpha = 1.0f, fill = 0.0f, slide = 0.0f;
    if (t < 0.4f) {
        scale = 1.2f - 0.2f * Out(t / 0.4f);
        handAlpha = Out(std::min(t / 0.3f, 1.0f));
    } else if (t < 1.4f) {
        scale = 1.0f;
        handAlpha = 1.0f;
        // Eased, so the hand covers more ground early: at t 0.9 the input is 0.5 and the hand is
        // already 75% of the way.
        slide = fill = Out((t - 0.4f) / 1.0f);
    } else {
        // Clamped at 1 from t 1.8 on. The fade has ended by 1.6, so both images stay invisible
        // until the cycle wraps at 2.1.
        float k = std::min((t - 1.4f) / 0.4f, 1.0f);
        scale = 1.0f + 0.2f * Out(k);
        float fade = 1.0f - Out(std::min((t - 1.4f) / 0.2f, 1.0f));
        handAlpha = arrowAlpha = fade;
        slide = fill = 1.0f;
    }
    if (engine::RectTransform* hand = RectOf(imgHand.get())) {
        hand->setAnchoredPosition({startHandPos_.x + (targetHandPos.x - startHandPos_.x) * slide,
                                   startHandPos_.y + (targetHandPos.y - startHandPos_.y) * slide});
        hand->transform()->setLocalScale({scale, scale, 1});
    }
    if (imgHand) imgHand->color.a = handAlpha;
    if (imgArrow) {
        imgArrow->setFillAmount(fill);
        imgArrow->color.a = arrowAlpha;
    }
}

}  // namespace Quillo::Minigame::ToiletPicking
