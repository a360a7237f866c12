/*
 * Spreads the pet records of one kind over pages. SetData sorts the records, makes a first page to
 * learn how many items fit, and cuts the list into runs of that size. SetType has to come before
 * SetData, because the sort looks up the worn and owned pets under the name of typeSkin. Later
 * redraws go through the pages list that SetData collects at its end.
 */
#include "shop/fashion/wardrobe/ContentPet.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/wardrobe/OwnedFirstOrder.h"
#include "shop/fashion/wardrobe/PagePet.h"
#include "shop/fashion/wardrobe/WardrobeHelpers.h"

namespace Pelican::Shop {

void ContentPet::SetType(TypeSkinPet kind) {
    typeSkin = kind;
    for (PagePet* page : pages) page->SetType(kind);
}

void ContentPet::Show(bool isShow) {
    gameObject()->SetActive(isShow);
}

std::vector<DataShops::DataItem> ContentPet::Sorted(const std::vector<DataShops::DataItem>& records) const {
    PlayerDataManagerFashion* data = WardrobeHelpers::Data();
    // Without saved data nothing is known to be owned, so the catalogue order stays.
    if (!data) return records;
    std::string kind(ToString(typeSkin));
    int worn = data->GetDataEquip(kind);
    return OwnedFirstOrder(
        records, [](const DataShops::DataItem& r) { return r.id; }, worn,
        [data, &kind](int id) { return data->GetDataUnlock(kind, id); });
}

// Adds pages and removes none; ContentPetManager::MakeContents calls it once for each content it
// makes.
void ContentPet::SetData(const std::vector<DataShops::DataItem>& records) {
    if (!pagePrefab) return;
    std::vector<DataShops::DataItem> sorted = Sorted(records);
    engine::SceneObject* parent = pageParent ? pageParent : gameObject();
    PagePet* firstPage = pagePrefab(parent);
    if (!firstPage) return;
    firstPage->gameObject()->setName("Page 1");
    int perPage = firstPage->ItemCounts();
    int count = static_cast<int>(sorted.size());
    // Rounds up: 13 records at 6 a page give (13 + 5) / 6 = 3 pages, the last holding only record
    // 12. A page size of 0 gives 0 pages, which the branch below treats like a single page.
    int pageCount = perPage > 0 ? (count + perPage - 1) / perPage : 0;
    if (pageCount > 1) {
        firstPage->SetItems({sorted.begin(), sorted.begin() + perPage});
        for (int p = 1; p < pageCount; ++p) {
            PagePet* page = pagePrefab(parent);
            if (!page) break;
            page->gameObject()->setName(std::string("Page ").append(std::to_string(p + 1)));
            int from = p * perPage, to = std::min(count, from + perPage);
            page->SetItems({sorted.begin() + from, sorted.begin() + to});
            page->SetType(typeSkin);
        }
    } else {
        // Also reached with an empty list or a page that reports no room; the first page then
        // takes whatever there is.
        firstPage->SetItems(sorted);
    }
    firstPage->SetType(typeSkin);
    pages = parent->GetComponentsInChildren<PagePet>(true);
}

void ContentPet::UpdateUI() {
    for (PagePet* page : pages) page->UpdateUI();
}

}  // namespace Pelican::Shop
