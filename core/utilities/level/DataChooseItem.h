#pragma once

#include <string>

#include "engine/render/Sprite.h"

// An item of a chooser as authored: its sprite and background, and whether a rewarded video unlocks it
// (remembered under stringDataVideo).
struct DataChooseItem {
    engine::SpriteRef spriteItem;
    engine::SpriteRef spriteBG;
    bool isVideo = false;
    std::string stringDataVideo;
};
