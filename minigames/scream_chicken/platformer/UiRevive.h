#pragma once

#include <string>

#include "core/ui/UiRevive.h"
#include "engine/scene/Object.h"

namespace Quillo::Minigame::HoriEndless {

class PlatformLevelManager;

// The platformer's own second-chance popup: the shared countdown with the scream chicken's free-revive key
// and video placement, reviving or ending the level through the level manager it was given.
class UiRevive : public ToiletPicking::UiRevive {
public:
    static constexpr const char* kFreeReviveKey = "_revive_screamChicken_first_time_free";
    static constexpr const char* kVideoPlacement = "_video_screamChicken_revive";

    engine::Ref<PlatformLevelManager> levelManager;

    void Init(PlatformLevelManager* manager);

protected:
    std::string FreeReviveKey() const override { return kFreeReviveKey; }
    std::string VideoPlacement() const override { return kVideoPlacement; }
    bool PlaysRewardSoundOnShow() const override { return false; }
    void Revived() override;
    void Lost() override;
};

}  // namespace Quillo::Minigame::HoriEndless
