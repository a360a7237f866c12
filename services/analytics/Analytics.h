#pragma once

#include <string>

// The game's older analytics calls: named events, star spend and earn, decoration unlocks, video spend and
// the user-property setters. Direct backend events go out only once the analytics hub is ready (dropped
// before); user properties and the video spend go through the hub, which queues them until then.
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
    static void LogEventSpendVideo(int vol, const std::string& position);
    static void LogEventSpendStamp(int vol, const std::string& position, int total);
    static void LogEventEarnStamp(int vol, const std::string& position, int total);
    static void LogEventUnlockChapter(int chapter);
    static void LogEventUnlockItem(int chapter, const std::string& nameItem);
};
