#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/flappydunk/PopupBase.h"

namespace engine {
class Text;
}

namespace FlappyDunk::SamoLD {

// The game's own lose panel: the run's score and a retry on a fresh course.
class LosePopup : public PopupBase {
public:
    engine::Ref<engine::Text> textScore;

    void Show() override;
    void OnTryAgainButton();
};

}  // namespace FlappyDunk::SamoLD
