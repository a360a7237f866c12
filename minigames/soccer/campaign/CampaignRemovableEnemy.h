#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Enemy;
class SingleLobbyManager;

namespace Pelican::VintorSoccer {

// A removal marker of an enemy: a tap on the enemy or the red card takes the enemy out of the booster
// list and hides it a moment later.
class CampaignRemovableEnemy : public engine::Component {
public:
    engine::Ref<Enemy> removeEnemy;
    std::function<void(engine::Vector3 at)> fxDisappear;
    bool isRemovable = true;
    bool theOne = false;

    void OnClickRemove();
    void ToggleInractable(bool isInteractable);
    static engine::Routine DelayResume(engine::Ref<CampaignRemovableEnemy> self,
                                       engine::Ref<SingleLobbyManager> level, float delayTime);
};

}  // namespace Pelican::VintorSoccer
