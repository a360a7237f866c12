/*
 * Shows one avatar row in its cell and ties the shared tap flow to the avatar flags in the player
 * data store. Initialize keeps a copy of the row and picks the mark to show; the overrides then
 * hand that row to the base class and let it read and write ownership and the equipped id.
 */
#include "hub/avatar/ItemChooseAvatar.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ItemChooseAvatar::Initialize(const DataAvatar& item) {
    // Safe to repeat, since the click listener is added once; this also makes the button work if
    // Initialize runs before Start.
    SetUp();
    dataItem = item;
    if (icon && dataAvatars) icon->setSprite(engine::SpriteLibrary::Load(dataAvatars->GetIcon(item.Id)));
    if (bgIcon) bgIcon->setSprite(engine::SpriteLibrary::Load(item.backgroundSprite));
    // A cell can be initialized again after its state changed, so the old marks go first; an owned
    // avatar that is not equipped ends up with none.
    HideMarks();
    if (IsOwned(item.Id)) {
        Show(chosenHolder, Equipped() == item.Id);
        return;
    }
    switch (item.typeUnlock) {
        case TypeAvatarUnlock::VIDEO:
            Show(videoHolder, true);
            break;
        case TypeAvatarUnlock::STAR:
            Show(starHolder, true);
            if (txtPriceStar) txtPriceStar->setText(std::to_string(item.numberOfStar));
            break;
        // GIFT, BUNDLE and FREE avatars all show the plain lock.
        default:
            Show(lockHolder, true);
            break;
    }
}

ItemChooseCosmetic::Row ItemChooseAvatar::CurrentRow() const {
    return {dataItem.Id, dataItem.typeUnlock, dataItem.numberOfStar, dataItem.unlockConditionText};
}
bool ItemChooseAvatar::IsOwned(int id) const {
    auto* store = Pelican::PlayerDataManager::Instance();
    // The starting avatar counts as owned without a saved flag, but without a store nothing does.
    return store && (id == D_Avatars::kStartingId || store->IsAvatarUnlocked(id));
}
void ItemChooseAvatar::SetOwned(int id) {
    if (auto* store = Pelican::PlayerDataManager::Instance()) store->SetAvatarUnlocked(id);
}
int ItemChooseAvatar::Equipped() const {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return -1;
    // Nothing equipped yet (or an id the catalogue lacks) shows the default avatar.
    return dataAvatars ? dataAvatars->ResolveId(store->GetEquippedAvatar()) : store->GetEquippedAvatar();
}
void ItemChooseAvatar::Equip(int id) {
    if (auto* store = Pelican::PlayerDataManager::Instance()) store->SetEquippedAvatar(id);
}
