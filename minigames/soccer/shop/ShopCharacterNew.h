#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "core/SharedEnums.h"
#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "shop/skin/DataShopSkin.h"

namespace engine {
class Button;
class Image;
class PageSnapper;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
namespace Pelican::VintorSoccer {
class ShopVisualController;
}
class ShopCharacterNew;
class ShopTab;

// The actions of a shop card, by index.
enum class SoccerCardAction : int { SPIN = 0, UNLOCK_BY_COIN = 1, UNLOCK_BY_VIDEO = 2, REMOVE = 3, USE = 4 };

// One cosmetic card of the soccer shop: its icon, its price or video progress, and the actions its
// saved state allows (unlock with stars or videos, use).
class ItemSkinShopNew : public engine::Component {
public:
    Pelican::TypeEquipment typeEquipment = Pelican::TypeEquipment::Hair;
    engine::Ref<engine::Image> icon;
    std::array<engine::Ref<engine::Button>, 5> listBtnBehavior{};
    engine::Ref<engine::Button> btnView;
    engine::Ref<engine::Text> txtVideo;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::SceneObject> uiEquipped;
    bool disableViewButtonWhenEquipped = true;
    Pelican::DataShop dataShop;
    engine::Ref<ShopCharacterNew> shopCharacter;
    engine::Ref<engine::Image> ImgBg;
    std::array<engine::SpriteRef, 2> backgrounds;  // unselected, selected
    bool isAwakeCalled = false;

    virtual void Init(const Pelican::DataShop& entry);
    virtual void OnClickBtnView();
    virtual void OnClickBtnBehaviour(int idBehaviour);
    bool IsCurrentItemEquipped() const;
    void SetEquippedState(bool equipped);
    void InitUnlocked(bool isEquipped);
    void InitLocked();
    void Apply(bool isApply);
    void OnRewardedVideo();

private:
    void Bind();
    void Equip();
    bool Unlocked() const;
};

// The top tab button of one kind.
class TabTopShopCharacter : public engine::Component {
public:
    Pelican::TypeEquipment typeSkin = Pelican::TypeEquipment::Hair;
    engine::Ref<engine::Button> btnTab;
    std::array<engine::SpriteRef, 2> listSprStateTabs;  // active, inactive
    engine::Ref<engine::Image> imgButton;
    engine::Ref<ShopCharacterNew> shopController;
    bool IsActive = false;

    void Init(ShopCharacterNew* shop);
    void ActiveTab();
    void DisableTab();
    void OnClickBtnTab();
};

// A page dot under the grid.
class ElementTabBottom : public engine::Component {
public:
    engine::Ref<engine::Image> imgIcon;
    std::array<engine::SpriteRef, 2> listSprTab;  // current page, other page
    void Setup(bool isActiveTab);
};

// The cards of one kind in horizontally snapped pages of `pageSize`; pages and cards are made on first
// need and reused.
class ShopTab : public engine::Component {
public:
    int pageSize = 6;
    std::function<engine::SceneObject*(engine::SceneObject* content, int number)> pagePrefab;
    std::function<ItemSkinShopNew*(engine::SceneObject* page)> itemSkinShopPrefab;
    Pelican::TypeEquipment typeEquipment = Pelican::TypeEquipment::Hair;
    engine::Ref<engine::RectTransform> rectTransParent;
    engine::Ref<engine::PageSnapper> scrollViewController;
    std::vector<engine::Ref<engine::SceneObject>> pages;
    std::vector<engine::Ref<ItemSkinShopNew>> itemSkins;
    int currentIndex = 0;
    int maxIndex = 0;
    engine::Ref<ShopCharacterNew> shop;

    Pelican::TypeEquipment TypeEquipment_() const { return typeEquipment; }
    void Start() override;
    virtual void Init(const std::vector<Pelican::DataShop>& list, bool isRestPosTab);
    void InitializeItems(const std::vector<Pelican::DataShop>& list);
    void CreateItems(int count);
    void CreatePages(int count);
    void ClearAllPages();
    int GetPageIndex(int itemCount) const;
    int GetTotalPage(int itemCount) const { return GetPageIndex(itemCount) + 1; }
    void Reset();
    void ChangeTab(int index);
};

// The soccer's cosmetic shop: hair, glasses, ball and flag tabs, the preview beside them, unlocks with
// stars or videos under the core's saved keys, and an extra-gold video.
class ShopCharacterNew : public UICanvas {
public:
    engine::Ref<Pelican::VintorSoccer::ShopVisualController> visualController;
    std::vector<engine::Ref<ShopTab>> listContents;
    std::vector<engine::Ref<TabTopShopCharacter>> listTabsTop;
    std::vector<engine::Ref<ElementTabBottom>> listObjTabBottom;
    const Pelican::DataShopSkin* dataShopSkin = nullptr;
    engine::Ref<engine::SceneObject> objNotEnoughtGold;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Button> btnHack;
    std::map<Pelican::TypeEquipment, engine::Ref<ShopTab>> shopTabDictionary;

    Pelican::VintorSoccer::ShopVisualController* VisualController() const { return visualController.get(); }
    const Pelican::DataShopSkin* DataShopSkin() const { return dataShopSkin; }

    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    void OnBackPressed() override;
    void Init();
    void InitContent(ShopTab* tab);
    void ReloadLayout(Pelican::TypeEquipment type);
    void ActiveContentTab(int idTab);
    void SetupTabBottom(int currentTab, int countTab);
    void OnClickBtnBack();
    void OnClickBtnVideo();
    void NotifyNotEnoughGold(engine::SceneObject* at);
    // Puts the notice under `at` at its origin, leaving it as shown or hidden as it was.
    void SetParentNotiNotEnoughGold(engine::SceneObject* at);
    void DisableNotiNotEnoughtGold();

    // The soccer's catalogue: the core's hair and balls, and its own glasses and flags.
    static const Pelican::DataShopSkin& SoccerCatalogue();
};
