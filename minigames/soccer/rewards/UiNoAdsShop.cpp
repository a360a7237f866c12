/*
 * Runs the no-ads shop screen: the back button is bound once, and each opening calls Init on the
 * packs it holds.
 */
#include "minigames/soccer/rewards/UiNoAdsShop.h"

#include "core/sound/SoundManager.h"
#include "minigames/soccer/hub/BindClick.h"
#include "minigames/soccer/rewards/UiIapPack.h"

namespace Pelican::VintorSoccer {

void UiNoAdsShop::Start() {
    if (bound_) return;
    bound_ = true;
    BindClick(btnBack.get(), this, &UiNoAdsShop::OnClickBtnBack);
}

void UiNoAdsShop::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    // Closing skips the fill; a reopened shop has its packs filled anew.
    if (!isShown) return;
    for (auto& pack : arrPacks)
        if (UiIapPack* p = pack.get()) p->Init();
}

void UiNoAdsShop::OnClickBtnBack() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
}

}  // namespace Pelican::VintorSoccer
