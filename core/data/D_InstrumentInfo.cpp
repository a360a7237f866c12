/*
 * Builds the instrument catalogue and registers the placeholder sprites it refers to. Both work
 * from the same table of looks and the same name builder, so the names stored in the records match
 * the registered ones. The catalogue holds only names, so RegisterSprites must have run before
 * those names can be found in the engine's sprite library.
 */
#include "core/data/D_InstrumentInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace Quillo::Minigame::StickBridge {
namespace {

// One row feeds both the catalogue record and the tint of its three sprites.
struct Look {
    TypeInstrument type;
    const char* name;
    engine::Color color;
};

const Look kLooks[] = {{TypeInstrument::PIANO, "Piano", {0.95f, 0.95f, 0.98f, 1}},
                       {TypeInstrument::GUITAR, "Guitar", {0.9f, 0.55f, 0.2f, 1}},
                       {TypeInstrument::BASS, "Bass", {0.55f, 0.3f, 0.75f, 1}},
                       {TypeInstrument::FLUTE, "Flute", {0.35f, 0.75f, 0.95f, 1}},
                       {TypeInstrument::HARP, "Harp", {0.95f, 0.8f, 0.25f, 1}}};

// "Icon" and "Piano" give "SBridge_Icon_Piano".
std::string SpriteName(const char* kind, const char* name) {
    return std::string("SBridge_").append(kind).append("_").append(name);
}

}  // namespace

// The pointer refers into dictInfos, so it is valid only while this catalogue lives and the entry
// stays in the map.
const InfoInstrument* D_InstrumentInfo::Find(TypeInstrument type) const {
    auto at = dictInfos.find(type);
    if (at != dictInfos.end()) return &at->second;
    engine::Log::Error(std::string("The instrument catalogue has no entry for ")
                           .append(ToString(type).empty() ? "an unknown instrument" : ToString(type))
                           .append("; it is shown without a picture."));
    return nullptr;
}

D_InstrumentInfo D_InstrumentInfo::Default() {
    D_InstrumentInfo info;
    for (const Look& look : kLooks)
        info.dictInfos[look.type] = {look.name, SpriteName("Icon", look.name), SpriteName("Note", look.name),
                                     SpriteName("Item", look.name)};
    return info;
}

void D_InstrumentInfo::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    for (const Look& look : kLooks) {
        for (const char* kind : {"Icon", "Note", "Item"}) {
            std::string name = SpriteName(kind, look.name);
            // Names already present are skipped, so a repeated call adds nothing and a sprite
            // registered earlier under that name is kept.
            if (library.Contains(name)) continue;
            engine::Sprite sprite(name, {100, 100});
            sprite.color = look.color;
            library.Register(sprite);
        }
    }
}

}  // namespace Quillo::Minigame::StickBridge
