#pragma once

#include "minigames/brainrot_voice/merge/TabBrainrotShop.h"

namespace Minigame::MergeBrainrot {

// The piece-themes tab of the brainrot merge shop: a chosen theme waits until the shop closes.
class TabBrainrotThemes : public TabBrainrotShop {
public:
    TabBrainrotThemes() { kind = Kind::Theme; }
    int GetThemeNow() const { return GetChoiceNow(); }
    void SetThemeNow(int i) { SetChoiceNow(i); }
    // The entry buttons' action.
    void ChangeTheme(int i) { Choose(i); }
};

}  // namespace Minigame::MergeBrainrot
