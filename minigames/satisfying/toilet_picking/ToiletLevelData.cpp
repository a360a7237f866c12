/*
 * Turns levels written as rows of characters into a matrix indexed [column][row] and a map of cell
 * setups, and picks the level to play. FromRows sizes the matrix, fills it, derives the map from
 * it and only then writes the jump targets, because AutoConfigDictSetup clears the map and would
 * wipe targets set earlier.
 */
#include "minigames/satisfying/toilet_picking/ToiletLevelData.h"

#include "engine/core/Log.h"

namespace Quillo::Minigame::ToiletPicking {

TypeToiletSlot D_ToiletLevel::GetTypeToiletSlot(int column, int row) const {
    if (column < 0 || column >= static_cast<int>(matrixLvlArrange.size())) return TypeToiletSlot::EMPTY;
    const auto& col = matrixLvlArrange[static_cast<size_t>(column)];
    if (row < 0 || row >= static_cast<int>(col.size())) return TypeToiletSlot::EMPTY;
    return col[static_cast<size_t>(row)];
}

InfoSetupSlot D_ToiletLevel::GetInfoSetupSlot(int key) const {
    auto at = dictSetup.find(key);
    return at == dictSetup.end() ? InfoSetupSlot{} : at->second;
}

void D_ToiletLevel::AutoSpawnMatrix() {
    // Negative sizes become 0 before the cast, since a negative int would turn into a huge size_t.
    // New cells are value-initialised, which is EMPTY.
    matrixLvlArrange.assign(static_cast<size_t>(std::max(lvlColumn, 0)),
                            std::vector<TypeToiletSlot>(static_cast<size_t>(std::max(lvlRow, 0))));
}

void D_ToiletLevel::AutoConfigDictSetup() {
    dictSetup.clear();
    for (int r = 0; r < lvlRow; ++r)
        for (int c = 0; c < lvlColumn; ++c) {
            InfoSetupSlot info;
            info.typeToiletSlot = GetTypeToiletSlot(c, r);
            info.columnIndex = c;
            info.rowIndex = r;
            // In a level 6 columns wide, column 3 of row 1 gets key 1 * 6 + 3 = 9.
            dictSetup[r * lvlColumn + c] = info;
        }
}

D_ToiletLevel D_ToiletLevel::FromRows(int guests, const std::vector<std::string>& rows,
                                      const std::vector<std::vector<int>>& moves) {
    D_ToiletLevel level;
    level.numberOfGuest = guests;
    level.lvlRow = static_cast<int>(rows.size());
    // The first row sets the width: a shorter row leaves its missing cells EMPTY, and a longer one
    // is cut off.
    level.lvlColumn = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    level.AutoSpawnMatrix();
    for (int r = 0; r < level.lvlRow; ++r)
        for (int c = 0; c < level.lvlColumn && c < static_cast<int>(rows[static_cast<size_t>(r)].size());
             ++c) {
            char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            TypeToiletSlot type = ch == 'N'   ? TypeToiletSlot::OCCUPIED_BY_NPC
                                  : ch == 'B' ? TypeToiletSlot::BROKEN
                                  : ch == 'M' ? TypeToiletSlot::OCCUPIED_BY_MOVING_NPC
                                              : TypeToiletSlot::EMPTY;
            level.matrixLvlArrange[static_cast<size_t>(c)][static_cast<size_t>(r)] = type;
        }
    level.AutoConfigDictSetup();
    for (const auto& m : moves) {
        if (m.size() != 4) continue;
        // With 6 columns, the move {3, 1, 5, 1} writes target column 5, row 1 into entry 9. Cells
        // without a move keep -1 as target, which no toilet matches.
        InfoSetupSlot& info = level.dictSetup[m[1] * level.lvlColumn + m[0]];
        info.connectToilet.columnIndex = m[2];
        info.connectToilet.rowIndex = m[3];
    }
    return level;
}

const D_ToiletLevel* D_ToiletGeneral::GetLevelData(int level, int randomPick) const {
    if (level >= 0 && level < static_cast<int>(arrLevels.size()))
        return &arrLevels[static_cast<size_t>(level)];
    if (!dataLevelRotate.empty()) {
        int n = static_cast<int>(dataLevelRotate.size());
        // The double modulo keeps the index in range for a negative pick too: with 4 levels, -1
        // gives (-1 + 4) % 4 = 3.
        return &dataLevelRotate[static_cast<size_t>(((randomPick % n) + n) % n)];
    }
    if (arrLevels.empty()) return nullptr;
    engine::Log::Warning("The toilet levels have no rotation list; the last authored level is played.");
    return &arrLevels.back();
}

const D_ToiletGeneral& D_ToiletGeneral::Authored() {
    // Built on the first call and kept until the program ends, so level pointers taken from it
    // stay valid.
    static const D_ToiletGeneral data = [] {
        D_ToiletGeneral d;
        using L = D_ToiletLevel;
        d.arrLevels = {
            L::FromRows(2, {"..."}),
            L::FromRows(2, {"N...."}),
            L::FromRows(3, {".B...", "N...N"}),
            L::FromRows(3, {"..N..", "B....", "N..N."}),
            L::FromRows(2, {"..M.."}, {{2, 0, 4, 0}}),
            L::FromRows(3, {"N.B...", "...M..", "B....N"}, {{3, 1, 5, 1}}),
            L::FromRows(4, {"......", "N.B..N", ".N...."}),
            L::FromRows(4, {"M....N", "..B...", "N....M"}, {{0, 0, 2, 0}, {5, 2, 3, 2}}),
        };
        d.dataLevelRotate = {
            L::FromRows(3, {"N.....", "..B..N", "......"}),
            L::FromRows(4, {"......", "N..M..", "..B..."}, {{3, 1, 5, 1}}),
            L::FromRows(3, {"B....N", "N.....", "...N.."}),
            L::FromRows(4, {"..M...", "B.....", "N....."}, {{2, 0, 5, 0}}),
        };
        return d;
    }();
    return data;
}

}  // namespace Quillo::Minigame::ToiletPicking
