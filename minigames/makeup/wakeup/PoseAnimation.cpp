/*
 * Shows a named pose by swapping a sprite, and reports the end of a pose played once through a
 * delayed call.
 */
#include "minigames/makeup/wakeup/PoseAnimation.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace TobiRK::Minigame::TapWakeUp {

void PoseAnimation::SetAnimation(const std::string& name, bool loop) {
    current_ = name;
    loop_ = loop;
    // Makes older delayed calls stale: with 0.35 seconds, a pose replaced after 0.2 never reports
    // its end.
    int id = ++playId_;
    auto it = poses.find(name);
    if (spriteRenderer && it != poses.end())
        spriteRenderer->sprite = engine::SpriteLibrary::Of(engine()).Get(it->second);
    if (loop) return;
    engine::Ref<PoseAnimation> self(this);
    engine::Tween::DelayedCall(
        onceSeconds,
        [self, id, name] {
            if (!self || self->playId_ != id) return;
            if (self->onComplete) self->onComplete(name);
        },
        false);
}

void PoseAnimation::ClearTracks() {
    // Drops a pending end report too; the sprite stays.
    ++playId_;
    current_.clear();
}

}  // namespace TobiRK::Minigame::TapWakeUp
