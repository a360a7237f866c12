#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;
class TriggerEvent;

// The box along the level's bottom: the water surface splashes (and may pop the bubble), the death zone
// below loses the level once per life.
class DieCheckBox : public engine::Component {
public:
    engine::Ref<TriggerEvent> waterContatEvent;
    engine::Ref<TriggerEvent> dieCheckEvent;
    std::string fxWaterDrop;
    float fxOffsetY = 1.0f;
    float fxOffsetYPlayerSplash = 4.0f;
    engine::Ref<PlatformLevelManager> levelManager;
    engine::Collider2D* playerCollider = nullptr;
    bool isTriggered = false;

    void Start() override { AddListeners(); }
    void Initialize(PlatformLevelManager* manager);
    void AddListeners();
    void RemoveListeners();
    void Recover();
    float GetSurfaceY() const;

private:
    void OnWater(engine::Collider2D* other);
    void OnDeath(engine::Collider2D* other);
};

// The finish of a map: the chicken reaching it alive wins, once.
class EndgameGoal : public engine::Component {
public:
    engine::Ref<TriggerEvent> triggerEvent;
    engine::Ref<engine::SceneObject> fxConfetti;
    engine::Ref<PlatformLevelManager> levelManager;
    engine::Collider2D* playerCollider = nullptr;

    void Start() override;
    void Initialize(PlatformLevelManager* manager);

private:
    void OnEnter(engine::Collider2D* other);
};

}  // namespace Quillo::Minigame::HoriEndless
