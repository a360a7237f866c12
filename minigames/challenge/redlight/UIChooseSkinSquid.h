#pragma once

#include "minigames/challenge/skeleton/UIChooseTheme.h"

namespace Challenge::RedLight {

// The red-light game's theme-pair chooser: looks of the player's character.
class UIChooseSkinSquid : public UIChooseTheme {
public:
    static constexpr const char* kFreeKey = "free_greenred";
    static constexpr const char* kPlacement = "video_theme_greenred";
};

}  // namespace Challenge::RedLight
