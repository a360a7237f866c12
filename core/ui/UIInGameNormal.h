#pragma once

#include "core/ui/UICanvas.h"

// The in-game bar of free play: home, next minigame and favourite heart.
class UIInGameNormal : public UICanvas {
public:
    void CheckHeartNew() {
        isClickBtnHeart = false;
        if (isFirstLove && !isHeartLevel) isFirstLove = false;
    }

    bool isClickBtnHeart = false;
    bool isFirstLove = false;
    bool isHeartLevel = false;
};
