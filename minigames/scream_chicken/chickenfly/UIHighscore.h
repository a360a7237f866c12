#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// The score labels of chicken fly: this flight's distance and the best.
class UIHighscore : public UICanvas {
public:
    engine::Ref<engine::Text> txtScoreNow;
    engine::Ref<engine::Text> txtHighscore;
    int numScoreNow = 0;
    int numHighScore = 0;

    bool ClosesOnBack() const override { return false; }
    void ChangeHighscore(int value);
    // Shows the score; a score above the shown best also shows as the best (only shown, not stored).
    void ChangeTextScoreNow(int value);
};
