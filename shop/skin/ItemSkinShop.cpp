/*
 * Drives one skin entry of the shop: Init copies the catalogue record, reads the saved state and
 * shows only the buttons that fit it, and the click handlers then change that state. Buying,
 * wearing and taking off write the save first and then ask the owning ShopCharacter to reload the
 * slot, so that the other entries can drop or gain their worn look too. Previewing only changes
 * the character and saves nothing.
 */
#include "shop/skin/ItemSkinShop.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/skin/IDataSkin.h"
#include "shop/skin/ShopCharacter.h"
#include "shop/skin/SkinChanger.h"

namespace Pelican::UI::Shop {

namespace {

void PlayButton() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

// The flag is needed because Init can run again on the same item; adding the listeners twice would
// make one click act twice, for example charge gold two times.
void ItemSkinShop::SetUpOnce() {
    if (isAwakeCalled) return;
    isAwakeCalled = true;
    if (!ImgBg) ImgBg = GetComponent<engine::Image>();
    if (btnView) btnView->onClick.AddListener([this] { OnClickBtnView(); });
    // The index is captured by value, since the loop variable is gone by the time a click arrives.
    // It doubles as the TypeButtonBehavior value, so the array order must match the enum.
    for (size_t i = 0; i < listBtnBehavior.size(); ++i)
        if (listBtnBehavior[i])
            listBtnBehavior[i]->onClick.AddListener([this, i] { OnClickBtnBehaviour(static_cast<int>(i)); });
}

void ItemSkinShop::ShowButton(TypeButtonBehavior kind) {
    if (engine::Button* b = listBtnBehavior[static_cast<size_t>(kind)]) b->gameObject()->SetActive(true);
}

// Redraws the entry from scratch and may be called repeatedly. The shop pointer may be null; the
// icon is then left as it is, and no skin counts as worn.
void ItemSkinShop::Init(const DataShop& data, Shop::ShopCharacter* shop) {
    SetUpOnce();
    dataShop = data;
    shopCharacter = shop;
    playerData = shop ? shop->DataSkin : nullptr;
    // All buttons are hidden first, because a previous Init may have shown ones that no longer
    // fit.
    for (engine::Button* b : listBtnBehavior)
        if (b) b->gameObject()->SetActive(false);
    if (txtCoin) txtCoin->setText(std::to_string(data.numberCoinUnlock));
    if (icon && shop && shop->DataTextureSkin) {
        // A failed icon lookup clears the sprite and carries on, so one bad entry still gets its
        // buttons and doesn't keep the previous skin's picture.
        try {
            icon->setSprite(shop->DataTextureSkin->GetIcon(typeEquipment, data.idSkin));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Failed to show the skin icon: ") + e.what());
            icon->setSprite(nullptr);
        }
    }
    if (ImgBg && spriteBackgrounds[0]) ImgBg->setSprite(spriteBackgrounds[0]);
    // Ownership comes from the player data manager and the worn id from playerData. With no
    // manager the skin counts as locked.
    PlayerDataManager* store = PlayerDataManager::Instance();
    bool unlocked = store && store->GetUnlockSkin(typeEquipment, data.idSkin);
    if (unlocked) {
        if (playerData && playerData->GetIdEquipSkin(typeEquipment) == data.idSkin) {
            ShowButton(TypeButtonBehavior::REMOVE);
            if (ImgBg && spriteBackgrounds[1]) ImgBg->setSprite(spriteBackgrounds[1]);
        } else {
            ShowButton(TypeButtonBehavior::USE);
        }
        return;
    }
    // The flags are tested independently, so a skin with COIN | VIDEO shows both buttons and the
    // player may choose.
    if (HasFlag(data.typeUnlock, TypeUnlockSkin::SPIN)) ShowButton(TypeButtonBehavior::SPIN);
    if (HasFlag(data.typeUnlock, TypeUnlockSkin::COIN)) ShowButton(TypeButtonBehavior::UNLOCK_BY_COIN);
    if (HasFlag(data.typeUnlock, TypeUnlockSkin::VIDEO)) {
        ShowButton(TypeButtonBehavior::UNLOCK_BY_VIDEO);
        // The label reads watched/needed, such as 1/3 after one of three videos.
        int watched = store ? store->GetVideoSkinCount(typeEquipment, data.idSkin) : 0;
        if (txtVideo)
            txtVideo->setText(
                std::to_string(watched).append("/").append(std::to_string(data.numberVideoUnlock)));
    }
}

void ItemSkinShop::OnClickBtnView() {
    PlayButton();
    Apply(true);
}

// Puts this skin on the shop's character without saving anything. With false it returns at once
// and leaves the character unchanged.
void ItemSkinShop::Apply(bool isApply) {
    if (!isApply || !shopCharacter || !shopCharacter->SkinChanger()) return;
    shopCharacter->SkinChanger()->Change(typeEquipment, dataShop.idSkin);
}

void ItemSkinShop::OnClickBtnBehaviour(int idBehaviour) {
    PlayButton();
    switch (static_cast<TypeButtonBehavior>(idBehaviour)) {
        case TypeButtonBehavior::SPIN:
            if (shopCharacter) shopCharacter->OnBackPressed();
            return;
        case TypeButtonBehavior::UNLOCK_BY_COIN: {
            GameManager* gm = GameManager::Instance();
            Profile* profile = gm ? gm->GetProfile() : nullptr;
            // A missing profile is treated like too little gold. Having exactly the price is
            // enough: 400 gold buys a skin that costs 400.
            if (!profile || profile->GetGold() < dataShop.numberCoinUnlock) {
                if (shopCharacter) shopCharacter->NotifyNotEnoughGold(transform());
                return;
            }
            // The unlock and the charge sit in one step; the lambda captures by reference, using
            // the local profile.
            SaveStep::Run("Skin shop", [&] {
                if (playerData) playerData->SetUnlockSkin(typeEquipment, dataShop.idSkin);
                profile->AddGold(-dataShop.numberCoinUnlock,
                                 "shop_skin_" + std::string(ToString(typeEquipment)));
                Apply(true);
            });
            // Reloaded after the save has changed, since Init picks the buttons from the saved
            // state.
            if (shopCharacter) shopCharacter->ReloadLayout(typeEquipment);
            return;
        }
        case TypeButtonBehavior::UNLOCK_BY_VIDEO: {
            // The reward callback can arrive after this item has been destroyed, so it holds a Ref
            // and checks it instead of capturing a bare this.
            engine::Ref<ItemSkinShop> self(this);
            PelicanAdManager::ShowAdsReward(
                [self] {
                    if (self) self->OnRewardedVideo();
                },
                "video_shop_" + std::string(ToString(typeEquipment)), true);
            return;
        }
        case TypeButtonBehavior::REMOVE:
            // Saving -1 matches no catalogue id, so after the reload no entry of the slot is drawn
            // as worn.
            if (playerData) playerData->SetIdEquipSkin(typeEquipment, -1);
            Apply(false);
            if (shopCharacter) shopCharacter->ReloadLayout(typeEquipment);
            return;
        case TypeButtonBehavior::USE:
            if (playerData) playerData->SetIdEquipSkin(typeEquipment, dataShop.idSkin);
            OnClickBtnView();
            if (shopCharacter) shopCharacter->ReloadLayout(typeEquipment);
            return;
    }
    // Each known button returns from its case, so only an index outside the enum gets here.
    engine::Log::Error("hello");
}

// Counts one finished video. With 3 needed, the first two calls save 1 and 2; the third finds
// watched = 2, and 2 + 1 >= 3 unlocks and equips the skin before 3 is saved. The skin is put on
// the character after each video, even while it is still locked.
void ItemSkinShop::OnRewardedVideo() {
    if (!playerData) return;
    int watched = playerData->GetVideoSkinCount(typeEquipment, dataShop.idSkin);
    if (watched + 1 >= dataShop.numberVideoUnlock) playerData->SetUnlockSkin(typeEquipment, dataShop.idSkin);
    playerData->SetVideoSkinCount(typeEquipment, dataShop.idSkin, watched + 1);
    Apply(true);
}

}  // namespace Pelican::UI::Shop
