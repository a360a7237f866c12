#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Pelican::VintorSoccer {

// The match's draw panel: the gold paid back, retry and campaign (each asking the soccer's gate for an
// interstitial), and a video that gives the match timeToAdd more seconds and plays on.
class Ui_PvpDraw : public UICanvas {
public:
    float timeToAdd = 90.0f;
    engine::Ref<engine::Button> btnRetry, btnCampaign, btnAddTime;
    engine::Ref<engine::Text> txtPayback;

    void Start() override;
    void Open(int goldPayback);
    void OnClickBtnRetry();
    void OnClickBtnCampaign();
    void OnClickBtnAddTime();
    void OnRewardVideo();

private:
    bool bound_ = false;
};

}  // namespace Pelican::VintorSoccer
