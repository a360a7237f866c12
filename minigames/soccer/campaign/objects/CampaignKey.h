#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Pelican::VintorSoccer {

class CampaignDoor;
class CollisionManager;

// A key a ball opens its door with: both vanish.
class CampaignKey : public engine::Component {
public:
    engine::Ref<CampaignDoor> campaignDoor;
    std::function<void(engine::Vector3)> fxKeyDisappear;
    std::function<void(engine::Vector3)> fxDoorDisappear;
    engine::Ref<CollisionManager> collisionManager;
    bool isInit = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Pelican::VintorSoccer
