#pragma once

#include <map>
#include <vector>

#include "core/SharedEnums.h"
#include "core/ui/UICanvas.h"

namespace engine {
class Graphic;
class Transform;
}  // namespace engine

namespace Pelican {
class DataShopSkin;
class SkinChanger;
struct DataTextureSkin;
}  // namespace Pelican

namespace Pelican::UI::Shop {

class IDataSkin;
class PageIndicator;
class ShopContent;
class ShopTab;

// The core skin shop: one content of pages per equipment slot with a tab each, skins bought with gold or
// rewarded videos, previewed, worn and taken off on the skin changer's character. The screen that opens it
// calls Configure first.
class ShopCharacter : public UICanvas {
public:
    std::vector<ShopContent*> contents;
    std::vector<ShopTab*> tabs;
    std::vector<PageIndicator*> listObjTabBottom;
    Pelican::SkinChanger* skinChanger = nullptr;
    const Pelican::DataShopSkin* dataShopSkin = nullptr;
    // The fading notice shown when the gold does not suffice.
    engine::Graphic* notEnoughGold = nullptr;
    std::map<TypeEquipment, ShopContent*> shopContentsDictionary;

    Pelican::SkinChanger* SkinChanger() const { return skinChanger; }
    const Pelican::DataShopSkin* DataShopSkin() const { return dataShopSkin; }
    IDataSkin* DataSkin = nullptr;
    const Pelican::DataTextureSkin* DataTextureSkin = nullptr;

    void Configure(IDataSkin* dataSkin, const Pelican::DataTextureSkin* dataTextureSkin);
    void Show(bool isShown, bool isShowAni) override;
    void Init();
    void ActiveContentTab(int idTab);
    void ReloadLayout(TypeEquipment type);
    void NotifyNotEnoughGold(engine::Transform* trans);
    void SetupTabBottom(int currentTab, int countTab);
    void OnBackPressed() override;
};

}  // namespace Pelican::UI::Shop
