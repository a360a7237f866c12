#pragma once

#include <map>
#include <string>

#include "core/data/TypeSpecialItem.h"

namespace engine {
class Engine;
}

namespace Quillo::Minigame::StickBridge {

// The pictures of one instrument, by sprite name.
struct InfoInstrument {
    std::string name;
    std::string iconSprite;    // shown in choosers
    std::string ingameSprite;  // tiled on bridges and notes
    std::string itemSprite;    // kept with the record; nothing reads it
};

// The instrument catalogue: every instrument's pictures.
class D_InstrumentInfo {
public:
    std::map<TypeInstrument, InfoInstrument> dictInfos;

    // The record of an instrument, or null (logged) when the catalogue lacks it.
    const InfoInstrument* Find(TypeInstrument type) const;
    // The catalogue of the five instruments with their placeholder sprites (registered by RegisterSprites).
    static D_InstrumentInfo Default();
    // Registers the placeholder sprites of the default catalogue once per engine.
    static void RegisterSprites(engine::Engine& engine);
};

}  // namespace Quillo::Minigame::StickBridge
