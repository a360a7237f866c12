#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/rewards/D_ForceAdSaving.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Pelican::VintorSoccer {

class ItemRewardDisplay;

// The progress of rewards earned by watching ads: a bar filled by the ads watched out of the last
// milestone's requirement, and one display per milestone. It counts no ads and grants nothing.
class UiForceAdSaving : public UICanvas {
public:
    int adWatched = 0;
    engine::Ref<engine::Text> txtAdWatched;
    engine::Ref<engine::Image> imgProgressFill;
    engine::Ref<engine::Button> btnClaim, btnClose;
    const D_ForceAdSaving* data = &D_ForceAdSaving::Default();
    std::vector<engine::Ref<ItemRewardDisplay>> arrItems;
    // The watched-ads text: the ads watched and the last milestone's requirement.
    std::string desAdWatched = "{0}/{1} ADS";

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void CalculateProgress(int watched);
    void OnClickBtnClose();
    void OnClickBtnClaim();

private:
    int LastRequirement() const;
    bool bound_ = false;
};

}  // namespace Pelican::VintorSoccer
