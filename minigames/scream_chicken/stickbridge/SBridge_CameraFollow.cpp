/*
 * Steers the camera toward a point derived from its target, by a timed tween in MoveToPlayer or a
 * little at each FixedUpdate. Both use WantedPosition, which keeps the camera's own y unless
 * isFollowY is set and its own z unless isBound is set.
 */
#include "minigames/scream_chicken/stickbridge/SBridge_CameraFollow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"

namespace Quillo::Minigame::StickBridge {

engine::Vector3 SBridge_CameraFollow::WantedPosition() const {
    engine::Vector3 own = transform()->position();
    if (!target) return own;
    engine::Vector3 p = target->transform()->position();
    engine::Vector3 w{p.x + offset.x, isFollowY ? p.y + offset.y : own.y, own.z};
    if (isBound) {
        w.x = std::clamp(w.x, minValues.x, maxValues.x);
        if (isFollowY) w.y = std::clamp(w.y, minValues.y, maxValues.y);
        w.z = std::clamp(p.z + offset.z, minValues.z, maxValues.z);
    }
    return w;
}

void SBridge_CameraFollow::MoveToPlayer(std::function<void()> onComplete, float timeToMove) {
    if (!target) return;
    // The destination is worked out once, so the tween does not follow a target that moves
    // meanwhile.
    engine::Tweens::DOMove(transform(), WantedPosition(), timeToMove)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([done = std::move(onComplete)] {
            if (done) done();
        });
}

void SBridge_CameraFollow::FixedUpdate() {
    if (!isFollowing || !target) return;
    // A 0.02 s step with the default factor of 5 covers a tenth of the remaining way.
    float t = std::clamp(smoothFactor * engine().time().deltaTime, 0.0f, 1.0f);
    engine::Vector3 own = transform()->position();
    transform()->setPosition(own + (WantedPosition() - own) * t);
}

}  // namespace Quillo::Minigame::StickBridge
