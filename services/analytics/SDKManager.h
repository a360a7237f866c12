#pragma once

#include <optional>
#include <string>

#include "core/SharedEnums.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Pelican {

// The level-event facade every minigame reports through: start, win, lose with a reason and quit, one
// level record per call with the minigame's label, its favourite flag as "option_1" and the play timer as
// the duration. It also runs the play-time experience tick for minigames that start without levels.
class SDKManager : public engine::Component {
public:
    static SDKManager* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void StartLevelEvent(int level, bool isLeveling);
    void StartLevelEvent(int level, const std::string& currentLevel);
    // A literal label would otherwise pick the bool overload.
    void StartLevelEvent(int level, const char* currentLevel) {
        StartLevelEvent(level, std::string(currentLevel));
    }
    void LogStartWithTheme(int level, const std::string& currentLevel, const std::string& paramValue);
    void WinLevelEvent(int level);
    void WinLevelEvent(int level, const std::string& currentLevel);
    void LogWinAWithTheme(int level, const std::string& currentLevel, const std::string& paramValue);
    void LoseLevelEvent(int level, REASON_LOSE reasonLose);
    void LoseLevelEvent(int level, const std::string& currentLevel, REASON_LOSE reasonLose);
    void LogLoseAWithTheme(int level, const std::string& currentLevel, const std::string& paramValue,
                           REASON_LOSE reasonLose);
    // Reports level + isLeveling.
    void QuitLevelEvent(int level, int isLeveling);
    void QuitLevelEvent(int level, const std::string& currentLevel);
    void QuitLevelEvent(int level, const char* currentLevel) {
        QuitLevelEvent(level, std::string(currentLevel));
    }
    void LogQuitAWithTheme(int level, const std::string& currentLevel, const std::string& paramValue);
    // Hooks of tutorials and items: accepted, nothing is sent.
    void TutLevelStart(const std::string&) {}
    void TutLevelComplete(const std::string&, const std::string&) {}
    void SpendItem(const std::string&, int, int) {}
    void EarnItem(const std::string&, int) {}
    // Adds to the lifetime experience, stores it and raises the analytics level reach to the shown level.
    void AddExp(int amount);
    void SetupStartCountTime();
    void StopStartCountTime();
    void SetupStartCountTut();
    void StopStartCountTut();
    void SaveTimeUp(bool isPauseCount);
    void LoadTimeUp();
    void ResetTimeUp() { TimeUp = 0.0f; }

    // Whether an experience-tick routine runs.
    bool IsExpTickRunning() const { return playTimerCount_.has_value(); }

    double TimePlay = 0.0;
    double TimeTut = 0.0;
    float TimeUp = 0.0f;
    bool isStartCount = false;
    bool isStartTut = false;
    bool isStartUp = false;
    float CurrentExp = 0.0f;
    float playTimer = 0.0f;

private:
    enum class Kind { Start, Win, Lose, Quit };
    // Borrows the caller's texts for the length of the call.
    struct Report {
        Kind kind = Kind::Start;
        int level = 0;
        const std::string* label = nullptr;  // the running minigame's when absent
        const std::string* theme = nullptr;
        REASON_LOSE reason = REASON_LOSE::TIME_OUT;
    };
    void Send(const Report& report);
    void RestartExpTick();
    engine::Routine ExpTick(uint64_t generation);

    std::optional<engine::RoutineHandle> playTimerCount_;
    uint64_t tickGeneration_ = 0;
};

}  // namespace Pelican
