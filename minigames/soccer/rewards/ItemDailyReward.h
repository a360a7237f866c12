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

// One day of the daily reward panel: its number, its reward's icon and amount, and a background that
// tells a claimed day, today and the other days apart. The seventh day has its own art and shows the
// background only while it is today's unclaimed reward.
class ItemDailyReward : public engine::Component {
public:
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::SceneObject> imgClaimed;
    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::Text> txtAmount;
    const Pelican::DataTextureSkin* dataTextureSkin = nullptr;
    std::array<engine::SpriteRef, 3> arrSpriteBgs;  // 0 claimed, 1 another day, 2 today
    InfoDailyReward currentInfo;
    int day = 0;

    void Init(int dayIndex, const InfoDailyReward& info, bool isClaimed, bool isToday);
    void InitIcon();
    // Grants nothing and saves nothing: a cosmetic day only has the campaign kicker take its look again.
    void GrantReward(bool bonus);
    void RefreshVisual();

    bool IsClaimed() const { return isClaimed_; }
    bool IsToday() const { return isToday_; }

private:
    bool isClaimed_ = false;
    bool isToday_ = false;
};

}  // namespace Pelican::VintorSoccer
