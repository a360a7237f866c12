#pragma once

#include <functional>
#include <vector>

#include "core/SharedEnums.h"
#include "engine/scene/Component.h"
#include "shop/skin/DataShopSkin.h"

namespace engine {
class PageSnapper;
class RectTransform;
class SceneObject;
class ScrollRect;
}  // namespace engine

namespace Pelican::UI::Shop {

class ItemSkinShop;
class ShopCharacter;

// One slot's skins in horizontally scrolled pages of `pageSize` items. Pages and items are made as the
// list needs them and kept; a shorter list leaves the extra items as they were.
class ShopContent : public engine::Component {
public:
    TypeEquipment typeEquipment = TypeEquipment::Hair;
    int pageSize = 6;
    // Makes one page (named by the caller) under the scroll view's content; its first child holds items.
    std::function<engine::SceneObject*(engine::SceneObject* parent)> pageTemplate;
    std::function<ItemSkinShop*(engine::SceneObject* parent)> itemTemplate;
    engine::RectTransform* rectTransParent = nullptr;
    engine::ScrollRect* scrollViewController = nullptr;
    engine::PageSnapper* pageSnapper = nullptr;
    std::vector<engine::SceneObject*> pages;
    std::vector<ItemSkinShop*> itemSkins;
    int currentIndex = 0;
    int maxIndex = 0;
    Shop::ShopCharacter* ShopCharacter = nullptr;

    void Start() override;
    virtual void InitContent(const std::vector<DataShop>& list, bool isRestPosTab);
    int GetPageIndex(int itemCount) const;
    int GetTotalPage(int itemCount) const { return GetPageIndex(itemCount) + 1; }
    void InitializeItems(const std::vector<DataShop>& list);
    void CreateItems(int count);
    void CreatePages(int count);
    void ClearAllPages();
    void ChangeTab(int index) { currentIndex = index; }
    // Puts skin `id` of the content's slot on the character.
    void Change(int id);
    // Back to the first page.
    void Reset();
};

}  // namespace Pelican::UI::Shop
