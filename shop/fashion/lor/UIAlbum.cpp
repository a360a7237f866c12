/*
 * Lists the saved outfits and opens one of them in a detail popup. Showing the album starts a
 * coroutine that fills the items in batches and reuses those already made; hiding it stops the
 * coroutine. A clicked item hands its character's skin changer and outfit index to the popup,
 * which copies the look and can then remove or equip that outfit. Removing one rebuilds the list,
 * so the items are bound to indexes again.
 */
#include "shop/fashion/lor/UIAlbum.h"

#include "core/kits/SimplePool.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/AlbumHelper.h"
#include "shop/fashion/CharacterAnimation.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/UIMainFashion.h"

namespace Pelican::LeftOrRight {

void UIItemAlbum::Start() {
    if (btnShowDetail) btnShowDetail->onClick.AddListener([this] { OnClickShowDetail(); });
}

void UIItemAlbum::Setup(int outfitIndex, UIPopupItemAlbumDetail* popup) {
    outfitIndex_ = outfitIndex;
    popup_ = popup;
    if (!character || !character->skinChanger) return;
    AlbumHelper::LoadSavedOutfit(*character->skinChanger, outfitIndex);
    if (character->characterAnimation) character->characterAnimation->PlayAnimation(AnimType::idle);
}

void UIItemAlbum::OnClickShowDetail() {
    SoundManagerFashion::Click();
    if (popup_ && character && character->skinChanger)
        popup_->ShowDetail(*character->skinChanger, outfitIndex_);
}

void UIAlbum::Start() {
    if (btnClose) btnClose->onClick.AddListener([this] { Close(); });
}

void UIAlbum::Close() {
    SoundManagerFashion::Click();
    Show(false, true);
    if (mainFashion && mainFashion->objAdsFashion) mainFashion->objAdsFashion->SetActive(true);
}

void UIAlbum::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) {
        SetupItemAlbum();
    } else if (build_) {
        // A build still waiting for its next frame would go on activating items in a hidden album.
        StopCoroutine(build_);
        build_ = {};
    }
}

int UIAlbum::ShownItems() const {
    int n = 0;
    for (UIItemAlbum* item : items_)
        if (item->gameObject()->activeSelf()) ++n;
    return n;
}

void UIAlbum::SetupItemAlbum() {
    // Two builds running at once would both append to items_, so the old one is stopped before a
    // new one starts.
    if (build_) StopCoroutine(build_);
    build_ = StartCoroutine(BuildAlbum());
}

engine::Routine UIAlbum::BuildAlbum() {
    if (detailPopup) detailPopup->Show(false, false);
    // Everything is hidden first, and the loop shows only what it needs: with 10 items made and 7
    // outfits saved, items 7 to 9 stay hidden.
    for (UIItemAlbum* item : items_) item->gameObject()->SetActive(false);
    int count = AlbumHelper::GetNumberOfoutfitSaved();
    for (int i = 0; i < count; ++i) {
        // With a batchSize of 8 and 20 outfits, the build pauses before items 8 and 16. batchSize
        // must not be 0, as it is the divisor.
        if (i > 0 && i % batchSize == 0) co_await engine::NextFrame();
        UIItemAlbum* item = nullptr;
        if (i < static_cast<int>(items_.size())) {
            item = items_[i];
        } else if (!uiItemAlbumPrefab.empty() && contentAlbum) {
            item = SimplePool::Spawn<UIItemAlbum>(uiItemAlbumPrefab);
            if (item) {
                item->transform()->SetParent(contentAlbum->transform(), false);
                item->transform()->SetAsLastSibling();
                item->gameObject()->setName("Item" + std::to_string(i));
                items_.push_back(item);
            }
        }
        // Position i in items_ stands for outfit i, so a failed spawn ends the build instead of
        // leaving a gap.
        if (!item) break;
        item->gameObject()->SetActive(true);
        item->Setup(i, detailPopup);
    }
    build_ = {};
}

void UIPopupItemAlbumDetail::Start() {
    if (btnRemove) btnRemove->onClick.AddListener([this] { OnClickRemove(); });
    if (btnEquip) btnEquip->onClick.AddListener([this] { OnClickEquip(); });
    if (btnBack) btnBack->onClick.AddListener([this] { ClickBack(); });
}

void UIPopupItemAlbumDetail::ShowDetail(CharacterSkinChanger& target, int outfitIndex) {
    outfitIndex_ = outfitIndex;
    Show(true, true);
    if (character && character->skinChanger) character->skinChanger->ReplicateCharacterSkin(target);
}

void UIPopupItemAlbumDetail::OnClickRemove() {
    SoundManagerFashion::Click();
    AlbumHelper::RemoveSavedOutfit(outfitIndex_);
    // The rebuild also hides the album's detailPopup, which is why nothing is closed here.
    if (album) album->SetupItemAlbum();
}

void UIPopupItemAlbumDetail::OnClickEquip() {
    SoundManagerFashion::Click();
    // The reward callback may come after the popup is destroyed, so it holds a reference it can
    // test instead of a bare this.
    engine::Ref<UIPopupItemAlbumDetail> self(this);
    PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->ApplySkin();
        },
        "album_equip_skin");
}

void UIPopupItemAlbumDetail::ApplySkin() {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    if (!character || !character->skinChanger || !data) return;
    for (TypeSkinFashion hair : {TypeSkinFashion::hair_back, TypeSkinFashion::hair_front})
        if (auto* item = character->skinChanger->FindItem(hair)) data->SetHairGirlColor(hair, item->color);
    if (mainFashion) mainFashion->ChangeGender(true);
    // The outfit is made the equipped one before the main screen's character loads the equipped
    // skin below; in the other order that character would load the earlier outfit.
    character->skinChanger->SetEquipCurrentOutfit();
    if (mainFashion && mainFashion->characterManager && mainFashion->characterManager->skinChanger) {
        mainFashion->characterManager->skinChanger->Init();
        mainFashion->characterManager->skinChanger->LoadEquipSkin();
    }
    if (album) album->Show(false, true);
    if (mainFashion && mainFashion->objAdsFashion) mainFashion->objAdsFashion->SetActive(true);
}

void UIPopupItemAlbumDetail::ClickBack() {
    SoundManagerFashion::Click();
    Show(false, true);
}

}  // namespace Pelican::LeftOrRight
