#pragma once

#include "minigames/challenge/skeleton/UIChooseTheme.h"

namespace Challenge::Slicewell {

// The radish chef's theme-pair chooser: the radishes of the chef's levels.
class UIChooseSkinCut : public UIChooseTheme {
public:
    static constexpr const char* kFreeKey = "free_cut_ngang";
    static constexpr const char* kPlacement = "video_theme_cut_ngang";
};

}  // namespace Challenge::Slicewell
