#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Pelican::Shop::Stamp {

class ItemPackStamp;

// The star shop popup that any screen opens when the player lacks stars: a video pack that gives stars per
// rewarded video a few times a day, and the star packs of the purchase controller.
class PopupShopStamp : public UICanvas {
public:
    std::vector<ItemPackStamp*> listPackStamp;
    engine::Ref<engine::Button> btnClose;
    int numberVideoOneDay = 3;
    int numberStampOneVideo = 5;

    int NumberVideoOneDay() const { return numberVideoOneDay; }
    int NumberStampOneVideo() const { return numberStampOneVideo; }

    void Start() override;
    void Show(bool isShown, bool isHideMain) override;
    // Fills every pack item; called each time the popup is shown.
    void Init();
};

}  // namespace Pelican::Shop::Stamp
