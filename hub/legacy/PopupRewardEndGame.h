#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "hub/unlock/DataLuckyWheel.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican::UI {

// Where the skin reward popup was opened from.
enum class TypeDialogReward : int { LUCKY_WHEEL = 0, END_GAME = 1 };

// The older skin reward popup: at the end of a game the skin is taken for a rewarded video (or left,
// which moves on to the next reward); from the lucky wheel it is only claimed.
class PopupRewardEndGame : public UICanvas {
public:
    static constexpr const char* kVideoPlacement = "video_reward_end_game";
    static constexpr const char* kLoseItKey = "next_reward_end_game_user_lose_it";

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Text> txtCoinReplace;
    RewardEndGame _reward;
    engine::Ref<engine::SceneObject> objParentRewards;

    void Start() override;
    void Init(const RewardEndGame& reward, TypeDialogReward type);
    void OnClickBtnVideo();
    void OnClickBtnClose();
    void SetupNextReward();
    void OnRewardedVideo();
    void ActiveReward();

private:
    bool started_ = false;
};

}  // namespace Pelican::UI
