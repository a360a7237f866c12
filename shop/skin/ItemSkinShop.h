#pragma once

#include <array>

#include "core/SharedEnums.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shop/skin/DataShopSkin.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Pelican::UI::Shop {

class IDataSkin;
class ShopCharacter;

// The five action buttons of a skin item, by index.
enum class TypeButtonBehavior { SPIN = 0, UNLOCK_BY_COIN = 1, UNLOCK_BY_VIDEO = 2, REMOVE = 3, USE = 4 };

// One skin of the core skin shop: its icon, a preview button, and the action that fits its state (spin,
// gold, videos, take off, wear).
class ItemSkinShop : public engine::Component {
public:
    TypeEquipment typeEquipment = TypeEquipment::Hair;
    engine::Image* icon = nullptr;
    std::array<engine::Button*, 5> listBtnBehavior{};
    engine::Button* btnView = nullptr;
    engine::Text* txtVideo = nullptr;
    engine::Text* txtCoin = nullptr;
    // Index 0 normal, 1 worn.
    std::array<engine::SpriteRef, 2> spriteBackgrounds;
    DataShop dataShop;
    Shop::ShopCharacter* shopCharacter = nullptr;
    IDataSkin* playerData = nullptr;
    bool isAwakeCalled = false;
    engine::Image* ImgBg = nullptr;

    virtual void Init(const DataShop& data, Shop::ShopCharacter* shop);
    virtual void OnClickBtnView();
    void Apply(bool isApply);
    virtual void OnClickBtnBehaviour(int idBehaviour);
    void OnRewardedVideo();

private:
    void SetUpOnce();
    void ShowButton(TypeButtonBehavior kind);
};

}  // namespace Pelican::UI::Shop
