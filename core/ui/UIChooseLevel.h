#pragma once

#include "core/ui/UICanvas.h"

// The hub's minigame list screen; owns the hub order that the next-minigame button walks (favourites first).
class UIChooseLevel : public UICanvas {
public:
    void ResetListLevelChoose();
};
