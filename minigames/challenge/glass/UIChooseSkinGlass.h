#pragma once

#include "minigames/challenge/skeleton/UIChooseTheme.h"

namespace Challenge::Glass {

// The glass bridge's theme-pair chooser: looks of the runner (the countdown keeps running under it).
class UIChooseSkinGlass : public UIChooseTheme {
public:
    static constexpr const char* kFreeKey = "free_glass";
    static constexpr const char* kPlacement = "video_theme_glass";
};

}  // namespace Challenge::Glass
