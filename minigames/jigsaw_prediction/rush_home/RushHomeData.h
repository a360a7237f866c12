#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Minigames::TobiRK::RushHome {

enum class StartPointColor { Red = 0, Blue = 1, Green = 2, Yellow = 3 };

// One colour of a theme: the character's sprite, the house before and after its first arrival, and the
// colour of the drawn path.
struct CharacterEntry {
    StartPointColor color = StartPointColor::Red;
    std::string characterTemplate;  // sprite name of the character
    std::string objEnd;             // sprite name of the house
    std::string objEndSecond;       // sprite name of the house after its first arrival
    engine::Color colorLine = engine::Color::white();
};

// One theme (skin group): its characters and the arrival effect at a house.
struct CharacterGroup {
    std::string fxEnd;
    float heightAdd = 1.0f;
    std::vector<CharacterEntry> characters;
};

// A box of the level (an obstacle or a trap), centre and size in world units.
struct LevelBox {
    engine::Vector2 centre;
    engine::Vector2 size;
};

// One start point of a level: its colour, its characters' places, its house and the guide of the
// tutorial line.
struct StartPointLayout {
    StartPointColor color = StartPointColor::Red;
    std::vector<engine::Vector2> pieces;
    std::vector<bool> rotate180;  // per piece; missing entries face left
    engine::Vector2 house;
    std::vector<engine::Vector2> tutLine;  // guide points from the first character to the house
};

struct MonsterLayout {
    std::vector<engine::Vector2> waypoints;
};

// The layout of one level: start points with their houses (index-aligned), and the hazards.
struct RushHomeLevel {
    std::vector<StartPointLayout> startPoints;
    std::vector<LevelBox> obstacles;  // "VatChan"
    std::vector<LevelBox> traps;      // "Trap"
    std::vector<MonsterLayout> monsters;
    std::vector<engine::Vector2> switches;
};

// The minigame's data: the levels in play order and the themes; the active theme map is built at run time.
class RushHomeData {
public:
    std::vector<RushHomeLevel> levelManagers;
    std::vector<CharacterGroup> characterGroups;
    // The chooser's pick: the group the house, line and effect getters read.
    int numChooseFinal = 0;

    void UseGroup(int groupIndex);
    bool HasActiveGroup() const { return initialized_; }
    // Sprite name of the character of that colour in the active map; empty when missing.
    std::string GetCharacterTemplate(StartPointColor color) const;
    std::string GetEndPointFx() const;
    float GetEndPointHeightAdd(float numScreen) const;
    std::string GetEndPointObject(StartPointColor color) const;
    std::string GetEndPointObjectSecond(StartPointColor color) const;
    engine::Color GetLineColor(StartPointColor color) const;

private:
    const CharacterGroup* ChosenGroup() const;
    const CharacterEntry* ChosenEntry(StartPointColor color) const;
    std::map<StartPointColor, std::string> activeCharacterDict_;
    bool initialized_ = false;
};

// The authored levels and themes.
const std::vector<RushHomeLevel>& RushHomeLevels();
const std::vector<CharacterGroup>& RushHomeThemes();

}  // namespace Minigames::TobiRK::RushHome
