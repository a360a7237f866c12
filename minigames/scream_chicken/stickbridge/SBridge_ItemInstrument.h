#pragma once

#include <vector>

#include "core/data/TypeSpecialItem.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Quillo::Minigame::StickBridge {

// An instrument pick-up on a platform: the bridge's tip catches it (a new instrument and, in endless
// mode, a point), or it flies away when missed.
class SBridge_ItemInstrument : public engine::Component {
public:
    float radius = 1.0f;
    std::vector<TypeInstrument> arrInstruments;
    std::vector<engine::Ref<engine::SceneObject>> arrIcon;  // one per TypeInstrument value, by value
    engine::Ref<engine::SceneObject> wingObject;
    float moveSpeed = 10.0f;
    float frequency = 25.0f;
    float magnitue = 0.5f;
    float timeToDisappear = 3.0f;

    TypeInstrument CurrentType() const { return currentType_; }
    bool IsFly() const { return isFly_; }
    float GetMinRange() const;
    float GetMaxRange() const;
    void Fly();
    void TriggerAcquired();
    void Toggle(bool on);

    void Start() override;
    void Update() override;

private:
    TypeInstrument currentType_ = TypeInstrument::PIANO;
    bool isFly_ = false;
    float timer_ = 0.0f;
    engine::Vector3 pos_;
    double timeTakeOff_ = 0.0;
};

}  // namespace Quillo::Minigame::StickBridge
