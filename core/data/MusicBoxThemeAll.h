#pragma once

#include <string>
#include <vector>

namespace engine {
class Image;
class Random;
}  // namespace engine

// One music-box theme as the catalogue holds it: the instruments locked on a fresh install and their icons
// (parallel lists).
struct MusicBoxGeneral {
    std::string themeName;
    std::vector<int> lockedInstruments;
    std::vector<std::string> iconSkins;
};

// A theme's stored lock list, saved as JSON text under "MBInstrument_" + theme name.
struct InstrumentSaveData {
    std::string themeName;
    std::vector<int> lockedInstruments;
};

// The music-box theme catalogue read by the blind-bag gift.
class MusicBoxThemeAll {
public:
    static constexpr const char* kKeyPrefix = "MBInstrument_";

    std::vector<MusicBoxGeneral> MusicBoxGeneralAll;

    // Unlocks one random still-locked instrument of a random theme that has one, shows its icon in `icon`
    // and answers true; with nothing left locked it shows a random theme icon and answers false.
    bool GetRandomLockNew(engine::Image* icon) const;
    bool GetRandomLockNew(engine::Image* icon, engine::Random& random) const;
    // The stored lock list of a theme, or its default when none is stored (or the stored text is unreadable).
    static InstrumentSaveData Load(const MusicBoxGeneral& theme);
    static void Save(const InstrumentSaveData& data);
};
