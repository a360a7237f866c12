#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/flappydunk/PopupBase.h"

namespace engine {
class Text;
}

namespace FlappyDunk::SamoLD {

// The pause panel: the run's score, resume, and a retry on a fresh course.
class PausePopup : public PopupBase {
public:
    engine::Ref<engine::Text> textScore;

    void Show() override;
    void OnResumeButton();
    void OnTryAgainButton();
};

}  // namespace FlappyDunk::SamoLD
