#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::StickBridge {

class SBridge_Bridge;
class SBridge_ItemInstrument;

// One platform: its edges, the bridge that grows from its right edge, its pick-up and its finish flag.
class SBridge_Platform : public engine::Component {
public:
    engine::Ref<engine::SceneObject> finishFlag;
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<engine::SceneObject> endPoint;
    engine::Ref<SBridge_Bridge> childBridge;
    engine::Ref<SBridge_ItemInstrument> itemInstrument;

    bool HasItem() const { return hasItem_; }
    // Halfway between the edges, at the platform's own height.
    engine::Vector3 GetCenterPoint() const;
    void InitItem(bool spawn);
    void ToggleFlag(bool on);

private:
    bool hasItem_ = false;
};

}  // namespace Quillo::Minigame::StickBridge
