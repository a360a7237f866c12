#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/D_SkinInfoScreamChicken.h"
#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "minigames/scream_chicken/common/MiniShop.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;
class PlayerSkinChanger;

enum class ItemStatus : int { UNLOCKED = 0, LOCKED = 1 };

// A cell of the skin shop: owned (worn or not) or locked with how it is obtained.
class ItemSkinShop : public engine::Component {
public:
    engine::Ref<engine::Button> buttonClick;
    engine::Ref<engine::Image> imageIconLocked;
    engine::Ref<engine::Image> imageIconUnlocked;
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::SceneObject> objUnlockedByVideo;
    engine::Ref<engine::SceneObject> objUnlockedByBundle;
    std::vector<std::string> bgSprites;  // locked, owned, owned and worn
    ItemStatus currentStatus = ItemStatus::LOCKED;
    DataMiniShop infoItem;
    std::function<void()> OnRefresh;
    std::function<void(TypeSkin)> OnSelectSkin;

    void Start() override;
    void Display(const DataMiniShop& item, const std::string& icon);
    void OnClickButton();
    void OnRewardVideo();
};

// The skin shop: every catalogue skin over a preview chicken; skins cost stars, a rewarded video or the
// no-ads bundle, and are owned and worn for good.
class UiShopSkin : public UICanvas {
public:
    const D_MiniShop* data = nullptr;
    const D_SkinInfoScreamChicken* dataSkinInfo = nullptr;
    engine::Ref<PlayerSkinChanger> skinChanger;
    engine::Ref<engine::Text> stampAmount;
    engine::Ref<engine::Button> buttonBack;
    std::vector<engine::Ref<ItemSkinShop>> items;
    engine::Ref<PlatformLevelManager> levelManager;
    // Makes the item cells (into items); run once, when the shop is first shown.
    std::function<void(UiShopSkin&)> buildItems;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void Refresh();
    void OnClickBack();

private:
    void EnsureItems();
    bool itemsBuilt_ = false;
};

}  // namespace Quillo::Minigame::HoriEndless
