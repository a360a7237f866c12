#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Minigame::KirPA {

// The instruments a character can play; the stored lock lists hold these values as integers.
enum class InstrumentType {
    KICK = 0,
    SNARE = 1,
    RIDE = 2,
    TAMBO = 3,
    SHAKE = 4,
    COWBELL = 5,
    SCIFI = 6,
    ELECBASS = 7,
    RETROKICK = 8,
    CLOCK = 9,
    TRUMPET = 10,
    BOINK = 11,
    MELODY = 12,
    BOT = 13,
    GLASS = 14,
    LASER = 15,
    PULSE = 16,
    FUTUREKICK = 17,
    CRASH = 18,
    RIMSHOT = 19,
};

const char* ToString(InstrumentType type);

// One instrument: its loop clip (name and length) and the palette look.
struct MBInstrumentData {
    InstrumentType type = InstrumentType::KICK;
    std::string audio;  // clip name
    float loopSeconds = 2.0f;
    std::string onSprite;
    std::string offSprite;
    engine::Color color;
};

// The alternatives for one deck slot of a play screen; one of them is drawn at set-up.
struct InstrumentOption {
    std::vector<MBInstrumentData> option;
};

// One theme: its name (key part and label), the instruments locked on a fresh install, and what its play
// screen holds.
struct MusicBoxTheme {
    std::string themeName;
    std::vector<InstrumentType> lockedInstruments;
    std::vector<InstrumentOption> instrumentOptions;
    bool randomizeInstrument = false;
    int characters = 5;
    int partCount = 8;
    engine::Color background;
    engine::Color character;
};

// One tile of the theme menu.
struct ThemeData {
    std::string selectionSprite;
    bool disable = false;
    MusicBoxTheme data;
};

// The theme menu's list.
struct MusicBoxThemeList {
    std::vector<ThemeData> themes;
};

// The three themes of the toy (their names and default locks match the blind-bag gift's catalogue).
const MusicBoxThemeList& DefaultThemeList();

}  // namespace Minigame::KirPA
