/*
 * Runs the photo screen, from posing the dressed character before a background to finishing the
 * dress-up level. Start wires the buttons and spawns the backgrounds, and Show dresses the
 * character again from saved data each time the screen opens. Background buttons report back
 * through OnSelectBG, which moves the highlight and changes the picture. Download hides the
 * controls, reports the outfit and starts GameWin, which waits, raises the level and opens the win
 * screen.
 */
#include "shop/fashion/wardrobe/ShopBG.h"

#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UiController.h"
#include "core/utilities/screen/CanvasSwitchRenderMode.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"
#include "shop/fashion/CharacterAnimation.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/ItemBG.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void ShopBG::Start() {
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickBtnClose(); });
    if (btnDownload) btnDownload->onClick.AddListener([this] { OnClickBtnDownload(); });
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->onClick.AddListener([this, i] { OnClickPoseButton(static_cast<int>(i)); });
    SpawnItems();
}

void ShopBG::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    // Hiding stops here; the character is reloaded only on opening.
    if (!isShown) return;
    if (character && character->skinChanger) {
        character->skinChanger->Init();
        character->skinChanger->LoadEquipSkin();
    }
    if (character && character->characterAnimation) character->characterAnimation->PlayPoseAnim(0);
    // Marks pose 0 to match the animation just started.
    UpdateUI(0);
    ApplyGenderSprites();
}

void ShopBG::UpdateUI(int selectedIndex) {
    for (size_t i = 0; i < objChoose.size(); ++i)
        if (objChoose[i]) objChoose[i]->SetActive(static_cast<int>(i) == selectedIndex);
}

void ShopBG::ApplyGenderSprites() {
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    // Without player data the female sprites are used.
    bool female = !data || data->GetGender() == Gender::Female;
    const auto& sprites = female ? spritesFemale : spritesMale;
    // Stops at the shorter list, so an extra target or sprite is ignored. An empty entry leaves
    // its target's picture as it was.
    for (size_t i = 0; i < imageTargets.size() && i < sprites.size(); ++i) {
        if (!imageTargets[i] || !sprites[i]) continue;
        imageTargets[i]->setSprite(sprites[i]);
        // The replacement may have other dimensions, so the image is resized to its new sprite.
        imageTargets[i]->SetNativeSize();
    }
}

void ShopBG::SpawnItems() {
    // Makes a repeated call replace the buttons rather than add a second set.
    for (ItemBG* item : spawnedItems) engine().Destroy(item->gameObject());
    spawnedItems.clear();
    if (!dataShops || !itemPrefab) return;
    engine::SceneObject* parent = contentParent ? contentParent : gameObject();
    bool selected = false;
    for (const BGItemConfig& bg : dataShops->bgConfigs) {
        ItemBG* item = itemPrefab(parent);
        if (!item) continue;
        bool free = bg.typeUnlock == TypeUnlockItem::NONE;
        // Free backgrounds are forced unlocked, whatever is saved under their key.
        item->Setup(bg, free, [this](ItemBG* b) { OnSelectBG(b); });
        spawnedItems.push_back(item);
        // The first free background with a sprite becomes the initial choice. In a list of video,
        // free, free, the second is chosen.
        if (!selected && free && bg.sprite) {
            OnSelectBG(item);
            selected = true;
        }
    }
    // With no such background the first button is selected even if locked: its picture is shown,
    // but it is not unlocked.
    if (!selected && !spawnedItems.empty()) OnSelectBG(spawnedItems.front());
}

void ShopBG::OnClickPoseButton(int index) {
    WardrobeHelpers::PlayClick();
    if (character && character->characterAnimation) character->characterAnimation->PlayPoseAnim(index);
    currentIndex = index;
    UpdateUI(index);
}

// Both the spawn loop and the buttons' callbacks end here. A null button clears every highlight
// and the picture.
void ShopBG::OnSelectBG(ItemBG* button) {
    for (ItemBG* item : spawnedItems) item->SetHighlight(item == button);
    if (imageBG) imageBG->setSprite(button ? button->GetSprite() : nullptr);
}

void ShopBG::OnClickBtnClose() {
    Show(false, false);
    WardrobeHelpers::PlayClick();
    PelicanAdManager::ShowBannerCollabFashion({}, false);
}

void ShopBG::OnClickBtnDownload() {
    WardrobeHelpers::PlayClick();
    // Takes the controls out of the picture before the wait in GameWin, leaving the character and
    // background in view.
    if (contentParent) contentParent->SetActive(false);
    if (btnDownload) btnDownload->gameObject()->SetActive(false);
    if (btnClose) btnClose->gameObject()->SetActive(false);
    if (objPoseAll) objPoseAll->SetActive(false);
    StartCoroutine(GameWin());
    // Runs before the level changes, because GameWin raises it only after its wait.
    EventSpendItem();
}

engine::Routine ShopBG::GameWin() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->UiController() && gm->UiController()->UIEmoji) gm->UiController()->UIEmoji->TurnOnEmoji();
    // Leaves the clean view and the emoji on screen for 1.5 seconds before the win screen.
    co_await engine::WaitSeconds(1.5f);
    // Without player data the level and its log entry are skipped, but the win screen still opens.
    if (PlayerDataManagerFashion* data = WardrobeHelpers::Data()) {
        int level = data->GetLevelDressUp();
        // The saved and the logged level are the same raised value: level 4 is saved and reported
        // as 5. Saturation keeps the largest level from overflowing.
        data->SetLevelDressUp(engine::AddSaturated(level, 1));
        if (SDKManager* sdk = SDKManager::Instance())
            sdk->LogWinAWithTheme(engine::AddSaturated(level, 1), WardrobeHelpers::DressUpName(),
                                  WardrobeHelpers::SavedGenderName());
    }
    FashionManager* manager = FashionManager::Instance();
    if (manager && manager->canvasSwitchRenderMode)
        manager->canvasSwitchRenderMode->SwitchToScreenSpaceCamera();
    if (manager && manager->UIGameWin) manager->UIGameWin->Show(true, true);
}

void ShopBG::EventSpendItem() {
    CharacterManager* c = character;
    if (c && c->skinChanger) WardrobeHelpers::ReportWornItems(*c->skinChanger, true);
}

}  // namespace Pelican::Shop
