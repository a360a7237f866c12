/*
 * Handles one choice in the item row: its tick, its lock mark and its place on the belt. Setup
 * only draws the starting state. Later changes reach the running HydralicManager from OnClickItem,
 * which toggles an unlocked item, or from OnRewardUnlock after an ad for a locked one. The unlock
 * is kept in the preferences, while the tick lives only in isSelect.
 */
#include "minigames/challenge/press/UiItem.h"

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "minigames/challenge/press/HydraData.h"
#include "minigames/challenge/press/HydraSaves.h"
#include "minigames/challenge/press/HydralicManager.h"
#include "services/ads/PelicanAdManager.h"

namespace Challenge::Hydra {

namespace {
void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void UiItem::Setup(int itemId) {
    id = itemId;
    Show(objTick, false);
    Show(objVideo, false);
    if (const InfoItem* info = data ? data->Item(itemId) : nullptr)
        if (icon) icon->setSprite(engine::SpriteLibrary::Load(info->SprNormal));
    // Ids from 0 up to but not including kFreeItems start ticked and never show the video mark.
    if (itemId >= 0 && itemId < HydraSaves::kFreeItems) {
        isSelect = true;
        Show(objTick, true);
        return;
    }
    isSelect = false;
    // An item unlocked earlier shows neither mark: it is available but starts off the belt.
    if (!HydraSaves::IsUnlockItem(engine().prefs(), itemId)) Show(objVideo, true);
}

void UiItem::OnClickItem() {
    if (id == 0) return;  // the first item always stays on the belt
    Pelican::SoundManager::PlayClick();
    if (HydraSaves::IsUnlockItem(engine().prefs(), id)) {
        isSelect = !isSelect;
        Show(objTick, isSelect);
        // Without a running manager the tick still changes, but no belt is told.
        if (HydralicManager* m = HydralicManager::Running()) {
            if (isSelect)
                m->AddItem(id);
            else
                m->RemoveItem(id);
        }
        return;
    }
    engine::Ref<UiItem> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardUnlock();
        },
        kUnlockPlacement);
}

void UiItem::OnRewardUnlock() {
    // The unlock is stored first, so later clicks on this item take the toggle branch instead of
    // showing another ad.
    HydraSaves::SetUnlockItem(engine().prefs(), id);
    isSelect = true;
    Show(objTick, true);
    Show(objVideo, false);
    if (HydralicManager* m = HydralicManager::Running()) m->AddItem(id);
}

}  // namespace Challenge::Hydra
