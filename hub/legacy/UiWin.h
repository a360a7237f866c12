#pragma once

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican::UI {

class ForceBar;

// The older win screen: collect the level's gold, or multiply it by the power bar (a rewarded video
// from shown level 2 on).
class UiWin : public UICanvas {
public:
    static constexpr const char* kVideoPlacement = "video_x3_gold_end_game";

    engine::Ref<engine::Button> btnCollectGold;
    engine::Ref<engine::Button> btnX3Coin;  // child 0 the video mark, child 1 the free mark
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::Text> txtCoinBonus;
    engine::Ref<engine::Text> txtCoinBonusFree;
    engine::Ref<ForceBar> forceBar;
    engine::Ref<engine::SceneObject> objFx;
    int gold = 0;
    bool isShowAd = false;

    int Gold() const { return gold; }
    void Start() override;
    void Update() override;
    virtual void Init(int levelGold);
    virtual void CalculateGold(int levelGold) { gold = levelGold; }
    void OnClickBtnNoThank();
    void OnClickBtnX3Coin();
    void OnRewardVideo();

private:
    engine::Routine GoOn();
    engine::Routine Delayed(float seconds, std::function<void()> action);
    bool started_ = false;
    bool done_ = false;
};

}  // namespace Pelican::UI
