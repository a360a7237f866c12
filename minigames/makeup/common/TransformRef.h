#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace TobiRK::Minigame::MakeUpASMR {

// A transform held through its object: empty once the object is destroyed.
class TransformRef {
public:
    TransformRef() = default;
    TransformRef(engine::Transform* t)
        : object_(t ? t->gameObject() : nullptr) {}  // NOLINT: implicit by design
    engine::Transform* get() const { return object_ ? object_->transform() : nullptr; }
    engine::Transform* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    engine::Ref<engine::SceneObject> object_;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
