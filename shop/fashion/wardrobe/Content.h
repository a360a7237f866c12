#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace Pelican::Shop {

class Page;

// The clothes of one slot: a single page of buttons.
class Content : public engine::Component {
public:
    TypeSkinFashion typeSkin = TypeSkinFashion::top;
    Page* pageOnly = nullptr;

    void SetType(TypeSkinFashion slot) { typeSkin = slot; }
    void Show(bool isShow);
    void SetData(const std::vector<DataShops::DataItem>* records);
    Page* GetPage(int) const { return pageOnly; }
    void UpdateUI();
    // The records in the wardrobe's owned-first order for this content's slot; while the fashion saved
    // data is absent every item counts as not owned (catalogue order).
    std::vector<DataShops::DataItem> GetSortedDataItem(const std::vector<DataShops::DataItem>& records) const;

    void OnEnable() override;

private:
    void FillPage();

    // Records handed over while the content was hidden, for its next showing.
    std::optional<std::vector<DataShops::DataItem>> pending_;
};

}  // namespace Pelican::Shop
