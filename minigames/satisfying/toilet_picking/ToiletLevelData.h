#pragma once

#include <map>
#include <string>
#include <vector>

namespace Quillo::Minigame::ToiletPicking {

enum class TypeGuest : int { Player = 0, Npc = 1, MovingNpc = 2 };
enum class ToiletStatus : int { READY_TO_USE = 0, BROKEN = 1 };
enum class TypeDir : int { Left = 0, Right = 1 };
enum class TypeToiletSlot : int { EMPTY = 0, OCCUPIED_BY_NPC = 1, BROKEN = 2, OCCUPIED_BY_MOVING_NPC = 3 };

class Toilet;

// A toilet by its cell; the toilet itself is filled in when the level is built.
struct InfoToiletSlot {
    int columnIndex = -1;
    int rowIndex = -1;
    Toilet* toilet = nullptr;
};

struct InfoSetupSlot {
    TypeToiletSlot typeToiletSlot = TypeToiletSlot::EMPTY;
    int columnIndex = 0;
    int rowIndex = 0;
    InfoToiletSlot connectToilet;  // where the moving NPC of this cell jumps to
};

// One level: its rows of toilets, what each cell holds and how many guests wait.
struct D_ToiletLevel {
    int numberOfGuest = 3;
    int lvlColumn = 6;
    int lvlRow = 3;
    std::vector<std::vector<TypeToiletSlot>> matrixLvlArrange;  // [column][row]
    std::map<int, InfoSetupSlot> dictSetup;                     // key row * lvlColumn + column

    TypeToiletSlot GetTypeToiletSlot(int column, int row) const;
    // The cell's setup, or an empty one for a key without an entry.
    InfoSetupSlot GetInfoSetupSlot(int key) const;
    void AutoSpawnMatrix();
    void AutoConfigDictSetup();
    // Builds a level from one text per row ('.' free, 'N' NPC, 'B' broken, 'M' moving NPC) and the
    // moving NPCs' targets as {column, row, target column, target row}.
    static D_ToiletLevel FromRows(int guests, const std::vector<std::string>& rows,
                                  const std::vector<std::vector<int>>& moves = {});
};

struct D_ToiletGeneral {
    std::vector<D_ToiletLevel> arrLevels;
    std::vector<D_ToiletLevel> dataLevelRotate;
    float distanceBtwToilet = 1.45f;
    float timeEachLevel = 120.0f;
    float timeToAdd = 60.0f;

    // The authored level at that index, past them a random rotation level (the last authored one when
    // there are none).
    const D_ToiletLevel* GetLevelData(int level, int randomPick) const;
    // The authored set of the game: eight levels and four rotation ones.
    static const D_ToiletGeneral& Authored();
};

}  // namespace Quillo::Minigame::ToiletPicking
