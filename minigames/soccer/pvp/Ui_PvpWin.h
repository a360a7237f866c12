#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Pelican::UI {
class ForceBar;
}

namespace Pelican::VintorSoccer {

// The match's win panel: the gold won, and while it is open the bonus the swinging bar points at (the
// bar's multiplier times the gold). Its buttons pay nothing.
class Ui_PvpWin : public UICanvas {
public:
    engine::Ref<engine::Button> btnCollect, btnContinue, btnCampaign;
    engine::Ref<engine::Text> txtCoinBonus, txtCoin;
    engine::Ref<Pelican::UI::ForceBar> forceBar;
    int Gold = 100;

    void Show(bool isShown, bool isShowAni) override;
    void Update() override;
    void Init();
    void OnClickBtnCollect() {}
    void OnClickBtnContinue() {}
    void OnClickBtnCampaign() {}
    void OnRewardCollected() {}
};

}  // namespace Pelican::VintorSoccer
