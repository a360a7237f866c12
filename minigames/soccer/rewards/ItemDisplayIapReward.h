#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "services/ads/DataElementGift.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Pelican {
struct DataTextureSkin;
}

namespace Pelican::VintorSoccer {

// One reward of a purchase pack: its border, icon and amount.
class ItemDisplayIapReward : public engine::Component {
public:
    engine::Ref<engine::Image> imgBorder;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtAmount;
    const Pelican::DataTextureSkin* dataTextureSkin = nullptr;

    // The gift's icon, and its amount for gold and stars.
    void Display(const DataElementGift& gift);
    // The border grows from nothing to full size over animTime, after delayTime.
    void PopupAnimation(float animTime, float delayTime);
};

}  // namespace Pelican::VintorSoccer
