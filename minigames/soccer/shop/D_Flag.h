/*
 * Keeps the flag sprites by competition and returns a list by reference, without copying it, so
 * the D_Flag must outlive its use.
 */
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "minigames/soccer/hub/D_Config.h"

namespace Pelican::VintorSoccer {

// The team flags of the three competitions.
struct D_Flag {
    std::vector<engine::SpriteRef> arrFlagVarden;
    std::vector<engine::SpriteRef> arrFlagMirso;
    std::vector<engine::SpriteRef> arrFlagEuroClubs;

    const std::vector<engine::SpriteRef>& GetFlags(TypeCompetition competition) const {
        if (competition == TypeCompetition::VARDEN) return arrFlagVarden;
        if (competition == TypeCompetition::CHAMPIONS_LEAGUE) return arrFlagEuroClubs;
        // A competition that matches neither test above gets this list.
        return arrFlagMirso;
    }

    static const D_Flag& Default();
};

}  // namespace Pelican::VintorSoccer
