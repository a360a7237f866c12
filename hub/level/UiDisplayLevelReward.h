#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "hub/level/D_PlayerLevel.h"

struct D_Avatars;
namespace Pelican {
struct DataLevel;
}
namespace engine {
class Button;
class Image;
class ParticleSystem;
class SceneObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Quillo::Minigame::UserLevel {

class ItemDisplayReward;

// The gift popup of a reached level: grants the level's rewards at once, opens the gift and reveals them;
// it can be closed 2.48 s after it opened, which continues the level-up chain of the top bar.
class UiDisplayLevelReward : public UICanvas {
public:
    static constexpr float kSoundDelay = 0.58f;
    static constexpr float kRevealDelay = 0.78f;
    static constexpr float kCloseDelay = 1.7f;

    engine::Ref<engine::Button> btnTapToClose;
    engine::Ref<engine::SceneObject> objTapToClose;
    engine::Ref<engine::SceneObject> rewardAvatar;
    engine::Ref<engine::SceneObject> rewardMinigame;
    std::vector<engine::Ref<ItemDisplayReward>> arrItems;
    engine::Ref<engine::Text> txtGameName;
    engine::Ref<engine::Image> iconGame;
    const D_Avatars* dataAvatar = nullptr;
    const Pelican::DataLevel* dataTexture = nullptr;
    engine::Ref<engine::SkeletonGraphic> giftSkeletonGraphic;
    std::string animIdle = "idle";
    std::string animOpen = "open";
    engine::Ref<engine::SceneObject> fxOpen;

    void Start() override;
    void Display(const std::vector<DataLevelReward>& rewards);
    void OnClickBtnClose();
    // The back button is its tap to close: nothing until the gift can be closed, then the level-up chain
    // goes on as after a tap.
    void OnBackPressed() override;

private:
    engine::Routine OpenRoutine();
    void Reveal();

    std::vector<DataLevelReward> rewards_;
    bool started_ = false;
};

}  // namespace Quillo::Minigame::UserLevel
