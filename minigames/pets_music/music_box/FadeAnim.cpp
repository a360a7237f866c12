/*
 * Moves a position between 0 (shown) and 1 (faded) a little each frame and turns it into the
 * canvas group's alpha.
 */
#include "minigames/pets_music/music_box/FadeAnim.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace Minigame::KirPA {

void FadeAnim::Complete() {
    position_ = 1.0f;
    direction_ = 0.0f;
    Apply();
}

void FadeAnim::Rewind() {
    position_ = 0.0f;
    direction_ = 0.0f;
    Apply();
}

void FadeAnim::Restart(float timeScale) {
    position_ = 0.0f;
    direction_ = 1.0f;
    speed_ = timeScale;
    Apply();
}

void FadeAnim::PlayBackwards(float timeScale) {
    // The position is kept, so a fade reversed halfway returns from where it is instead of
    // jumping.
    direction_ = -1.0f;
    speed_ = timeScale;
}

float FadeAnim::Alpha() const {
    return 1.0f - position_;
}

void FadeAnim::Start() {
    Apply();
}

void FadeAnim::Update() {
    if (direction_ == 0.0f) return;
    // With duration 0.5 and speed 0.5 a full fade takes one second. A duration of zero or less
    // counts as 0.01, which avoids dividing by zero.
    float step = engine().time().deltaTime * speed_ / (duration > 0.0f ? duration : 0.01f);
    position_ += direction_ * step;
    if (position_ >= 1.0f || position_ <= 0.0f) {
        position_ = position_ >= 1.0f ? 1.0f : 0.0f;
        direction_ = 0.0f;
    }
    Apply();
}

void FadeAnim::Apply() {
    if (!group) return;
    group->setAlpha(1.0f - position_);
    // The group keeps catching touches until it is completely faded.
    group->blocksRaycasts = position_ < 1.0f;
}

}  // namespace Minigame::KirPA
