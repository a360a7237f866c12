#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace SpeedTap::SamoLD {

class SkinManager;

// A paging chooser of characters or hats: an entry the total score has reached is applied and saved as
// soon as it is shown; an entry marked -1 opens by rewarded video for the visit.
class SkinSelector : public engine::Component {
public:
    static constexpr const char* kVideoPlacement = "video_skin_speed_tap";

    std::vector<std::string> skinList;
    engine::Ref<engine::Image> skinIcon;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    int currentSkinIndex = 0;
    std::string skinKey;
    std::vector<int> scoreToUnlockSkin;
    engine::Ref<engine::Text> scoreUnlockCondition;
    engine::Ref<SkinManager> skinManager;
    engine::Ref<engine::Button> adsButton;

    void Awake() override;
    void Start() override;
    void SetUp();
    void NextButton();
    void PreviousButton();
    void OpenCharacterByAds();
    void OnVideoReward();
};

}  // namespace SpeedTap::SamoLD
