/*
 * Holds the buying rule shared by the item buttons: a press unlocks directly, pays with stars or
 * starts an advertisement. The advertisement route runs from OnButtonPressed to WatchVideoToUnlock
 * and ends in a claim that counts one viewing. Unlock and UpdateUI come from the derived button,
 * so this code decides when an item is won but not what winning it does.
 */
#include "shop/fashion/wardrobe/ShopItem.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/Analytics.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/UIUnlockItem.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

// The viewing count, the player's level and the badge are not touched here, so they have to be set
// separately when a button is given another record.
void ShopItem::SetData(const DataShops::DataItem& record) {
    id = record.id;
    currentTypeUnlock = record.typeUnlock;
    price = record.price();
    videoUnlock = record.videoUnlock;
    levelUnlock = record.levelUnlock;
    if (iconItem) iconItem->setSprite(record.icon);
}

void ShopItem::OnButtonPressed(TypeUnlockItem kind) {
    // The route follows the argument, not currentTypeUnlock, so passing NONE gives an item without
    // charge whatever its record says.
    switch (kind) {
        case TypeUnlockItem::NONE:
            Unlock();
            return;
        case TypeUnlockItem::VIDEO: {
            // The button may be destroyed while the advertisement runs, so the callback checks a
            // reference before using it.
            engine::Ref<ShopItem> self(this);
            PelicanAdManager::ShowBannerCollabFashion(
                [self] {
                    if (self) self->WatchVideoToUnlock();
                },
                true);
            return;
        }
        case TypeUnlockItem::COIN: {
            PlayerDataManager* player = PlayerDataManager::Instance();
            if (!player) return;
            // An exact balance is enough: 100 stars buy an item priced 100 and leave 0.
            if (player->GetStar() < price) {
                WardrobeHelpers::OpenStarShop();
                return;
            }
            // Payment and unlocking share one step. The lambda borrows local variables by
            // reference, so it must finish before this function returns.
            Pelican::SaveStep::Run("Wardrobe", [&] {
                player->AddStar(-price, false);
                player->SetTotalStampSpend(price);
                Analytics::LogEventSpendStamp(price, SpendPosition(), player->GetTotalStampSpend());
                Unlock();
            });
            return;
        }
    }
}

void ShopItem::WatchVideoToUnlock() {
    FashionManager* manager = FashionManager::Instance();
    UIUnlockItem* popup = manager ? manager->uIUnlockItem : nullptr;
    engine::Ref<ShopItem> self(this);
    auto claim = [self] {
        if (!self) return;
        PlayerDataManagerFashion* data = WardrobeHelpers::Data();
        // The new count is saved before the decision, so partial progress is kept. With
        // videoUnlock 3 and one viewing counted, this claim makes 2 and redraws; the next makes 3
        // and unlocks.
        ++self->videosWatched;
        if (data) data->SetVideoWatched(self->KindName(), self->id, self->videosWatched);
        if (self->videosWatched >= self->videoUnlock)
            self->Unlock();
        else
            self->UpdateUI();
    };
    if (!popup) {
        // Without the popup the claim is made at once.
        claim();
        return;
    }
    popup->Show(true, true);
    popup->Setup(iconItem ? iconItem->sprite() : nullptr, UnlockTint(), claim);
}

engine::Color ShopItem::UnlockTint() const {
    return iconItem ? iconItem->color : engine::Color::white();
}

void ShopItem::WriteBadge() {
    if (!txtBadge) return;
    // Three needed and one watched reads "AD 1/3", while a single viewing reads just "AD". An item
    // of kind NONE leaves the label as it was.
    if (currentTypeUnlock == TypeUnlockItem::COIN)
        txtBadge->setText(std::to_string(price));
    else if (currentTypeUnlock == TypeUnlockItem::VIDEO)
        txtBadge->setText(videoUnlock > 1 ? std::string("AD ")
                                                .append(std::to_string(videosWatched))
                                                .append("/")
                                                .append(std::to_string(videoUnlock))
                                          : std::string("AD"));
}

}  // namespace Pelican::Shop
