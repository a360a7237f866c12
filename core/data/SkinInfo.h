#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace Pelican::VintorSoccer {

enum class TypeTrail : int {
    SMOKE_WHITE = 0,
    LIGHTNING,
    STAR,
    SOFT_FIRE,
    TOON_FIRE,
    SOFT_FIRE_BLUE,
    SMOKE_BLACK = 6
};

// One hair, hat or glasses skin of the soccer players.
struct SkinInfo {
    std::string idKey;
    bool isColorAlterable = false;
};

// One ball look: its sprite and trail.
struct BallSkinInfo {
    engine::SpriteRef sprite;
    TypeTrail typeTrail = TypeTrail::SMOKE_WHITE;
};

}  // namespace Pelican::VintorSoccer
