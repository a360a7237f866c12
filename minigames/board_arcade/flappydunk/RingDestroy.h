#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace FlappyDunk::SamoLD {

class ObjectPool;

// What a passed ring leaves behind: its two halves opening out and fading, with an extra flash after a
// clean pass; back to the pool when its animation ends.
class RingDestroy : public engine::Component {
public:
    static constexpr float kDuration = 0.4f;

    engine::Ref<engine::SpriteRenderer> srBack;
    engine::Ref<engine::SpriteRenderer> srFront;
    engine::Ref<engine::SceneObject> FX;
    engine::Ref<ObjectPool> objectPool;

    void OnEnable() override;
    void OnDisable() override;
    void ReturnPoolObj();

private:
    engine::SequenceHandle anim_;
};

}  // namespace FlappyDunk::SamoLD
