/*
 * Runs the pet page: each showing starts again on cats, and ChangeContent keeps the tab, the page
 * and typeSkin on the same kind.
 */
#include "shop/fashion/wardrobe/ShopPet.h"

#include "shop/fashion/TabPetManager.h"
#include "shop/fashion/wardrobe/ContentPetManager.h"
#include "shop/fashion/wardrobe/Pet.h"

namespace Pelican::Shop {

void ShopPet::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) ChangeContent(TypeSkinPet::cat);
}

void ShopPet::ChangeContent(TypeSkinPet kind) {
    // The kind is recorded even when neither manager is set, so typeSkin matches the last request.
    typeSkin = kind;
    if (TabManager) TabManager->ChangeTabContent(kind);
    if (ContentManager) ContentManager->ChangeContent(kind);
}

void ShopPet::UpdateContentUI() {
    if (ContentManager) ContentManager->UpdateCurrentContent();
}

void ShopPet::EquipSkin(TypeSkinPet kind, int id) {
    if (pet) pet->Equip(kind, id);
}

void ShopPet::LoadAllSkinsEquip() {
    if (pet) pet->LoadSkinEquipped();
}

}  // namespace Pelican::Shop
