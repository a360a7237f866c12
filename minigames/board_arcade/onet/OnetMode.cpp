/*
 * Builds the two fixed mode records, one for the level game and one for the classic game. Each is
 * a function-local static made on first use, so the pointer a game keeps in its mode field stays
 * valid while the program runs. Shared code reads its keys, ids and pool types from that record.
 */
#include "minigames/board_arcade/onet/OnetMode.h"

namespace Onet {

using MiniGame::ValdekJO::PoolType;

const OnetMode& OnetMode::Level() {
    // The values fill the struct's fields by position. A field added or moved in OnetMode must be
    // followed here and in Classic; neighbouring strings share one type, so a swapped pair would
    // still compile.
    static const OnetMode mode{false,
                               "SavedHints",
                               "SavedShuffles",
                               "SavedExtraTime",
                               "video_hint_onetpuzzle",
                               "video_reshuffle_onetpuzzle",
                               "video_addtime_onetpuzzle",
                               "hint_onetpuzzle",
                               "reshuffle_onetpuzzle",
                               "addtime_onetpuzzle",
                               "level_onet_puzzle_",
                               PoolType::PopTile,
                               PoolType::ConnectPathMatch,
                               PoolType::ConnectStarMatch};
    return mode;
}

const OnetMode& OnetMode::Classic() {
    // The saved-count keys differ from the level game's, which keeps the two sets of boosters
    // apart. Renaming a key would leave counts already saved under it unread.
    static const OnetMode mode{true,
                               "SavedHints_classic",
                               "SavedShuffles_classic",
                               "SavedExtraTime_classic",
                               "video_hint_onetclassic",
                               "video_resuffle_onetclassic",
                               "video_addtime_onetclassic",
                               "hint_onetclassic",
                               "reshuffle_onetclassic",
                               "addtime_onetclassic",
                               "level_onet_classic_",
                               PoolType::PopTileClassic,
                               PoolType::ConnectPathMatchClassic,
                               PoolType::ConnectStarClassic};
    return mode;
}

}  // namespace Onet
