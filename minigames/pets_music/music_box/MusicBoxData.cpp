/*
 * Builds the built-in theme catalogue: each theme function fills a MusicBoxTheme, and
 * DefaultThemeList collects the three on first use. Clip and sprite names are put together from
 * the theme name and the instrument's text name, so kNames, the enum order and the asset names
 * have to agree.
 */
#include "minigames/pets_music/music_box/MusicBoxData.h"

namespace Minigame::KirPA {

namespace {

using I = InstrumentType;

// Indexed by the InstrumentType value, so an instrument added to the enum needs its name at the
// same position here. These strings go into clip and sprite names as well as button labels.
const char* const kNames[] = {"KICK",     "SNARE",     "RIDE",  "TAMBO",      "SHAKE", "COWBELL", "SCIFI",
                              "ELECBASS", "RETROKICK", "CLOCK", "TRUMPET",    "BOINK", "MELODY",  "BOT",
                              "GLASS",    "LASER",     "PULSE", "FUTUREKICK", "CRASH", "RIMSHOT"};

// Twenty instruments share seven colours: KICK is 0 and ELECBASS is 7, and 7 % 7 = 0 gives both
// the first one. The index must not be negative.
engine::Color Hue(int i) {
    const engine::Color colors[] = {{0.95f, 0.4f, 0.4f, 1},  {0.35f, 0.7f, 0.95f, 1}, {0.98f, 0.8f, 0.3f, 1},
                                    {0.45f, 0.85f, 0.5f, 1}, {0.75f, 0.5f, 0.95f, 1}, {1.0f, 0.6f, 0.3f, 1},
                                    {0.4f, 0.9f, 0.85f, 1}};
    return colors[i % 7];
}

// For Forest and KICK this gives the clip MB_Forest_KICK but the sprites MB_On_KICK and
// MB_Off_KICK: clips are named per theme, while the sprites are shared between themes.
MBInstrumentData Instrument(const std::string& theme, InstrumentType type, float seconds) {
    MBInstrumentData d;
    d.type = type;
    d.audio = std::string("MB_").append(theme).append("_").append(ToString(type));
    d.loopSeconds = seconds;
    d.onSprite = std::string("MB_On_").append(ToString(type));
    d.offSprite = std::string("MB_Off_").append(ToString(type));
    d.color = Hue(static_cast<int>(type));
    return d;
}

InstrumentOption One(const std::string& theme, InstrumentType type, float seconds) {
    return InstrumentOption{{Instrument(theme, type, seconds)}};
}

MusicBoxTheme Forest() {
    MusicBoxTheme t;
    t.themeName = "Forest";
    t.lockedInstruments = {I::TAMBO, I::COWBELL, I::ELECBASS};
    // Spelling out std::pair on the first entry fixes the element type; the bare braces after it
    // could not be deduced on their own.
    for (auto [type, seconds] : {std::pair{I::KICK, 2.0f},
                                 {I::SNARE, 2.0f},
                                 {I::TAMBO, 4.0f},
                                 {I::COWBELL, 2.0f},
                                 {I::ELECBASS, 4.0f},
                                 {I::MELODY, 4.0f}})
        t.instrumentOptions.push_back(One(t.themeName, type, seconds));
    t.background = {0.16f, 0.3f, 0.2f, 1};
    t.character = {0.55f, 0.75f, 0.45f, 1};
    return t;
}

MusicBoxTheme Ocean() {
    MusicBoxTheme t;
    t.themeName = "Ocean";
    t.lockedInstruments = {I::RIDE, I::SHAKE, I::SCIFI, I::RETROKICK};
    for (auto [type, seconds] : {std::pair{I::KICK, 2.0f},
                                 {I::RIDE, 2.0f},
                                 {I::SHAKE, 2.0f},
                                 {I::SCIFI, 4.0f},
                                 {I::RETROKICK, 2.0f},
                                 {I::GLASS, 4.0f},
                                 {I::PULSE, 4.0f}})
        t.instrumentOptions.push_back(One(t.themeName, type, seconds));
    // A mystery deck: the buttons hide their instruments and five of them are locked for the visit.
    t.randomizeInstrument = true;
    t.characters = 5;
    t.partCount = 4;
    t.background = {0.1f, 0.22f, 0.38f, 1};
    t.character = {0.45f, 0.65f, 0.9f, 1};
    return t;
}

MusicBoxTheme Space() {
    MusicBoxTheme t;
    t.themeName = "Space";
    t.lockedInstruments = {I::SNARE, I::CLOCK};
    // Five slots, two of them with a pair of alternatives: the first is filled by FUTUREKICK or
    // KICK, not both.
    t.instrumentOptions = {
        InstrumentOption{{Instrument("Space", I::FUTUREKICK, 2.0f), Instrument("Space", I::KICK, 2.0f)}},
        One("Space", I::SNARE, 2.0f), One("Space", I::CLOCK, 4.0f),
        InstrumentOption{{Instrument("Space", I::LASER, 4.0f), Instrument("Space", I::BOT, 4.0f)}},
        One("Space", I::TRUMPET, 4.0f)};
    t.partCount = 16;
    t.background = {0.1f, 0.08f, 0.2f, 1};
    t.character = {0.7f, 0.55f, 0.9f, 1};
    return t;
}

}  // namespace

// A value outside the table yields UNKNOWN, even a negative one, because the cast to size_t makes
// it huge.
const char* ToString(InstrumentType type) {
    auto i = static_cast<size_t>(type);
    return i < std::size(kNames) ? kNames[i] : "UNKNOWN";
}

const MusicBoxThemeList& DefaultThemeList() {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const MusicBoxThemeList list = [] {
        MusicBoxThemeList l;
        l.themes.push_back({"MB_Theme_Forest", false, Forest()});
        l.themes.push_back({"MB_Theme_Ocean", false, Ocean()});
        l.themes.push_back({"MB_Theme_Space", false, Space()});
        return l;
    }();
    return list;
}

}  // namespace Minigame::KirPA
