/*
 * Runs the furniture shop: a tab click reaches ChangeContent, which switches the tab and the page
 * together, and chosen pieces are passed to the room through EquipSkin. Opening and leaving form a
 * pair around lobbyHidden_, which remembers whether this screen hid the mode lobby.
 */
#include "shop/fashion/wardrobe/ShopFurniture.h"

#include "core/game/GameManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/wardrobe/ContentFurnitureManager.h"
#include "shop/fashion/wardrobe/Furniture.h"
#include "shop/fashion/wardrobe/TabFurnitureManager.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void ShopFurniture::Start() {
    if (btnBack) btnBack->onClick.AddListener([this] { OnClickBtnBack(); });
}

void ShopFurniture::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    if (furniture) furniture->gameObject()->SetActive(true);
    // The mode lobby would cover the room; it comes back with the lobby panel.
    FashionManager* manager = FashionManager::Instance();
    // The flag is set only if the lobby was really showing, so leaving does not bring up a lobby
    // that was closed beforehand. A second Show finds the lobby hidden and leaves the flag as it
    // is.
    if (manager && manager->UILobbyLOR && manager->UILobbyLOR->IsShow()) {
        lobbyHidden_ = true;
        manager->UILobbyLOR->Show(false, false);
    }
    ChangeContent(TypeFurniture::bed);
}

void ShopFurniture::ChangeContent(TypeFurniture kind) {
    if (TabManager) TabManager->ChangeTabContent(kind);
    if (ContentManager) ContentManager->ChangeContent(kind);
}

void ShopFurniture::OnClickBtnBack() {
    WardrobeHelpers::PlayClick();
    FashionManager* manager = FashionManager::Instance();
    if (manager && manager->UIMainFashion) manager->UIMainFashion->Show(true, true);
    // The lobby is shown after the main panel, and the flag is cleared for the next visit.
    // Show(false) alone does not restore the lobby; that happens here.
    if (manager && manager->UILobbyLOR && lobbyHidden_) manager->UILobbyLOR->Show(true, true);
    lobbyHidden_ = false;
    Show(false, false);
    if (furniture) furniture->LoadAllFurnitures();
    GameManager* gm = GameManager::Instance();
    if (gm && gm->UiController() && gm->UiController()->uiInGameNormal)
        gm->UiController()->uiInGameNormal->Show(true, true);
    PelicanAdManager::ShowInterFashion("inter_back_lor");
}

void ShopFurniture::EquipSkin(TypeFurniture kind, const engine::SpriteRef& sprite) {
    if (furniture) furniture->SetFurniture(kind, sprite, true);
}

void ShopFurniture::UpdateContentUI() {
    if (ContentManager) ContentManager->UpdateCurrentContent();
}

}  // namespace Pelican::Shop
