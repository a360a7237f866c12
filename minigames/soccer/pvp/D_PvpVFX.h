#pragma once

#include <functional>
#include <map>

#include "engine/core/Math.h"

namespace Pelican::VintorSoccer {

enum class Pvp_TypeFx : int { SMOKE_WHITE_BLAST = 0 };

// The match's effect table: each kind of effect and what spawns it at a point.
struct D_PvpVFX {
    using Effect = std::function<void(engine::Vector3 at)>;
    std::map<Pvp_TypeFx, Effect> dictVfx;

    // Spawns the effect at the point; a kind the table lacks shows nothing.
    void Spawn(Pvp_TypeFx type, engine::Vector3 at) const {
        auto it = dictVfx.find(type);
        if (it != dictVfx.end() && it->second) it->second(at);
    }
};

}  // namespace Pelican::VintorSoccer
