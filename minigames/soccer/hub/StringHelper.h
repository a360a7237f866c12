/*
 * Holds the placement names the soccer game uses for its advertisements, and maps each booster to
 * its own name. The constants are fixed texts, while booster names are chosen at run time by
 * GetBoosterAnalytics.
 */
#pragma once

#include <string>

namespace Pelican::VintorSoccer {

// The values are written out, so reordering the entries does not change the numbers. PvpBoosters
// uses the two PVP entries as keys for its turn counts.
enum class TypeBooster : int { CP_BREAK_MAP = 0, CP_RED_CARD = 1, PVP_GROW_SIZE = 2, PVP_SHRINK_GOAL = 3 };

// The soccer's advertisement placements. The ad facade appends "_" and the minigame's name to the rewarded
// ones.
struct StringHelper {
    static constexpr const char* RV_ADD_BALL = "rv_add_ball";
    static constexpr const char* RV_CHOOSE_TEAM = "rv_choose_team";
    static constexpr const char* RV_PVP_CHOOSE_TEAM = "rv_pvp_choose_team";
    static constexpr const char* RV_PVP_CHANGE_HAIR = "rv_pvp_change_hair";
    static constexpr const char* RV_PVP_ADD_TIME = "rv_pvp_add_time";
    static constexpr const char* RV_DR_BONUS = "pv_dr_bonus";
    static constexpr const char* RV_DR_BONUS_COSMETIC = "rv_dr_bonus_cosmetic";
    static constexpr const char* INTER_PVP_LOSE_RETRY = "inter_pvp_lose_retry";
    static constexpr const char* INTER_ENDGAME_PVP_LOSE = "inter_endgame_pvp_lose";
    static constexpr const char* INTER_ENDGAME_WIN = "inter_endgame_win";
    static constexpr const char* INTER_RESTART_ING = "inter_restart_ing";
    static constexpr const char* INTER_RESTART_OOB = "inter_restart_oob";
    static constexpr const char* INTER_ENDGAME_PVP_WIN = "inter_endgame_pvp_win";
    // The text ends in campaign while the constant ends in CAMP, so a search for one does not find
    // the other.
    static constexpr const char* INTER_PVP_BACK_CAMP = "inter_pvp_back_campaign";
    static constexpr const char* INTER_PVP_PLAY = "inter_pvp_play";
    static constexpr const char* RV_WIN_X5_COIN = "rv_win_x5_coin";
    static constexpr const char* RV_PVP_WIN_X_COIN = "rv_pvp_win_x_coin";

    // The switch has no default, which lets a compiler warn when a new booster is added without a
    // name.
    static std::string GetBoosterAnalytics(TypeBooster type) {
        switch (type) {
            case TypeBooster::CP_BREAK_MAP:
                return "rv_booster_breakmap";
            case TypeBooster::CP_RED_CARD:
                return "rv_booster_redcard";
            case TypeBooster::PVP_GROW_SIZE:
                return "rv_booster_growsize";
            case TypeBooster::PVP_SHRINK_GOAL:
                return "rv_booster_shrinkgoal";
        }
        // Reached only by a value outside the four entries, such as 7 cast to the enum; the caller
        // then gets the bare prefix.
        return "rv_booster_";
    }
};

}  // namespace Pelican::VintorSoccer
