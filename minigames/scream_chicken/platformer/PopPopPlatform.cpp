/*
 * Runs an endless shrink, wait, grow, wait cycle on the platform's middle as one tween sequence,
 * which Start builds and OnDestroy kills. Callbacks inside the sequence call Pop just before each
 * scale change. Meanwhile FixedUpdate holds the end caps on their markers. Without centerScale no
 * sequence is built.
 */
#include "minigames/scream_chicken/platformer/PopPopPlatform.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/scream_chicken/platformer/OwnAudio.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"

namespace Quillo::Minigame::HoriEndless {

void PopPopPlatform::Start() {
    if (!centerScale) return;
    centerScale->setLocalScale({bigScale, bigScale, bigScale});
    OwnAudio::ApplySoundSetting(audioSource.get());
    engine::Ref<PopPopPlatform> self = this;
    sequence_ = engine::Tween::Sequence();
    sequence_
        .AppendCallback([self] {
            if (self) self->Pop(self->popSmallSound);
        })
        .Append(
            engine::Tweens::DOScaleX(centerScale, smallScale, scaleDuration).SetEase(engine::Ease::InBack))
        .AppendInterval(smallWaitTime)
        .AppendCallback([self] {
            if (self) self->Pop(self->popBigSound);
        })
        .Append(engine::Tweens::DOScaleX(centerScale, bigScale, scaleDuration).SetEase(engine::Ease::OutBack))
        .AppendInterval(bigWaitTime);
    // With the header's defaults one round lasts 0.5 + 1.0 + 0.5 + 1.5 = 3.5 seconds. It advances
    // on the fixed step, the same step on which the caps are moved.
    sequence_.SetLoops(-1, engine::LoopType::Restart).SetUpdate(engine::UpdateType::Fixed);
}

void PopPopPlatform::FixedUpdate() {
    if (leftHead && leftPos) leftHead->setPosition(leftPos->position());
    if (rightHead && rightPos) rightHead->setPosition(rightPos->position());
}

void PopPopPlatform::OnDestroy() {
    sequence_.Kill();
}

void PopPopPlatform::Pop(const std::string& clip) {
    PlatformLevelManager* m = PlatformLevelManager::Instance();
    // The distance is measured at the moment of the pop, so a moving chicken hears some pops and
    // misses others.
    if (OwnAudio::ChickenNear(m, transform()->position().x, soundThreshholdDistance))
        OwnAudio::PlayOnce(audioSource.get(), clip, m);
}

}  // namespace Quillo::Minigame::HoriEndless
