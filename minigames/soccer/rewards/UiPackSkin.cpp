/*
 * Fills the skin pack, price then rewards, for the id it holds or one passed in.
 */
#include "minigames/soccer/rewards/UiPackSkin.h"

#include "minigames/soccer/rewards/ItemDisplayIapReward.h"

namespace Pelican::VintorSoccer {

void UiPackSkin::Init() {
    ShowPrice();
    FillItems(arrItems, false);
}

void UiPackSkin::Init(IdPack pack) {
    idPack = pack;
    Init();
}

}  // namespace Pelican::VintorSoccer
