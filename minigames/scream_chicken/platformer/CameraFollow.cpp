/*
 * Moves the platformer's camera and its scrolling backdrop. Desired turns a target position into
 * an allowed camera point, and both the smoothed follow in FixedUpdate and the timed MoveTo go
 * through it, so they obey the same offset and bounds.
 */
#include "minigames/scream_chicken/platformer/CameraFollow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"

namespace Quillo::Minigame::HoriEndless {

// With bounds on, each minimum in use must not exceed its maximum, as std::clamp requires. Without
// bounds the camera keeps its own z and the z offset is ignored.
engine::Vector3 CameraFollow::Desired(engine::Vector3 at) const {
    engine::Vector3 self = transform()->position();
    engine::Vector3 d{at.x + offset.x, at.y + offset.y, self.z};
    if (isBound) {
        d.y = isFollowY ? std::clamp(d.y, minValues.y, maxValues.y) : self.y;
        d.z = std::clamp(at.z + offset.z, minValues.z, maxValues.z);
        d.x = std::clamp(d.x, minValues.x, maxValues.x);
    } else if (!isFollowY) {
        d.y = self.y;
    }
    return d;
}

void CameraFollow::FixedUpdate() {
    if (!isFollowing || !target) return;
    engine::Vector3 p = transform()->position();
    engine::Vector3 d = Desired(target->position());
    // The share of the remaining distance covered in this step: a factor of 5 and a step of 0.02
    // seconds give 0.1. The cap at 1 stops a large factor from overshooting the target.
    float t = std::clamp(smoothFactor * engine().time().fixedDeltaTime, 0.0f, 1.0f);
    transform()->setPosition({p.x + (d.x - p.x) * t, p.y + (d.y - p.y) * t, p.z + (d.z - p.z) * t});
}

void CameraFollow::MoveTo(engine::Vector3 targetPosition, float duration, std::function<void()> onComplete) {
    // Stops an earlier move first, so two tweens never pull the camera at once.
    move_.Kill();
    move_ = engine::Tweens::DOMove(transform(), Desired(targetPosition), duration);
    move_.SetEase(engine::Ease::Linear);
    move_.OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void BackgroundLooper::Update() {
    engine::Vector3 p = transform()->localPosition();
    p.x -= scrollSpeed * engine().time().deltaTime;
    // The strip restarts exactly at the opposite edge and drops any overshoot: with boundX 24, an
    // x of -24.3 becomes 24.
    if (p.x <= -boundX)
        p = {boundX, p.y, 0};
    else if (isForward && p.x >= boundX)
        p = {-boundX, p.y, 0};
    transform()->setLocalPosition(p);
}

}  // namespace Quillo::Minigame::HoriEndless
