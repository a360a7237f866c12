/*
 * Shows the skin shop as a row of cells and handles unlocking and equipping. Refresh pairs cells
 * with data entries by index and calls Display, which stores the entry and its lock state; a click
 * then acts on those stored values. After a change the cell calls OnSelectSkin for the preview and
 * OnRefresh to redraw the whole shop. Both callbacks are attached in EnsureItems, which the first
 * Refresh runs.
 */
#include "minigames/scream_chicken/platformer/UiShopSkin.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/common/ShopActions.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/UIChooseControl.h"
#include "services/analytics/Analytics.h"

namespace Quillo::Minigame::HoriEndless {

void ItemSkinShop::Start() {
    if (buttonClick) buttonClick->onClick.AddListener([this] { OnClickButton(); });
}

// Sets the cell up in full for either lock state, since the same cell is drawn again after a
// purchase and must not keep marks from before. The copy in infoItem and currentStatus are what
// OnClickButton goes by.
void ItemSkinShop::Display(const DataMiniShop& item, const std::string& icon) {
    infoItem = item;
    auto bg = [this](size_t i) {
        // A missing background leaves the old one in place. The list is ordered by state: 0
        // locked, 1 unlocked, 2 unlocked and equipped.
        if (imageBg && i < bgSprites.size()) imageBg->setSprite(engine::SpriteLibrary::Load(bgSprites[i]));
    };
    if (ScreamChickenDataManager::GetSkinUnlocked(item.typeSkin)) {
        currentStatus = ItemStatus::UNLOCKED;
        if (textPrice) textPrice->gameObject()->SetActive(false);
        if (objUnlockedByVideo) objUnlockedByVideo->SetActive(false);
        if (objUnlockedByBundle) objUnlockedByBundle->SetActive(false);
        bg(ScreamChickenDataManager::GetEquipSkin() == item.typeSkin ? 2 : 1);
        if (imageIconUnlocked) {
            imageIconUnlocked->setSprite(engine::SpriteLibrary::Load(icon));
            imageIconUnlocked->gameObject()->SetActive(true);
        }
        if (imageIconLocked) imageIconLocked->gameObject()->SetActive(false);
        return;
    }
    currentStatus = ItemStatus::LOCKED;
    if (imageIconLocked) {
        imageIconLocked->setSprite(engine::SpriteLibrary::Load(icon));
        imageIconLocked->gameObject()->SetActive(true);
    }
    if (imageIconUnlocked) imageIconUnlocked->gameObject()->SetActive(false);
    bg(0);
    // The arguments run video, bundle, price, and each kind of item turns on one of them at most.
    auto marks = [this](bool video, bool bundle, bool price) {
        if (objUnlockedByVideo) objUnlockedByVideo->SetActive(video);
        if (objUnlockedByBundle) objUnlockedByBundle->SetActive(bundle);
        if (textPrice) textPrice->gameObject()->SetActive(price);
    };
    switch (item.TypeSpecialItem) {
        case TypeSpecialItem::BUNDLE:
            marks(false, true, false);
            break;
        case TypeSpecialItem::VIDEO:
            marks(true, false, false);
            break;
        case TypeSpecialItem::STAMPS:
            marks(false, false, true);
            if (textPrice) textPrice->setText(std::to_string(item.numberItemToUnlock));
            break;
        default:
            // Other kinds are obtained elsewhere: no price, no mark.
            marks(false, false, false);
            break;
    }
}

// Also completes a purchase with stamps. The skin is unlocked and equipped before OnRefresh,
// because the redraw reads both from the saved data.
void ItemSkinShop::OnRewardVideo() {
    ScreamChickenDataManager::SetSkinUnlocked(infoItem.typeSkin, true);
    ScreamChickenDataManager::SetEquipSkin(infoItem.typeSkin);
    if (OnSelectSkin) OnSelectSkin(infoItem.typeSkin);
    if (OnRefresh) OnRefresh();
}

void ItemSkinShop::OnClickButton() {
    Pelican::SoundManager::PlayClick();
    TypeSkin skin = infoItem.typeSkin;
    // The skin is captured by value, as OnRefresh runs Display on this same cell and writes
    // infoItem again.
    auto select = [this, skin] {
        if (OnSelectSkin) OnSelectSkin(skin);
        if (OnRefresh) OnRefresh();
    };
    if (currentStatus == ItemStatus::UNLOCKED) {
        // A click on the skin already worn changes nothing, so no redraw is started.
        if (ScreamChickenDataManager::GetEquipSkin() == skin) return;
        ScreamChickenDataManager::SetEquipSkin(skin);
        select();
        return;
    }
    switch (infoItem.TypeSpecialItem) {
        case TypeSpecialItem::BUNDLE:
            ShopActions::ShowNoAdsBundle();
            select();
            return;
        case TypeSpecialItem::VIDEO: {
            // The ad answers later, when the shop may be gone, so the callback checks a handle to
            // the cell instead of relying on this.
            engine::Ref<ItemSkinShop> self = this;
            ScreenAds::Reward(
                [self] {
                    if (self) self->OnRewardVideo();
                },
                std::string("_video_reward_unlock_").append(ToString(skin)));
            return;
        }
        case TypeSpecialItem::STAMPS: {
            Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
            int price = infoItem.numberItemToUnlock;
            // Having exactly the price is enough: at a price of 50, a balance of 50 buys and 49
            // only brings up the message.
            if (!store || store->GetStar() < price) {
                ShopActions::PopupText("NOT ENOUGH STAMPS!!!");
                return;
            }
            // The stars, the skin they buy and the lifetime spend are saved as one step.
            Pelican::SaveStep::Run("Chicken skin shop", [&] {
                // The stars are taken first because OnRewardVideo redraws the shop, and with it
                // the balance, while this step is still running.
                store->AddStar(-price, true);
                OnRewardVideo();
                store->SetTotalStampSpend(price);
            });
            // Logged after the save step, so the total is read once this purchase has been
            // recorded.
            Analytics::LogEventSpendStamp(price, "unlock_avater", store->GetTotalStampSpend());
            select();
            return;
        }
        default:
            select();
            return;
    }
}

void UiShopSkin::Start() {
    if (buttonBack) buttonBack->onClick.AddListener([this] { OnClickBack(); });
}

// Builds and wires the cells once, on the first Refresh. The flag is set before building, so a
// call that comes back here meanwhile returns at once.
void UiShopSkin::EnsureItems() {
    if (itemsBuilt_) return;
    itemsBuilt_ = true;
    if (buildItems) {
        // The cells wake once each is whole.
        engine().BeginActivationBatch();
        buildItems(*this);
        engine().EndActivationBatch();
    }
    for (auto& item : items) {
        if (!item) continue;
        // The callbacks are attached only after buildItems has filled the list; cells added later
        // would have none.
        item->OnRefresh = [this] { Refresh(); };
        // Each cell keeps the preview known at this moment, so skinChanger has to be set before
        // the first Refresh.
        engine::Ref<PlayerSkinChanger> preview = skinChanger;
        item->OnSelectSkin = [preview](TypeSkin skin) {
            if (preview) preview->ChangeSkin(skin);
        };
    }
}

void UiShopSkin::OnClickBack() {
    Pelican::SoundManager::PlayClick();
    // Hiding comes first; Show returns early in that case, so the steps that undo the opening are
    // done here.
    Show(false, false);
    if (levelManager) {
        // The control chooser has its own skin display, which is refreshed here as the equipped
        // skin may have changed.
        if (levelManager->uiChooseControl) levelManager->uiChooseControl->RefreshSkinChanger();
        // Pairs with the switch-off in Show. Hiding the shop by calling Show(false, ...) alone
        // would leave these ads off.
        levelManager->ToggleImmersiveAds(true);
    }
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        gm->SetCurrentSubModePlaying(gm->RunningMinigameName());
}

void UiShopSkin::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    if (levelManager) levelManager->ToggleImmersiveAds(false);
    Refresh();
}

// Redraws everything from the saved data, so it can be called after any change. The preview
// follows the equipped skin, which is why a purchase must equip the skin before it asks for a
// refresh.
void UiShopSkin::Refresh() {
    EnsureItems();
    if (Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance())
        if (stampAmount) stampAmount->setText(std::to_string(store->GetStar()));
    if (skinChanger) skinChanger->ChangeSkin(ScreamChickenDataManager::GetEquipSkin());
    // Without data the count is 0 and every cell is switched off.
    size_t n = data ? data->arrItems.size() : 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // Cell i shows entry i. With 9 cells and 7 entries, cells 0 to 6 are filled and 7 and 8
        // are hidden; entries beyond the last cell are not shown.
        bool used = i < n;
        items[i]->gameObject()->SetActive(used);
        if (used)
            items[i]->Display(data->arrItems[i], dataSkinInfo
                                                     ? dataSkinInfo->IconOf(data->arrItems[i].typeSkin)
                                                     : std::string());
    }
}

}  // namespace Quillo::Minigame::HoriEndless
