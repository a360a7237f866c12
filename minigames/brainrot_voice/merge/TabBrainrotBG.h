#pragma once

#include "minigames/brainrot_voice/merge/TabBrainrotShop.h"

namespace Minigame::MergeBrainrot {

// The backgrounds tab of the brainrot merge shop: a chosen background is applied at once.
class TabBrainrotBG : public TabBrainrotShop {
public:
    TabBrainrotBG() { kind = Kind::Background; }
    int GetBGNow() const { return GetChoiceNow(); }
    void SetBGNow(int i) { SetChoiceNow(i); }
    // The entry buttons' action.
    void ChangeBG(int i) { Choose(i); }
};

}  // namespace Minigame::MergeBrainrot
