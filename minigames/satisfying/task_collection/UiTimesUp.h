#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Quillo::Moravind {

// The countdown ran out: a short countdown of its own to revive for a video, else the level is lost.
class UiTimesUp : public UICanvas {
public:
    engine::Ref<engine::Button> buttonReviveByAd, buttonReviveByCoin, buttonClose;
    engine::Ref<engine::Text> textTimeLeft;
    engine::Ref<engine::Image> timeLeftFill;
    float inputTimer = 5.0f;
    float currentTimer = 0.0f;
    bool runTimer = true;

    bool ClosesOnBack() const override { return false; }
    bool decided() const { return decided_; }

    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    void Update() override;
    // Gives up: the core's lose screen, the replay key and the loss. Runs once per opening.
    void ChangeToEndgame();
    void OnClickBtnClose() { ChangeToEndgame(); }
    void OnClickBtnReviveByAd();
    void OnClickBtnReviveByCoin() {}
    void OnRewardVideo();

private:
    bool decided_ = false;
    bool waitingForVideo_ = false;
};

}  // namespace Quillo::Moravind
