#pragma once

#include "core/ui/UICanvas.h"

// The in-game bar of challenge play: level label, home and skip.
class UIInGameChallenge : public UICanvas {};
