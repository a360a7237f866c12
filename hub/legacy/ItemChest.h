/*
 * Keeps one chest's widgets, its prize and the link to the popup whose state it shares. Until Init
 * sets that link, a tap does nothing.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "hub/unlock/DataLuckyWheel.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican::UI {

class PopupChestKey;

// One chest of the chest popup.
class ItemChest : public engine::Component {
public:
    engine::Ref<engine::Button> btnChest;
    engine::Ref<engine::Image> imgIconReward;
    engine::Ref<engine::SceneObject> objRewardCoin;
    engine::Ref<engine::Text> txtAmountCoin;
    engine::Ref<PopupChestKey> popupChestKey;
    // The prize for this chest, paid only if it is the first opened after a video.
    RewardEndGame reward;

    void Start() override;
    void Init(PopupChestKey* popup, const RewardEndGame& endReward);
    void OnClickBtnChest();

private:
    bool started_ = false;
};

}  // namespace Pelican::UI
