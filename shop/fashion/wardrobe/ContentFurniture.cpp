/*
 * Fills one page with furniture records and forwards kind changes and refreshes to it. Until
 * SetData has made the page, those calls only store the kind or do nothing.
 */
#include "shop/fashion/wardrobe/ContentFurniture.h"

#include "engine/scene/SceneObject.h"
#include "shop/fashion/wardrobe/PageFurniture.h"

namespace Pelican::Shop {

void ContentFurniture::SetType(TypeFurniture kind) {
    typeSkin = kind;
    if (firstPage) firstPage->SetType(kind);
}

void ContentFurniture::Show(bool isShow) {
    gameObject()->SetActive(isShow);
}

void ContentFurniture::SetData(const std::vector<DataShops::DataItem>* records) {
    if (!records || !pagePrefab) return;
    // Each call makes another page; MakeContents calls this once per new content.
    firstPage = pagePrefab(gameObject());
    if (!firstPage) return;
    firstPage->gameObject()->setName("Page 1");
    firstPage->SetItems(*records);
    firstPage->SetType(typeSkin);
}

void ContentFurniture::UpdateUI() {
    if (firstPage) firstPage->UpdateUI();
}

}  // namespace Pelican::Shop
