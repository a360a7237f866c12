#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/knifehit/BoardSkin.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace KnifeHit::SamoLD {

enum class SkinType { Board = 0, Knife = 1 };

// A skin chooser of the menu: arrows through the skins of one kind; an available skin is taken as soon as
// it is shown, a locked one shows its apple threshold or, for a video skin, the video button.
class SkinSelector : public engine::Component {
public:
    static constexpr const char* kTryPlacement = "video_try_skin_knifehit";

    engine::Ref<engine::Image> skinIcon;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    int currentSkinIndex = 0;
    std::string skinKey;
    engine::Ref<engine::Text> appleUnlockCondition;
    const BoardSkinData* skinData = nullptr;
    int skinLength = 0;
    engine::Ref<engine::Button> adsButton;
    SkinType skinType = SkinType::Board;

    void Awake() override;
    void Start() override;
    void SetUp();
    void NextButton();
    void PreviousButton();
    void SetSkinByAds();
    // The reward of the try-by-video: the shown skin for this visit.
    void OnTryReward();
};

}  // namespace KnifeHit::SamoLD
