#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace Pelican::VintorSoccer {

// An obstacle the dynamite booster may blow away: it leaves the booster list at once and disappears a
// moment later.
class CampaignRemovableObject : public engine::Component {
public:
    bool isSync = true;
    engine::Ref<engine::SpriteRenderer> removeSprite;
    engine::Ref<engine::SpriteRenderer> activeObject;
    std::function<void(engine::Vector3 at)> fxDiasppear;
    bool isRemovable = true;

    void Start() override;
    void OnClickRemove();
    void ToggleInractable(bool isInteractable);
    static engine::Routine DelayResume(engine::Ref<CampaignRemovableObject> self, float delayTime);
    void StartTween();

private:
    engine::TweenHandle pulse_;
};

}  // namespace Pelican::VintorSoccer
