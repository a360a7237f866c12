/*
 * Grows the burst evenly from scale 0.5 to about 1.5 over 0.35 s, then despawns it.
 */
#include "minigames/challenge/kneading/PopFx.h"

#include "core/kits/SimplePool.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::Kneading {

// A pooled object is reused, so age and scale start afresh on each enable.
void PopFx::OnEnable() {
    age_ = 0.0f;
    transform()->setLocalScale({0.5f, 0.5f, 1.0f});
}

void PopFx::Update() {
    age_ += engine().time().deltaTime;
    float s = 0.5f + age_ / kSeconds;
    transform()->setLocalScale({s, s, 1.0f});
    if (age_ >= kSeconds) SimplePool::Despawn(gameObject());
}

}  // namespace Challenge::Kneading
