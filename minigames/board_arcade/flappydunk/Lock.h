#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace FlappyDunk::SamoLD {

class ObjectPool;

// A ring closed by a lock: a touch on the lock's key opens it, the lock drops away and the ring can be
// passed; the piece leaves once ring and lock are both gone.
class Lock : public engine::Component {
public:
    static constexpr float kMaxTurn = 45.0f;
    static constexpr float kOpenTime = 0.35f;

    engine::Ref<engine::SceneObject> ring;
    engine::Ref<engine::SceneObject> ringLock;
    // The lock's starting sprite, restored when the piece comes back.
    engine::Ref<engine::SpriteRenderer> ringLockRenderer;
    std::string spriteLockOrigin;
    engine::Ref<engine::SceneObject> switchOn;
    engine::Ref<engine::SceneObject> switchOff;
    engine::Ref<ObjectPool> objectPool;
    bool isOpen = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Update() override;
    void OnDisable() override;

private:
    engine::TweenHandle open_;
};

}  // namespace FlappyDunk::SamoLD
