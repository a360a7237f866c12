#pragma once

#include "core/ui/UICanvas.h"
#include "hub/blindbag/DataBlindBag.h"

namespace TobiRK::Minigame::BlindBag {

// The blind-bag view of the hub's third tab; it carries the blind-bag table that other screens read.
class UIBlindBag : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    DataBlindBag dataBlindBag;
};

}  // namespace TobiRK::Minigame::BlindBag
