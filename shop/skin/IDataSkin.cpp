/*
 * Forwards the skin shop's reads and writes to the PlayerDataManager singleton, which is looked up
 * again on each call, so no pointer to it is kept here. Without a manager, writes are dropped and
 * reads fall back to neutral values.
 */
#include "shop/skin/IDataSkin.h"

#include "core/data/PlayerDataManager.h"

namespace Pelican::UI::Shop {

// Answers -1 without a manager, the same id the shop saves when a skin is taken off.
int PlayerDataSkin::GetIdEquipSkin(TypeEquipment type) const {
    PlayerDataManager* store = PlayerDataManager::Instance();
    return store ? store->GetIdEquipSkin(type) : -1;
}

void PlayerDataSkin::SetIdEquipSkin(TypeEquipment type, int id) {
    if (PlayerDataManager* store = PlayerDataManager::Instance()) store->SetIdEquipSkin(type, id);
}

// Unlocking also equips, so callers need no separate SetIdEquipSkin call.
void PlayerDataSkin::SetUnlockSkin(TypeEquipment type, int id) {
    PlayerDataManager* store = PlayerDataManager::Instance();
    if (!store) return;
    store->SetUnlockSkin(type, id);
    store->SetIdEquipSkin(type, id);
}

int PlayerDataSkin::GetVideoSkinCount(TypeEquipment type, int id) const {
    PlayerDataManager* store = PlayerDataManager::Instance();
    return store ? store->GetVideoSkinCount(type, id) : 0;
}

void PlayerDataSkin::SetVideoSkinCount(TypeEquipment type, int id, int count) {
    if (PlayerDataManager* store = PlayerDataManager::Instance()) store->SetVideoSkinCount(type, id, count);
}

}  // namespace Pelican::UI::Shop
