#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "services/ads/DataElementGift.h"

namespace engine {
class Button;
}

namespace Pelican::VintorSoccer {

class ItemDisplayIapReward;

// The reveal of the rewards just received: one item per reward pops in, each 0.05 s after the one before.
class UiShowRewards : public UICanvas {
public:
    static constexpr float kPopTime = 0.25f;
    static constexpr float kPopStep = 0.05f;

    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<ItemDisplayIapReward>> arrItems;
    bool isShowChooseTeam = false;

    void Start() override;
    void Init(const std::vector<DataElementGift>& gifts);
    // Opens with these gifts, each item showing its gift.
    void ShowGifts(const std::vector<DataElementGift>& gifts);
    void OnClickBtnClose();
    // Closing, by the button or the back key, clears isShowChooseTeam.
    void OnBackPressed() override;

private:
    bool bound_ = false;
};

}  // namespace Pelican::VintorSoccer
