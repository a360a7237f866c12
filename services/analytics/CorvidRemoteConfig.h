#pragma once

#include <map>
#include <string>

// The older remote-configuration reader over the backend's remote values, beside GameService. Until
// RemoteConfigFirebaseInit has run every getter answers the caller's default (the game never runs it).
class CorvidRemoteConfig {
public:
    // What one app run set up and read; it goes with the run's engine, so a new run starts empty.
    struct RunState {
        bool isInit = false;
        bool InitSuccess = false;
        std::map<std::string, std::string> playfabConfig;
    };
    static RunState& Run();

    static void RemoteConfigFirebaseInit();
    static void FetchData();

    static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
    static bool GetBoolConfig(const std::string& key, bool defaultValue);
    static float GetFloatConfig(const std::string& key, float defaultValue);
    static int GetIntConfig(const std::string& key, int defaultValue);

    static std::string PlayfabStringConfig(const std::string& key, const std::string& defaultValue);
    static int PlayfabIntConfig(const std::string& key, int defaultValue);
    static float PlayfabFloatConfig(const std::string& key, float defaultValue);
    static bool PlayfabBoolConfig(const std::string& key, bool defaultValue);

    static void OnLoadConfig(const std::map<std::string, std::string>* data);
    static void DebugLog(const std::string& text);
};
