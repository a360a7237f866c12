/*
 * Turns a background's configuration into a clickable button and carries it from locked to chosen.
 * Setup has to run first, because the save key, the badges and the sprite are read from the config
 * it stores. A click on an unlocked button goes straight to the select callback. A locked one
 * passes through an advertisement and, if available, the unlock popup, before Unlock saves the
 * result and selects it.
 */
#include "shop/fashion/wardrobe/ItemBG.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/UIUnlockItem.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

std::string ItemBG::PrefKey() const {
    // Changing the id, or the sprite's name where there is no id, changes the key, so an earlier
    // saved unlock is no longer found.
    std::string key = !config.id.empty() ? config.id : config.sprite ? config.sprite->name : "no_sprite";
    return "FASHION_BG_" + key;
}

void ItemBG::Setup(const BGItemConfig& bg, bool forceUnlocked, std::function<void(ItemBG*)> select) {
    config = bg;
    hasConfig = true;
    onSelect = std::move(select);
    if (imgThumb) imgThumb->setSprite(config.sprite);
    // The fallback counts only while nothing is saved: type NONE reads as 1 and starts unlocked,
    // other types read as 0 and start locked.
    int fallback = config.typeUnlock == TypeUnlockItem::NONE ? 1 : 0;
    isUnlocked = forceUnlocked || engine().prefs().GetInt(PrefKey(), fallback) == 1;
    if (btnMain) {
        // Setup may run again on the same button; without clearing, one click would run
        // OnClickMain several times.
        btnMain->onClick.RemoveAllListeners();
        btnMain->onClick.AddListener([this] { OnClickMain(); });
    }
    RefreshUI();
    SetHighlight(false);
}

void ItemBG::RefreshUI() {
    if (badgeUnlocked) badgeUnlocked->SetActive(isUnlocked);
    if (badgeVideo) badgeVideo->SetActive(!isUnlocked && config.typeUnlock == TypeUnlockItem::VIDEO);
    if (badgeTicket) badgeTicket->SetActive(!isUnlocked && config.typeUnlock == TypeUnlockItem::COIN);
    if (lockOverlay) lockOverlay->SetActive(!isUnlocked);
}

void ItemBG::SetHighlight(bool isOn) {
    if (highlightObj) highlightObj->SetActive(isOn);
}

void ItemBG::OnClickMain() {
    WardrobeHelpers::PlayClick();
    if (isUnlocked) {
        if (onSelect) onSelect(this);
        return;
    }
    // The callback can come after ShopBG::SpawnItems has destroyed this button, so both lambdas
    // hold a Ref and test it before use.
    engine::Ref<ItemBG> self(this);
    PelicanAdManager::ShowBannerCollabFashion(
        [self] {
            if (!self) return;
            FashionManager* manager = FashionManager::Instance();
            UIUnlockItem* popup = manager ? manager->uIUnlockItem : nullptr;
            auto claim = [self] {
                if (self) self->Unlock();
            };
            if (!popup) {
                claim();
                return;
            }
            popup->Show(true, true);
            popup->Setup(self->imgThumb ? self->imgThumb->sprite() : nullptr, engine::Color::white(), claim);
        },
        true);
}

void ItemBG::Unlock() {
    isUnlocked = true;
    // Setup reads this 1 back, so the button starts unlocked next time.
    engine().prefs().SetInt(PrefKey(), 1);
    RefreshUI();
    if (onSelect) onSelect(this);
}

}  // namespace Pelican::Shop
