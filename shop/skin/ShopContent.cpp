/*
 * Lays a list of skins out over pages and item views, growing both on demand. InitContent goes
 * back to the first page when asked, works out the last page index, then has CreateItems add the
 * missing pages before the missing items and binds each entry to the view at the same index. The
 * current page index is kept by ChangeTab, which the page snapper calls once Start has subscribed.
 */
#include "shop/skin/ShopContent.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "shop/skin/ItemSkinShop.h"
#include "shop/skin/ShopCharacter.h"
#include "shop/skin/SkinChanger.h"

namespace Pelican::UI::Shop {

void ShopContent::Start() {
    if (pageSnapper) pageSnapper->onPageChanged.AddListener([this](int page) { ChangeTab(page); });
}

// Gives the zero-based page of the last of `itemCount` items: with six a page, 6 gives 0 and 7
// gives 1. Flooring the quotient as a double makes an empty list give -1, so GetTotalPage gives 0;
// integer division would round -1/6 to 0.
int ShopContent::GetPageIndex(int itemCount) const {
    return static_cast<int>(std::floor(static_cast<double>(itemCount - 1) / static_cast<double>(pageSize)));
}

void ShopContent::InitContent(const std::vector<DataShop>& list, bool isRestPosTab) {
    if (isRestPosTab) Reset();
    maxIndex = GetPageIndex(static_cast<int>(list.size()));
    InitializeItems(list);
}

void ShopContent::InitializeItems(const std::vector<DataShop>& list) {
    CreateItems(static_cast<int>(list.size()));
    for (size_t i = 0; i < list.size() && i < itemSkins.size(); ++i)
        itemSkins[i]->Init(list[i], ShopCharacter);
}

void ShopContent::CreateItems(int count) {
    if (static_cast<int>(itemSkins.size()) >= count || !itemTemplate) return;
    CreatePages(count);
    for (int i = static_cast<int>(itemSkins.size()); i < count; ++i) {
        // The item at index i is the last of i + 1 items, so index 6 asks for GetPageIndex(7),
        // page 1.
        int page = GetPageIndex(i + 1);
        if (page < 0 || page >= static_cast<int>(pages.size())) break;
        engine::SceneObject* pageObject = pages[static_cast<size_t>(page)];
        engine::SceneObject* holder =
            pageObject->children().empty() ? pageObject : pageObject->children().front().get();
        ItemSkinShop* item = itemTemplate(holder);
        if (!item) break;
        item->typeEquipment = typeEquipment;
        item->gameObject()->setName("Item_" + std::to_string(i));
        itemSkins.push_back(item);
    }
}

void ShopContent::CreatePages(int count) {
    if (!pageTemplate) return;
    engine::SceneObject* parent =
        scrollViewController ? engine::UiFactory::ContentOf(scrollViewController) : gameObject();
    int last = GetPageIndex(count);
    // Page names count from 1 while indexes count from 0: eight items have last = 1, which calls
    // for Page_1 and Page_2.
    for (int number = static_cast<int>(pages.size()) + 1; number <= last + 1; ++number) {
        engine::SceneObject* page = pageTemplate(parent);
        if (!page) break;
        page->setName("Page_" + std::to_string(number));
        pages.push_back(page);
    }
}

void ShopContent::ClearAllPages() {
    for (engine::SceneObject* page : pages) engine().Destroy(page);
    pages.clear();
    itemSkins.clear();
}

void ShopContent::Change(int id) {
    if (ShopCharacter && ShopCharacter->SkinChanger())
        ShopCharacter->SkinChanger()->Change(typeEquipment, id);
}

void ShopContent::Reset() {
    if (pageSnapper)
        pageSnapper->GoToPage(0, false);
    else if (scrollViewController)
        scrollViewController->setHorizontalNormalizedPosition(0);
    currentIndex = 0;
}

}  // namespace Pelican::UI::Shop
