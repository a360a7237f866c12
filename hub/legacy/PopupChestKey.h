#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "hub/unlock/DataLuckyWheel.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Pelican::UI {

class ItemChest;

// The older chest popup: keys open chests for gold; after a video for three more keys, one chest holds
// the current skin reward. Closing takes the keys that are left.
class PopupChestKey : public UICanvas {
public:
    static constexpr const char* kPosition = "video_reward_chest_key";

    std::vector<engine::Ref<engine::SceneObject>> listObjKeys;
    std::vector<engine::Ref<ItemChest>> listChest;
    engine::Ref<engine::Image> imgIconReward;
    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnDone;
    RewardEndGame reward;
    int NumberWatchVideo = 0;
    bool IsOpenPrize = false;

    void Start() override;
    void Init(const RewardEndGame& endReward);
    void SetLayoutKey();
    void OnClickBtnVideo();
    void OnRewardedVideo();
    void OnClickBtnClose();
    void OnClickBtnDone();

private:
    bool started_ = false;
};

}  // namespace Pelican::UI
