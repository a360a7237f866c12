#pragma once

#include <functional>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Pelican {
class CharacterManager;
}

namespace Pelican::Shop {

class ItemBG;
class ShopController;

// The photo screen of the wardrobe: the dressed character before a chosen background, pose buttons and
// background buttons. Download ends the dress-up level: a clean view, the outfit report, the level raised
// and the win screen.
class ShopBG : public UICanvas {
public:
    DataShopsRef dataShops;
    CharacterManager* character = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnDownload = nullptr;
    ShopController* shopController = nullptr;
    engine::Image* imageBG = nullptr;
    std::function<ItemBG*(engine::SceneObject* parent)> itemPrefab;
    engine::SceneObject* contentParent = nullptr;
    engine::SceneObject* objPoseAll = nullptr;
    std::vector<ItemBG*> spawnedItems;
    std::vector<engine::Button*> buttons;
    std::vector<engine::SceneObject*> objChoose;
    std::vector<engine::Image*> imageTargets;
    std::vector<engine::SpriteRef> spritesMale, spritesFemale;
    int currentIndex = 0;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    bool ClosesOnBack() const override { return false; }
    void UpdateUI(int selectedIndex);
    void ApplyGenderSprites();
    void SpawnItems();
    void OnClickPoseButton(int index);
    void OnSelectBG(ItemBG* button);
    void OnClickBtnClose();
    void OnClickBtnDownload();
    // One spend-item report per worn item, defaults included.
    void EventSpendItem();

private:
    engine::Routine GameWin();
};

}  // namespace Pelican::Shop
