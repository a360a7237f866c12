#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Pelican::VintorSoccer {

class EventCollideHandler;

// A door a switch moves between its locked and unlocked points; a key makes it vanish.
class CampaignDoor : public engine::Component {
public:
    float tweenDuration = 1.0f;
    engine::Vector3 lockPos;
    engine::Vector3 unlockPos;
    engine::Event<> OnTweenDone;

    void Unlock();
    void Lock();
    void Disappear();

private:
    void MoveTo(engine::Vector3 to);
};

// A switch: anything that hits it (ball, enemy or prop) moves its door once the previous move has ended.
class CampaignButton : public engine::Component {
public:
    float switchTweenDuration = 0.25f;
    engine::Vector3 onPos;
    engine::Vector3 offPos;
    engine::Ref<EventCollideHandler> eventCollideHandler;
    engine::Ref<CampaignDoor> door;
    bool isTransiting = false;
    bool isLock = true;

    void Start() override;
    void OnDestroy() override;
    void Unlock();
    void Lock();
    void OnTweenDone();

private:
    void Hit();
    uint64_t collideToken_ = 0;
    uint64_t doorToken_ = 0;
};

}  // namespace Pelican::VintorSoccer
