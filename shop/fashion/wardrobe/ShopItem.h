#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican::Shop {

// What the wardrobe's item buttons (clothes, pets, furniture) share: the record they show and the rule
// that buys or unlocks it. A COIN item takes stars, or opens the star shop when they do not suffice; a
// VIDEO item counts advertisements (each one claimed on the unlock popup) until it has enough; an owned
// item is chosen again for free.
class ShopItem : public engine::Component {
public:
    static constexpr int maxVideo = 5;
    static constexpr int maxPrice = 10000;
    static constexpr int levelCount = 100;

    ItemState currentState = ItemState::UNLOCKED;
    TypeUnlockItem currentTypeUnlock = TypeUnlockItem::COIN;
    int price = 0;
    int videoUnlock = 1;
    int levelUnlock = 0;
    int id = 0;
    int currentLevel = 999999;
    int videosWatched = 0;

    // Editor pictures of the button that it does not read.
    std::vector<engine::SpriteRef> spritesBackground, spritesIconPrice;
    engine::Image* iconItem = nullptr;
    engine::Image* background = nullptr;
    engine::SceneObject* BG_selected = nullptr;
    // The price or advertisement label on the badge.
    engine::Text* txtBadge = nullptr;
    engine::Button* btnView = nullptr;

    void SetData(const DataShops::DataItem& record);
    ItemState GetCurrentState() const {
        return currentLevel >= levelUnlock ? ItemState::UNLOCKED : ItemState::LOCKED;
    }
    void OnButtonPressed(TypeUnlockItem kind);
    // The advertisement's reward: the unlock popup, whose claim counts the advertisement.
    void WatchVideoToUnlock();
    void CheckItemEquip() { UpdateUI(); }

    virtual void Unlock() = 0;
    virtual void UpdateUI() = 0;

protected:
    // The slot or kind name in the saved keys.
    virtual std::string KindName() const = 0;
    virtual const char* SpendPosition() const = 0;
    // The tint the unlock popup shows the icon with.
    virtual engine::Color UnlockTint() const;
    // Writes the price or the advertisements still needed on the badge label.
    void WriteBadge();
};

}  // namespace Pelican::Shop
