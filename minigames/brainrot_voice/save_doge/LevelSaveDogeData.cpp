/*
 * Links each map theme to the name of its bee sprite and gives the themes printable names, which
 * the lookup uses in its warning.
 */
#include "minigames/brainrot_voice/save_doge/LevelSaveDogeData.h"

#include "engine/core/Log.h"

namespace TobiRK::SaveDoge {

const char* ToString(TypeMap typeMap) {
    switch (typeMap) {
        case TypeMap::Normal:
            return "Normal";
        case TypeMap::Lava:
            return "Lava";
        case TypeMap::Poison:
            return "Poison";
        case TypeMap::Candy:
            return "Candy";
        case TypeMap::Yellow:
            return "Yellow";
        case TypeMap::Snow:
            return "Snow";
    }
    // Reached only by a value outside the enum, such as a number cast to TypeMap.
    return "Unknown";
}

// The result points into the entry itself, so it is valid only while skeletonsBeeEntries stays
// unchanged.
const std::string* LevelSaveDogeData::GetSkeletonsBee(TypeMap typeMap) const {
    for (const SkeletonsBeeEntry& entry : skeletonsBeeEntries)
        if (entry.typeMap == typeMap) return &entry.skeletonsBee;
    engine::Log::Warning(std::string("No SkeletonsBee found for TypeMap: ").append(ToString(typeMap)));
    return nullptr;
}

const LevelSaveDogeData& LevelSaveDogeData::Default() {
    // Built on the first call and shared by all later ones. Yellow has no sprite of its own and
    // uses Normal's.
    static const LevelSaveDogeData data = [] {
        LevelSaveDogeData d;
        d.skeletonsBeeEntries = {
            {TypeMap::Normal, "SaveDoge_BeeCircle"},       {TypeMap::Lava, "SaveDoge_BeeLavaCircle"},
            {TypeMap::Poison, "SaveDoge_BeePoisonCircle"}, {TypeMap::Candy, "SaveDoge_BeeCandyCircle"},
            {TypeMap::Yellow, "SaveDoge_BeeCircle"},       {TypeMap::Snow, "SaveDoge_BeeSnowCircle"},
        };
        return d;
    }();
    return data;
}

}  // namespace TobiRK::SaveDoge
