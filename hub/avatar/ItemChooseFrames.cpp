/*
 * Shows one frame row in its cell and ties the shared tap flow to the frame flags in the player
 * data store. Unlike an avatar cell, it marks a locked frame with bgIcon and leaves the price,
 * video and lock labels hidden. Initialize can also write to the store, because showing a free
 * frame makes it owned.
 */
#include "hub/avatar/ItemChooseFrames.h"

#include "core/data/PlayerDataManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

void ItemChooseFrames::Initialize(const DataFrame& item) {
    SetUp();
    dataItem = item;
    if (icon && dataFrames) icon->setSprite(engine::SpriteLibrary::Load(dataFrames->GetIcon(item.Id)));
    HideMarks();
    // HideMarks does not cover bgIcon, so it is switched off here; otherwise a frame that has just
    // been unlocked would keep its lock.
    if (bgIcon) bgIcon->gameObject()->SetActive(false);
    if (IsOwned(item.Id)) {
        Show(chosenHolder, Equipped() == item.Id);
        return;
    }
    switch (item.typeUnlock) {
        case TypeFrameUnlock::GIFT:
            if (bgIcon) {
                if (dataFrames)
                    bgIcon->setSprite(engine::SpriteLibrary::Load(dataFrames->GetIconFrameLock(item.Id)));
                // Must follow setSprite, because the native size is taken from the sprite now in
                // place.
                bgIcon->SetNativeSize();
                bgIcon->gameObject()->SetActive(true);
            }
            break;
        case TypeFrameUnlock::STAR:
            // The lock picture keeps the sprite the cell was built with; frames show no price.
            if (bgIcon) bgIcon->gameObject()->SetActive(true);
            break;
        case TypeFrameUnlock::FREE:
            // Saved as owned the first time it is shown, so the next Initialize takes the owned
            // branch above and a tap equips it.
            SetOwned(item.Id);
            break;
        default:
            break;
    }
}

ItemChooseCosmetic::Row ItemChooseFrames::CurrentRow() const {
    return {dataItem.Id, dataItem.typeUnlock, dataItem.numberOfStar, dataItem.unlockConditionText};
}
bool ItemChooseFrames::IsOwned(int id) const {
    auto* store = Pelican::PlayerDataManager::Instance();
    return store && store->IsFramesUnlocked(id);
}
void ItemChooseFrames::SetOwned(int id) {
    if (auto* store = Pelican::PlayerDataManager::Instance()) store->SetFramesUnlocked(id);
}
int ItemChooseFrames::Equipped() const {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return -1;
    // Nothing equipped yet shows the default frame.
    int id = store->GetEquippedFrames();
    // Tested against the rows, not the sprites: with 5 rows a stored 7 or -1 gives 0, while 4
    // stays 4.
    return dataFrames && D_Avatars::IsValid(id, dataFrames->arrDataFrames.size()) ? id : 0;
}
void ItemChooseFrames::Equip(int id) {
    if (auto* store = Pelican::PlayerDataManager::Instance()) store->SetEquippedFrames(id);
}
