#pragma once

// The reward kinds shared by the decoration chapters and the blind bags.
enum class TypeReward : int {
    AVATAR = 0,
    STAR = 1,
    FRAME = 2,
    ANIMAL_SOUND_MODE = 3,
    CHICKEN_BOOSTER_1 = 4,
    CHICKEN_BOOSTER_2 = 5,
    CHICKEN_SKIN = 6,
    DOREMI_THEME = 7,
    DOREMI_MODE_KARA = 8,
    BREAK_CANDY_THEME = 9,
    MUSIC_BOX_SKIN = 10,
    KLONDLIKE_BG = 11,
    KLONDLIKE_CARD_BACK = 12,
    KLONDLIKE_CARD_FACE = 13,
    KLONDLIKE_HINT = 14,
};
inline constexpr int kTypeRewardCount = 15;
