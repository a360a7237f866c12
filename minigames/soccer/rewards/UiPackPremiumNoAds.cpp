/*
 * Fills the premium pack with its price, then with its reward items.
 */
#include "minigames/soccer/rewards/UiPackPremiumNoAds.h"

#include "minigames/soccer/rewards/ItemDisplayIapReward.h"

namespace Pelican::VintorSoccer {

void UiPackPremiumNoAds::Init() {
    ShowPrice();
    FillItems(arrItems, true);
}

}  // namespace Pelican::VintorSoccer
