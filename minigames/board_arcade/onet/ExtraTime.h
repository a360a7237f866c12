#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/onet/UseGuard.h"

namespace engine {
class Text;
}

namespace Onet {

class OnetGame;
class OnetTimer;

// The add-time booster: a saved count, or a rewarded video at zero; the revive uses it for free.
class ExtraTime : public engine::Component {
public:
    engine::Ref<OnetGame> gameManager;
    engine::Ref<OnetTimer> timer;
    engine::Ref<engine::Text> remainedExtraTimeText;
    // The "+30s" label shown when time is added.
    engine::Ref<engine::Text> extraTimeText;
    engine::Ref<engine::SceneObject> quantityObj;
    engine::Ref<engine::SceneObject> addItemObj;
    UseGuard lastAddMoreTime;
    int extraTime = 30;

    void AddMoreTime(bool isRevive);
    void AddMoreTimeAction(bool isRevive);
    void UpdateTextExtraTime();
    void HideExtraTime();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Onet
