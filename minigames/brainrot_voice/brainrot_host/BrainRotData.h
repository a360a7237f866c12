#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

// The brainrot character table: a name (the key of every lookup), a picture and a song.
struct BrainRotData {
    struct BrainRotCharacter {
        std::string name;
        std::string characterImage;
        std::string songChar;
    };
    std::vector<BrainRotCharacter> characters;

    // The first record of that name, or null.
    const BrainRotCharacter* Find(const std::string& name) const;
};

// The tiered character table: tier 1 to 4 and a second picture of the same character.
struct BrainRotCharacterData {
    enum class BrainRotLevel : int { Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4 };
    struct BrainRotCharacter {
        std::string name;
        BrainRotLevel level = BrainRotLevel::Level1;
        std::string characterImage;
        std::string songChar;
        std::string BG;
    };
    std::vector<BrainRotCharacter> characters;

    const BrainRotCharacter* Find(const std::string& name) const;
};

namespace Minigame::ValdekJO {

// The quiz and shooting levels: the names asked (or aimed at) in play order, and the seconds for the level.
struct BrainrotMemeQuizLevel {
    std::vector<std::string> levelKeyName;
    int timePlay = 30;
};
struct BrainrotMemeLevelData {
    std::vector<BrainrotMemeQuizLevel> brainrotMemeQuizzes;
};

// One question of the merge-emoji quiz: the answer picture and the two halves shown as the question.
struct BrainrotEmojiEntry {
    std::string originalSprite;
    std::string mergeSpriteA;
    std::string mergeSpriteB;
};

}  // namespace Minigame::ValdekJO

namespace TobiRK::Minigame::BrainRot {

// The authored tables: fourteen characters in four tiers, and three quiz levels.
const BrainRotData& CharacterTable();
const BrainRotCharacterData& TieredCharacterTable();
const ::Minigame::ValdekJO::BrainrotMemeLevelData& QuizLevels();
// The merge-emoji quiz's questions.
const std::vector<::Minigame::ValdekJO::BrainrotEmojiEntry>& EmojiEntries();
// Registers the placeholder pictures the tables name.
void RegisterBrainrotArt(engine::Engine& engine);

}  // namespace TobiRK::Minigame::BrainRot
