#include "shop/fashion/wardrobe/Content.h"

#include "engine/scene/SceneObject.h"
#include "shop/fashion/wardrobe/Page.h"

namespace Pelican::Shop {

void Content::Show(bool isShow) {
    gameObject()->SetActive(isShow);
}

void Content::SetData(const std::vector<DataShops::DataItem>* records) {
    if (!records || !pageOnly) return;
    pageOnly->SetItems(*records);
    pageOnly->SetType(typeSkin);
}

void Content::UpdateUI() {
    if (pageOnly) pageOnly->UpdateUI();
}

}  // namespace Pelican::Shop
