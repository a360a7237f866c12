/*
 * Opens a panel that offers stars and pays them into the player data store. ShowTeaBreak keeps the
 * placement and the amount in fields, which the click handlers read later. The plain claim pays at
 * once, the other from the rewarded video's callback, and both then reset the in-game cap time and
 * close the panel.
 */
#include "services/ads/UiTeaBreakNew.h"

#include "core/data/PlayerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/ads/IapPrices.h"
#include "services/ads/PelicanAdManager.h"

namespace {
engine::Ref<UiTeaBreakNew> g_uiTeaBreakNew;
}

UiTeaBreakNew* UiTeaBreakNew::Instance() {
    return g_uiTeaBreakNew.get();
}

void UiTeaBreakNew::Awake() {
    g_uiTeaBreakNew = this;
}

void UiTeaBreakNew::OnDestroy() {
    if (g_uiTeaBreakNew.get() == this) g_uiTeaBreakNew.reset();
}

void UiTeaBreakNew::Start() {
    // Hooking the buttons twice would run each handler twice per click and so pay the stars twice.
    if (hooked_) return;
    hooked_ = true;
    if (buttonClaim) buttonClaim->onClick.AddListener([this] { OnClickBtnClaim(); });
    if (buttonClaimX3) buttonClaimX3->onClick.AddListener([this] { OnClickBtnClaimX3(); });
}

void UiTeaBreakNew::ShowTeaBreak(const std::string& placement, int stamps) {
    _placement = placement;
    countStamps = stamps;
    if (teaBreakPanel) teaBreakPanel->SetActive(true);
}

void UiTeaBreakNew::Award(int stamps) {
    // The hub's star award: the stars reach the balance with the top bar's animation.
    if (Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance())
        store->AddStar(stamps, true);
}

void UiTeaBreakNew::OnClickBtnClaim() {
    Pelican::IapPrices::PlayButton();
    Award(countStamps);
    Pelican::PelicanAdManager::cappedTimeIngame() = Pelican::PelicanAdManager::Now();
    if (teaBreakPanel) teaBreakPanel->SetActive(false);
}

void UiTeaBreakNew::OnClickBtnClaimX3() {
    Pelican::IapPrices::PlayButton();
    // The video's callback may come after this component is gone, so it tests an engine reference
    // before it pays.
    engine::Ref<UiTeaBreakNew> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (!self) return;
            // The amount is read when the reward arrives: a countStamps of 5 pays 15.
            self->Award(self->countStamps * 3);
            if (self->teaBreakPanel) self->teaBreakPanel->SetActive(false);
            Pelican::PelicanAdManager::cappedTimeIngame() = Pelican::PelicanAdManager::Now();
        },
        _placement, true);
}
