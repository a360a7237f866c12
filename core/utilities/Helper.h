#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/utilities/RunValue.h"
#include "engine/core/DateTime.h"
#include "engine/sdk/ads/StoreService.h"

namespace Pelican::Utilities {

// Number and timer texts, calendar-day checks against stored time stamps, a random gold reward, sale prices
// of store products, the app-open permission flags and the text constants shared with the save layer.
//
// Every stored time is read and written in the one invariant form of engine::DateTime, whatever the
// device's language. A stored text that cannot be read is treated as absent, logged and rewritten.
class Helper {
public:
    // --- Flags of the app run (not saved) ---
    // Set just before the screen is handed to a system dialog, so the return from the background shows no
    // app-open advertisement; the ad layer clears it when the app resumes.
    static RunValue<bool> IsPausePermission;
    // An app-open advertisement on resume is shown only while this is set.
    static RunValue<bool> IsPermissionShowAOA;

    // --- Text constants ---
    static constexpr const char* USER_BUYER = "USER_BUYER";
    static constexpr const char* USER_WATCH_5_VIDEO = "USER_WATCH_5_VIDEO";
    static constexpr const char* USER_WATCH_10_INTER = "USER_WATCH_10_INTER";
    static constexpr const char* USER_SUPER_ADS = "USER_SUPER_ADS";
    static constexpr const char* DATA_LEVEL = "DataLevel";
    static constexpr const char* DATA_MAX_LEVEL_REACHED = "DataMaxLevelReached";
    static constexpr const char* DATA_TYPE_SKIN = "DataTypeSkin";
    static constexpr const char* DATA_EQUIP_SKIN = "DataEquipSkin";
    static constexpr const char* DATA_NUMBER_WATCH_VIDEO = "DataNumberWatchVideo";
    static constexpr const char* GOLD = "GOLD";
    static constexpr const char* KEY = "KEY";
    static constexpr const char* CURRENT_REWARD_END_GAME = "CurrentRewardEndGame";
    static constexpr const char* PROCESS_RECEIVE_END_GAME = "ProcessReceiveEndGame";
    static constexpr const char* SOUND_SETTING = "SoundSetting";
    static constexpr const char* MUSIC_SETTING = "MusicSetting";
    static constexpr const char* VIBRATION_SETTING = "VibrationSetting";
    static constexpr const char* VIDEO_SHOP = "video_shop_{0}";
    static constexpr const char* VIDEO_REWARD_END_GAME = "video_reward_end_game";
    static constexpr const char* VIDEO_REWARD_CHEST_KEY = "video_reward_chest_key";
    static constexpr const char* VIDEO_REWARD_LUCKY_WHEEL = "video_reward_lucky_wheel";
    static constexpr const char* VIDEO_REWARD_REVIVE = "video_reward_revive";
    static constexpr const char* VIDEO_X3_GOLD_END_GAME = "video_x3_gold_end_game";
    static constexpr const char* VIDEO_KEEP_GOING = "video_keep_going";
    static constexpr const char* VIDEO_BTN_SKIP_LVL = "video_btn_skip_lvl";
    static constexpr const char* FASHION_LEVEL_BATTLE = "FashionMagic_Level_Battle";
    static constexpr const char* FASHION_CHARACTER_SKIN_COLOR = "FashionMagic_CharacterSkinColor";
    static constexpr const char* FASHION_GENDER = "FashionMagic_Gender";
    static constexpr const char* FASHION_TYPE_UNLOCK = "FashionMagic_TypeUnlock";
    static constexpr const char* FASHION_EQUIP_SKIN = "FashionMagic_EquipSkin";
    static constexpr const char* FASHION_LEVEL_LIKE = "FashionMagic_LevelLike";
    static constexpr const char* FASHION_LEVEL_POWER = "FashionMagic_LevelPower";
    static constexpr const char* WATCHED_VIDEO = "watched_video";
    static constexpr const char* DEFAULT_PLAYER_NAME = "You";

    // The dress-up level file in the app's data folder (emptied when the saved JSON data is cleared).
    static std::string pathJsonData();
    // Gamer tags the soccer PvP lobby draws for its computer opponent (58 entries, no duplicates).
    static const std::vector<std::string>& listEnemyName();

    // --- Texts ---
    // Below 10,000 the number as is; above, one of K, M, B, T with an integer or one decimal
    // (12,000 -> "12K", 12,345 -> "12.3K"). Not a number: empty text.
    static std::string FormatNumber(double number);
    // "05:09", or "05M 09S" with isSpaceSpecial.
    static std::string FormatTime(int minute, int second, bool isSpaceSpecial = false);

    // Uniform in 100..249.
    static int GetRandomGoldReward();

    // --- Calendar days ---
    // True when the stored time is empty, unreadable, or its calendar day lies at least one day back.
    static bool CheckNewDay(const std::string& stringTimeCheck);
    // True exactly once, on a start on the third calendar day after the first recorded start.
    static bool CheckLoginD3();
    // Counts distinct days of play (the first call counts day one) and answers the count.
    static int GetDaysPlaying();
    // Whole calendar days since the decoration story was last updated, as text; "0" when none is stored.
    static std::string GetStoryDayToFireEvent();
    // Days from the midnight of a stored local time to now; nullopt (logged) when the text cannot be read.
    static std::optional<double> DaysSince(const std::string& storedText, const char* key);

    // --- Remote flag and prices ---
    static bool IsConfigTestMainStream();
    // The product's price before a sale of salePercent percent, in the store's own price format; "?" when
    // it cannot be built (no product, no digits in the price text, a sale of 100 % or more).
    static std::string GetFakePrice(const engine::sdk::StoreService::ProductMetadata* metadata,
                                    float salePercent);

    // The number text of FormatNumber below 10,000 (shortest text that reads back the same value).
    static std::string ShortestNumberText(double number);
};

}  // namespace Pelican::Utilities
