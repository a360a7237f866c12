#pragma once

#include "minigames/challenge/skeleton/UIChooseTheme.h"

namespace Challenge::Stackmoor {

// The block-stacking game's theme-pair chooser: looks of the animal.
class UIChooseSkinStackmoor : public UIChooseTheme {
public:
    static constexpr const char* kFreeKey = "free_stackmoor";
    static constexpr const char* kPlacement = "video_theme_stackmoor";
};

}  // namespace Challenge::Stackmoor
