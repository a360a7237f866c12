/*
 * Shows one gift of a purchase pack and animates its border. Display turns the gift's type into an
 * icon and decides whether the amount is shown, while PopupAnimation touches only the border's
 * scale. Neither relies on the other, so they can be called in either order.
 */
#include "minigames/soccer/rewards/ItemDisplayIapReward.h"

#include <memory>
#include <string>

#include "core/ui/DataTextureSkin.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Pelican::VintorSoccer {

namespace {

// The library's sprite is preferred. For a name it lacks, a new sprite is made from the name
// alone, so the caller's null test still passes and the image is changed.
engine::SpriteRef Named(engine::Engine& engine, const std::string& name) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    return library.Contains(name) ? library.Get(name) : std::make_shared<engine::Sprite>(name);
}

}  // namespace

void ItemDisplayIapReward::Display(const DataElementGift& gift) {
    const Pelican::DataTextureSkin* skins = dataTextureSkin;
    engine::SpriteRef icon;
    bool counted = false;
    switch (gift.type) {
        case TypeGift::GOLD:
        case TypeGift::X5_GOLD:
            // Without a catalogue the icon stays null, and the image keeps its current sprite.
            icon = skins ? skins->iconCoin : nullptr;
            counted = true;
            break;
        case TypeGift::STAMP:
            icon = Named(engine(), "icon_star");
            counted = true;
            break;
        case TypeGift::REMOVE_ADS:
        case TypeGift::REMOVE_ADS_7DAYS:
        case TypeGift::REMOVE_ADS_30DAYS:
            // The catalogue's sprite lends only its name, which is then looked up like the fixed
            // names; "icon_no_ads" stands in when there is no catalogue or it has no such icon.
            icon = Named(engine(), skins && skins->iconNoAds ? skins->iconNoAds->name : "icon_no_ads");
            break;
        case TypeGift::HAT:
            icon = Named(engine(), "icon_hat_0");
            break;
        case TypeGift::SKIN:
        case TypeGift::MINI_CEW:
            icon = Named(engine(), "icon_skin");
            break;
        case TypeGift::PET:
            icon = Named(engine(), "icon_pet");
            break;
    }
    if (imgIcon && icon) imgIcon->setSprite(icon);
    if (txtAmount) {
        txtAmount->setText(std::to_string(gift.amount));
        // The number is written for every gift but shown only for counted ones: 500 gold shows
        // "500", and a hat hides its amount. Setting the state both ways lets a cell be reused for
        // another gift.
        txtAmount->gameObject()->SetActive(counted);
    }
}

void ItemDisplayIapReward::PopupAnimation(float animTime, float delayTime) {
    engine::Image* border = imgBorder.get();
    if (!border) return;
    // The scale drops to zero at once, not when the tween begins, so the border stays hidden
    // through the delay. With a delay of 0.2 and a time of 0.3 it is full size 0.5 after the call.
    border->transform()->setLocalScale({0, 0, 0});
    engine::Tweens::DOScale(border->transform(), 1.0f, animTime).SetDelay(delayTime);
}

}  // namespace Pelican::VintorSoccer
