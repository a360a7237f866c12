/*
 * Shows received gifts in a fixed set of item slots. ShowGifts opens the screen, Init resets the
 * slots and starts their pop animations, and Display then puts gift i into slot i.
 */
#include "minigames/soccer/rewards/UiShowRewards.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "minigames/soccer/hub/BindClick.h"
#include "minigames/soccer/rewards/ItemDisplayIapReward.h"

namespace Pelican::VintorSoccer {

void UiShowRewards::Start() {
    if (bound_) return;
    bound_ = true;
    BindClick(btnClose.get(), this, &UiShowRewards::OnClickBtnClose);
}

void UiShowRewards::Init(const std::vector<DataElementGift>& gifts) {
    if (gifts.size() > arrItems.size())
        engine::Log::Warning(std::string("[UiShowRewards] ")
                                 .append(std::to_string(gifts.size()))
                                 .append(" rewards for ")
                                 .append(std::to_string(arrItems.size()))
                                 .append(" items; the rest are not shown."));
    // The loop covers the slots, not the gifts, so slots left over from a longer list are switched
    // off.
    for (size_t i = 0; i < arrItems.size(); ++i) {
        ItemDisplayIapReward* item = arrItems[i].get();
        if (!item) continue;
        // The border starts at zero size, so it is not seen at full size before its pop begins.
        if (item->imgBorder) item->imgBorder->transform()->setLocalScale({0, 0, 0});
        bool used = i < gifts.size();
        item->gameObject()->SetActive(used);
        // The delay grows with the slot: slot 0 starts at once, slot 2 after 0.10 s.
        if (used) item->PopupAnimation(kPopTime, kPopStep * static_cast<float>(i));
    }
}

void UiShowRewards::ShowGifts(const std::vector<DataElementGift>& gifts) {
    Show(true, true);
    Init(gifts);
    for (size_t i = 0; i < gifts.size() && i < arrItems.size(); ++i)
        if (ItemDisplayIapReward* item = arrItems[i].get()) item->Display(gifts[i]);
}

void UiShowRewards::OnClickBtnClose() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
}

void UiShowRewards::OnBackPressed() {
    isShowChooseTeam = false;
    UICanvas::OnBackPressed();
}

}  // namespace Pelican::VintorSoccer
