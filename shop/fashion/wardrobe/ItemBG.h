#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shop/fashion/wardrobe/DataShops.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Pelican::Shop {

// A background button of the photo screen. Backgrounds are free or unlocked by one advertisement (a COIN
// background too: it shows the ticket badge, but never takes stars); the unlock is saved under
// "FASHION_BG_" + the background's key.
class ItemBG : public engine::Component {
public:
    engine::Image* imgThumb = nullptr;
    engine::Button* btnMain = nullptr;
    engine::SceneObject* badgeUnlocked = nullptr;
    engine::SceneObject* badgeVideo = nullptr;
    engine::SceneObject* badgeTicket = nullptr;
    engine::SceneObject* lockOverlay = nullptr;
    engine::SceneObject* highlightObj = nullptr;
    BGItemConfig config;
    bool hasConfig = false;
    bool isUnlocked = false;
    std::function<void(ItemBG*)> onSelect;
    std::string video_reward = "video_choose_bg";

    // The config's id, else its sprite's name, else "no_sprite", after "FASHION_BG_".
    std::string PrefKey() const;
    void Setup(const BGItemConfig& bg, bool forceUnlocked, std::function<void(ItemBG*)> select);
    void RefreshUI();
    void SetHighlight(bool isOn);
    engine::SpriteRef GetSprite() const { return hasConfig ? config.sprite : nullptr; }
    void OnClickMain();
    void Unlock();
};

}  // namespace Pelican::Shop
