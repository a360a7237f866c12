#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;
class TriggerEvent;

// An airship: the chicken boarding it is locked in its seat and carried right until the ship reaches its
// port, where the chicken gets its control back.
class SC_Airship : public engine::Component {
public:
    float speed = 10.0f;
    engine::Ref<TriggerEvent> triggerEvent;
    engine::Transform* lockUpPos = nullptr;  // the seat
    std::function<void()> OnAirshipEnter;
    std::function<void()> OnAirshipExit;
    engine::Ref<PlatformLevelManager> levelManager;
    bool isActivated = false;
    bool isFinished = false;

    void Init(PlatformLevelManager* manager);
    bool IsActivated() const { return isActivated; }
    bool IsFinised() const { return isFinished; }
    void ReachPort();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Board(engine::Collider2D* other);
    void HoldChickenInSeat();
};

}  // namespace Quillo::Minigame::HoriEndless
