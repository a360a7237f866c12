#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quillo::Moravind {

// The collection's saved keys: level unlocks, start-up flags and the settings screen's values.
class QuilloDataManager : public engine::Component {
public:
    static constexpr const char* kContinueLevel = "continue_level_moravinth";
    static constexpr const char* kContinueLevelNext = "continue_level_next_moravinth";
    static constexpr const char* kReplayLevel = "replay_level_moravinth";
    static constexpr const char* kReplayLevelNow = "replay_level_now_moravinth";
    static constexpr const char* kFirstHint = "First_hint_moravinth";
    static constexpr const char* kFirstTimePlay = "isFirstTimePlayMoravinth";

    static QuilloDataManager* Instance() { return instance_; }

    static bool IsLevelUnlocked(const std::string& levelId);
    static void SetLevelUnlocked(const std::string& levelId);
    static float GetSoundSetting();
    static void SetSoundSetting(float value);
    static float GetMusicSetting();
    static void SetMusicSetting(float value);
    static bool GetVibrateSetting();
    static void SetVibrateSetting(bool isOn);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline QuilloDataManager* instance_ = nullptr;
};

// The star value of each level: -1 never won, 0, 1 or 2 (value + 1 stars lit).
class StarDataManager {
public:
    static int GetLevelStar(const std::string& levelId);
    static void SetLevelStar(const std::string& levelId, int stars);
    // 2 within the base time, 1 up to 120 s past it, 0 beyond.
    static int CalculateStars(float actualTime, float levelTime);
};

}  // namespace Quillo::Moravind
