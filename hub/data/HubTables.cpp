/*
 * Holds the hub's tuning tables: experience and level rewards, stars per minigame, avatars,
 * frames, mode unlocks, the lucky wheel and end-of-game rewards. Each function builds its table on
 * the first call and returns the same const object afterwards, so a change here needs no other
 * step to take effect. The tables refer to each other by plain ids, and nothing checks those
 * links. Level rewards point at avatar ids, and the unlock texts of avatars and frames repeat
 * where a gift comes from.
 */
#include "hub/data/HubTables.h"

#include <string>

namespace HubTables {

using Quillo::Minigame::UserLevel::DataLevelReward;
using Quillo::Minigame::UserLevel::TypeExpReward;
using Quillo::Minigame::UserLevel::TypeLevelReward;

// Level rewards come in three shapes, avatars, a minigame or a feature, and the small lambdas fill
// the fields a shape does not use with 0, NONE or empty text.
const Quillo::Minigame::UserLevel::D_PlayerLevel& PlayerLevel() {
    static const auto table = [] {
        Quillo::Minigame::UserLevel::D_PlayerLevel d;
        d.maxLevel = 9;
        d.expEarnedEachMinigames = {
            {TypeExpReward::SMALL, 50}, {TypeExpReward::MEDIUM, 75}, {TypeExpReward::LARGE, 100}};
        // One level can give several avatars, so this makes one reward per id. The ids used, 1 to
        // 5, are the avatar rows marked as gifts for reaching a higher level.
        auto avatars = [](std::initializer_list<int> ids) {
            std::vector<DataLevelReward> list;
            for (int id : ids) list.push_back({TypeLevelReward::AVATAR, id, LEVEL_NAME::NONE, "", ""});
            return list;
        };
        // Rewards must agree with the locks in HubLevelData, which name shown levels: Knife Hit
        // sits at key 2 and its lock says 3, Ludo at key 4 and its lock says 5.
        auto game = [](LEVEL_NAME level) {
            return std::vector<DataLevelReward>{{TypeLevelReward::MINIGAME, 0, level, "", ""}};
        };
        auto feature = [](const char* name, const char* icon) {
            return std::vector<DataLevelReward>{{TypeLevelReward::FEATURES, 0, LEVEL_NAME::NONE, name, icon}};
        };
        // Keys are the 0-based levels reached: key 1 is shown as level 2.
        d.dictRewardLevelBased = {
            {1, avatars({1, 2})},
            {2, game(LEVEL_NAME::LVL_KNIFE_HIT)},
            {3, feature("Blind bags", "icon_feature_blind_bag")},
            {4, game(LEVEL_NAME::LVL_LUDO)},
            {6, avatars({3, 4, 5})},
            {8, feature("Decoration chapters", "icon_feature_decor")},
        };
        // Taken from the map's own keys, so the two cannot differ: 1, 2, 3, 4, 6 and 8. Levels 5
        // and 7 have no row.
        for (const auto& entry : d.dictRewardLevelBased) d.arrLevelBased.push_back(entry.first);
        // Only five minigames are sized here, so a reader of this map has to cope with a level
        // that has no entry.
        d.dictExpEachMinigame = {
            {LEVEL_NAME::LVL_TIC_TAC_TOE, TypeExpReward::MEDIUM},
            {LEVEL_NAME::LVL_LUDO, TypeExpReward::LARGE},
            {LEVEL_NAME::LVL_KNIFE_HIT, TypeExpReward::SMALL},
            {LEVEL_NAME::LVL_SOCCER_WC, TypeExpReward::LARGE},
            {LEVEL_NAME::LVL_ONET_PUZZLE, TypeExpReward::MEDIUM},
        };
        return d;
    }();
    return table;
}

const Quillo::Minigame::LobbyDecoration::D_Currency& Currency() {
    static const auto table = [] {
        Quillo::Minigame::LobbyDecoration::D_Currency d;
        // Every level first gets a fixed 5, the same number as CurrencyManager::kDefaultStars. The
        // special cases must come after this loop, which would otherwise overwrite them.
        for (int i = 0; i < kLevelNameCount; ++i) d.dictInfo[static_cast<LEVEL_NAME>(i)] = {false, 5};
        // Longer games pay more; the puzzle games grow with the player level.
        d.dictInfo[LEVEL_NAME::LVL_LUDO] = {false, 10};
        d.dictInfo[LEVEL_NAME::LVL_SOCCER_WC] = {false, 10};
        // With the flag set, the number is no longer a fixed amount but one that depends on the
        // player level.
        d.dictInfo[LEVEL_NAME::LVL_ONET_PUZZLE] = {true, 4};
        d.dictInfo[LEVEL_NAME::LVL_DRAW_PUZZLE] = {true, 4};
        d.dictInfo[LEVEL_NAME::LVL_TESSARINE] = {true, 4};
        return d;
    }();
    return table;
}

// Sixteen avatars, where the row order gives the id. New rows belong at the end, because level
// rewards (1 to 5) and decoration chapters (12 to 14) refer to avatars by number.
const D_Avatars& Avatars() {
    static const auto table = [] {
        D_Avatars d;
        // Local shorthand for the columns that differ between avatars; the id and sprite names are
        // worked out in the loop.
        struct Row {
            TypeAvatarUnlock kind;
            int price;
            const char* condition;
        };
        using K = TypeAvatarUnlock;
        const char* level = "Reach a higher level!";
        const Row rows[] = {
            {K::FREE, 1, ""},
            {K::GIFT, 1, level},
            {K::GIFT, 1, level},
            {K::GIFT, 1, level},
            {K::GIFT, 1, level},
            {K::GIFT, 1, level},
            {K::STAR, 30, ""},
            {K::STAR, 45, ""},
            {K::VIDEO, 1, ""},
            {K::STAR, 55, ""},
            {K::VIDEO, 1, ""},
            {K::STAR, 65, ""},
            {K::GIFT, 1, "Finish decoration chapter 1!"},
            {K::GIFT, 1, "Finish decoration chapter 2!"},
            {K::GIFT, 1, "Finish decoration chapter 3!"},
            {K::FREE, 1, ""},
        };
        int id = 0;
        for (const Row& r : rows) {
            d.arrAvatars.push_back("avatar_" + std::to_string(id));
            DataAvatar row;
            row.Id = id;
            // Four backgrounds repeat in turn: avatars 1, 5, 9 and 13 all use "avatar_bg_1".
            row.backgroundSprite = "avatar_bg_" + std::to_string(id % 4);
            row.typeUnlock = r.kind;
            // Real prices appear only on the STAR rows, from 30 to 65; the other kinds all carry 1
            // here, so look at typeUnlock before reading it as a cost.
            row.numberOfStar = r.price;
            row.unlockConditionText = r.condition;
            d.arrDataAvatars.push_back(row);
            ++id;
        }
        return d;
    }();
    return table;
}

// Fourteen frames, numbered by row order like the avatars. Ids 6 to 10 are the blind bag gifts and
// 11 to 13 the rewards of the three decoration chapters.
const D_Frames& Frames() {
    static const auto table = [] {
        D_Frames d;
        using K = TypeFrameUnlock;
        struct Row {
            K kind;
            int price;
            const char* condition;
        };
        const char* bag = "Find it in a blind bag!";
        const Row rows[] = {
            {K::FREE, 1, ""},
            {K::STAR, 15, ""},
            {K::VIDEO, 1, ""},
            {K::STAR, 45, ""},
            {K::VIDEO, 1, ""},
            {K::STAR, 75, ""},
            {K::GIFT, 1, bag},
            {K::GIFT, 1, bag},
            {K::GIFT, 1, bag},
            {K::GIFT, 1, bag},
            {K::GIFT, 1, bag},
            {K::GIFT, 1, "Finish decoration chapter 1!"},
            {K::GIFT, 1, "Finish decoration chapter 2!"},
            {K::GIFT, 1, "Finish decoration chapter 3!"},
        };
        int id = 0;
        for (const Row& r : rows) {
            // The same number goes into four sprite names and the row's id, which keeps all five
            // lists aligned: frame 3 is found at index 3 in each.
            std::string n = std::to_string(id);
            d.arrFrames.push_back("frame_" + n);
            d.arrIconFrames.push_back("frame_icon_" + n);
            d.arrFramesLock.push_back("frame_lock_" + n);
            d.arrFramesMask.push_back("frame_mask_" + n);
            DataFrame row;
            row.Id = id;
            row.typeUnlock = r.kind;
            row.numberOfStar = r.price;
            row.unlockConditionText = r.condition;
            d.arrDataFrames.push_back(row);
            ++id;
        }
        return d;
    }();
    return table;
}

const Pelican::DataUnlockModeMinigame& UnlockModes() {
    static const Pelican::DataUnlockModeMinigame table{{{"icon_mode_challenge_candy", 5, 3}}};
    return table;
}

const Pelican::DataLuckyWheel& LuckyWheel() {
    using Pelican::TypeGift;
    // The wheel has eight slots, and 8 times 45 degrees closes the circle. Adding or removing a
    // slot breaks that spacing, and reordering them changes what lies at each angle: slot 3 is at
    // 135 degrees.
    static const Pelican::DataLuckyWheel table = [] {
        Pelican::DataLuckyWheel d;
        d.NumberSpinDaily = 3;
        // Slot i sits 45 degrees further clockwise than slot i - 1, slot 0 under the pointer.
        d.ListDataRewrds = {{TypeGift::GOLD, 0, 100, 0}, {TypeGift::HAT, 1, 0, 150},
                            {TypeGift::GOLD, 0, 200, 0}, {TypeGift::GOLD, 0, 50, 0},
                            {TypeGift::HAT, 2, 0, 150},  {TypeGift::GOLD, 0, 300, 0},
                            {TypeGift::GOLD, 0, 150, 0}, {TypeGift::HAT, 3, 0, 200}};
        // These three rewards are a list of their own and take no slot on the wheel.
        d.ListDataReceiveFrees = {{Pelican::TypeEquipment::Hat, 4, 3, 250},
                                  {Pelican::TypeEquipment::Hat, 5, 6, 250},
                                  {Pelican::TypeEquipment::Mask, 1, 10, 300}};
        return d;
    }();
    return table;
}

const Pelican::DataRewardEndGame& RewardsEndGame() {
    using Pelican::TypeEquipment;
    // Four skin rewards, two hats and two masks. Ids are counted within each type, so hat 2 and
    // mask 2 are different items.
    static const Pelican::DataRewardEndGame table{{{TypeEquipment::Hat, 1, 3, 200},
                                                   {TypeEquipment::Mask, 2, 4, 250},
                                                   {TypeEquipment::Hat, 2, 5, 300},
                                                   {TypeEquipment::Mask, 3, 5, 300}}};
    return table;
}

}  // namespace HubTables
