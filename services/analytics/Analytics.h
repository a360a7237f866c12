#pragma once

#include <string>

// The game's older analytics calls: named events, star spend and earn, decoration unlocks, video spend and
// the user-property setters.
class Analytics {
public:
    static void LogEventByName(const std::string& name);
    static void LogEventByNameMKT(const std::string& name);
    static void LogEventWatchVideo(const std::string& name);
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void SetLevelReach(const std::string& levelComplete);
    static void SetDaysPlaying(const std::string& totalDaysPlaying);
    static void SetInstallVersion(const std::string& version);
    static void SetUserType(const std::string& type);
    static void LogEventSpendStamp(int vol, const std::string& position, int total);
    static void LogEventEarnStamp(int vol, const std::string& position, int total);
    static void LogEventUnlockChapter(int chapter);
    static void LogEventUnlockItem(int chapter, const std::string& nameItem);
};
