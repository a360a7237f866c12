#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Pelican::VintorSoccer {

// The match's lose panel: retry starts a new match; both ways out ask the soccer's gate for an interstitial.
class Ui_PvpLose : public UICanvas {
public:
    engine::Ref<engine::Button> btnRetry, btnCampaign;

    void Start() override;
    void OnClickBtnRetry();
    void OnClickBtnCampaign();

private:
    bool bound_ = false;
};

}  // namespace Pelican::VintorSoccer
