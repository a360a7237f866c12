/*
 * Builds the character, quiz and emoji tables from one list of names and tiers, and registers a
 * placeholder sprite for each picture name they use. Each accessor fills a function-local static
 * on its first call and returns that same object afterwards. Picture and song names are a prefix
 * plus the character name, while the quiz levels spell the names out again, so a rename in kRows
 * must be repeated there.
 */
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteLibrary.h"

// Scans in table order for an exact, case-sensitive match. The pointer leads into the vector, so
// it stops being valid if characters are added or removed.
const BrainRotData::BrainRotCharacter* BrainRotData::Find(const std::string& name) const {
    for (const auto& c : characters)
        if (c.name == name) return &c;
    return nullptr;
}

const BrainRotCharacterData::BrainRotCharacter* BrainRotCharacterData::Find(const std::string& name) const {
    for (const auto& c : characters)
        if (c.name == name) return &c;
    return nullptr;
}

namespace TobiRK::Minigame::BrainRot {

namespace {

struct Row {
    const char* name;
    int tier;
};
// Row order matters: EmojiEntries takes the first eight rows, and the ranking gameplay picks its
// characters by index.
const Row kRows[] = {{"Zapzapino", 1},   {"Bonkolino", 1},   {"Wobblito", 1},   {"Snorkelo", 1},
                     {"Crunchetta", 2},  {"Flopsaurus", 2},  {"Grumbolo", 2},   {"Tootaroo", 3},
                     {"Quackaccino", 3}, {"Blimbasso", 3},   {"Noodlezord", 3}, {"Thundermelon", 4},
                     {"Kablamingo", 4},  {"Sirenstrudel", 4}};

// The tier sets the base colour and the row index shifts one channel in four steps. Bonkolino,
// tier 1 at index 1, has f = 0.25 and so a red of 0.575.
engine::Color TierColor(int tier, int i) {
    float f = static_cast<float>(i % 4) / 4.0f;
    switch (tier) {
        case 1:
            return {0.5f + 0.3f * f, 0.85f, 0.5f, 1};
        case 2:
            return {0.45f, 0.6f + 0.3f * f, 0.95f, 1};
        case 3:
            return {0.9f, 0.45f + 0.3f * f, 0.85f, 1};
        default:
            return {0.95f, 0.75f + 0.2f * f, 0.3f, 1};
    }
}

}  // namespace

const BrainRotData& CharacterTable() {
    static const BrainRotData table = [] {
        BrainRotData t;
        for (const Row& r : kRows)
            t.characters.push_back({r.name, std::string("Brainrot_").append(r.name),
                                    std::string("brainrot_song_").append(r.name)});
        return t;
    }();
    return table;
}

const BrainRotCharacterData& TieredCharacterTable() {
    static const BrainRotCharacterData table = [] {
        BrainRotCharacterData t;
        for (const Row& r : kRows)
            t.characters.push_back({r.name, static_cast<BrainRotCharacterData::BrainRotLevel>(r.tier),
                                    std::string("Brainrot_").append(r.name),
                                    std::string("brainrot_song_").append(r.name),
                                    std::string("BrainrotTwin_").append(r.name)});
        return t;
    }();
    return table;
}

const ::Minigame::ValdekJO::BrainrotMemeLevelData& QuizLevels() {
    static const ::Minigame::ValdekJO::BrainrotMemeLevelData data = {{
        {{"Zapzapino", "Bonkolino", "Tootaroo"}, 30},
        {{"Wobblito", "Crunchetta", "Quackaccino", "Thundermelon"}, 30},
        {{"Snorkelo", "Flopsaurus", "Blimbasso", "Kablamingo", "Noodlezord"}, 35},
    }};
    return data;
}

const std::vector<::Minigame::ValdekJO::BrainrotEmojiEntry>& EmojiEntries() {
    static const std::vector<::Minigame::ValdekJO::BrainrotEmojiEntry> entries = [] {
        std::vector<::Minigame::ValdekJO::BrainrotEmojiEntry> out;
        // Rows 0 to 7, Zapzapino to Tootaroo; kRows must keep at least eight rows.
        for (int i = 0; i < 8; ++i) {
            const char* name = kRows[i].name;
            out.push_back({std::string("Brainrot_").append(name), std::string("EmojiHalfA_").append(name),
                           std::string("EmojiHalfB_").append(name)});
        }
        return out;
    }();
    return entries;
}

void RegisterBrainrotArt(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    int i = 0;
    for (const Row& r : kRows) {
        engine::Color c = TierColor(r.tier, i++);
        for (const char* prefix : {"Brainrot_", "BrainrotTwin_"}) {
            std::string name = std::string(prefix).append(r.name);
            // A name already in the library keeps its sprite, so repeated calls change nothing.
            if (library.Contains(name)) continue;
            engine::Sprite sprite(name, {220, 220});
            // Index 8 is the underscore in Brainrot_ but the T in BrainrotTwin_, so only the
            // second picture is tinted.
            sprite.color = prefix[8] == 'T' ? engine::Color(c.r * 0.8f, c.g, c.b * 0.7f, 1) : c;
            library.Register(sprite);
        }
        for (const char* prefix : {"EmojiHalfA_", "EmojiHalfB_"}) {
            std::string name = std::string(prefix).append(r.name);
            if (library.Contains(name)) continue;
            engine::Sprite sprite(name, {110, 220});
            // Index 9 is the A or B of the prefix; changing the prefixes breaks this test.
            sprite.color = prefix[9] == 'A' ? c : engine::Color(c.r * 0.7f, c.g * 0.7f, c.b, 1);
            library.Register(sprite);
        }
    }
}

}  // namespace TobiRK::Minigame::BrainRot
