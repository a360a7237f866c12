#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/data/D_SkinInfoScreamChicken.h"
#include "core/data/TypeSkin.h"
#include "core/data/TypeSpecialItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::HoriEndless {

class PlayerSkinChanger;

// One skin of a shop catalogue and how it is obtained.
struct DataMiniShop {
    TypeSkin typeSkin = TypeSkin::ORIGINAL;
    ::Quillo::Minigame::HoriEndless::TypeSpecialItem TypeSpecialItem =
        ::Quillo::Minigame::HoriEndless::TypeSpecialItem::STAMPS;
    int numberItemToUnlock = 0;
};

struct InfoSpecialItem {
    std::string icon;
};

// A shop catalogue: skins in display order and the special items' icons.
struct D_MiniShop {
    std::vector<DataMiniShop> arrItems;
    std::map<TypeSpecialItem, InfoSpecialItem> dictInfoSpecialItem;
};

enum class TypeButtonBehavior : int {
    SELECT = 0,
    SELECTED = 1,
    PURCHASE = 2,
    NO_ADS_BUNDLE = 3,
    EXPIRED = 4,
    LIVE_OPS = 5
};

// A cell of the mini shop's carousel.
class ItemMiniShop : public engine::Component {
public:
    engine::Ref<PlayerSkinChanger> skinChanger;
    TypeSkin typeSkin = TypeSkin::ORIGINAL;
    void Display(TypeSkin skin);
};

// The swipeable skin carousel of the control chooser: skins for special items, from the live event, with
// the no-ads bundle, or no longer available.
class MiniShop : public engine::Component {
public:
    TypeSpecialItem currentSpecialItemType = TypeSpecialItem::PUMPKIN;
    engine::Ref<engine::Text> txtPumpkin;
    engine::Ref<engine::Image> iconCurrency;
    engine::Ref<engine::SceneObject> pumpkinCurrencyHolder;
    engine::Ref<engine::ScrollRect> scrollBar;  // the carousel; its horizontal position is the value
    engine::Ref<engine::Button> btnPrev;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Text> txtPumpkinPrice;
    engine::Ref<engine::Image> iconCurrencyBtn;
    const D_MiniShop* dataShop = nullptr;
    std::vector<engine::Ref<engine::Button>> arrBtn;
    std::vector<engine::Ref<ItemMiniShop>> arrItems;
    float scrollPos = 0.0f;
    float distance = 0.0f;
    std::vector<float> pos;
    int currentIndex = 0;
    // Opens the live event's popup when the event runs; false when it does not (or there is none).
    std::function<bool()> openLiveEvent;

    void Start() override;
    void Update() override;
    void Initialize();
    void Refresh();
    void OnClickBtnBehaviour(TypeButtonBehavior behaviour);
    void OnClickBtnNext();
    void OnClickBtnPrev();
    void UpdateButton();
    int Count() const { return dataShop ? static_cast<int>(dataShop->arrItems.size()) : 0; }

private:
    bool bound_ = false;
};

}  // namespace Quillo::Minigame::HoriEndless
