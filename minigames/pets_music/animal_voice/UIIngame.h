#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

namespace Minigame::AnimalVoice {

// The in-game screen of animal voice: the turn counter and the row, over a background that can step
// through a list of colours.
class UIIngame : public UICanvas {
public:
    std::vector<engine::Color> listBg;
    engine::Ref<engine::Image> imgBg;
    int index = 0;

    // Colours the background with the next colour of the list, starting again after the last.
    void SetBg();
};

}  // namespace Minigame::AnimalVoice
