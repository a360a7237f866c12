#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/soccer/rewards/D_DailyReward.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace Pelican {
struct DataTextureSkin;
}

namespace Pelican::VintorSoccer {

// One milestone of the ads-progress panel: its reward, the ads it needs, whether it can be claimed and
// whether it was.
class ItemRewardDisplay : public engine::Component {
public:
    int requiredAdWatched = 1;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::Text> txtRequiredAdWatched;
    engine::Ref<engine::SceneObject> claimedObject;
    const Pelican::DataTextureSkin* data = nullptr;
    std::array<engine::SpriteRef, 2> arrBgSprite;  // 0 claimed, 1 not
    std::array<engine::SpriteRef, 2> arrOnOff;     // 0 claimable, 1 not
    engine::Ref<engine::Image> imgCircleBg;
    InfoDailyReward infoReward;

    void Display(bool isClaimed, bool isAbleToClaim, const InfoDailyReward& info, int required);
    void InitIcon();
    // The icon in full colour, or greyed out.
    void ToggleColor(bool isOn);
    // Grants nothing and saves nothing: a cosmetic reward only has the campaign kicker take its look again.
    void GrantReward(bool bonus);
    void RefreshVisual();

private:
    bool isClaimed_ = false;
    bool isAbleToClaim_ = false;
};

}  // namespace Pelican::VintorSoccer
