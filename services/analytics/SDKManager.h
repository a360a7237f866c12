#pragma once

#include <string>

#include "core/SharedEnums.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Pelican {

// The level-event facade every minigame reports through: start, win, lose with a reason and quit, with the
// play timer whose value becomes the event duration.
class SDKManager : public engine::Component {
public:
    static SDKManager* Instance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void StartLevelEvent(int level, bool isLeveling);
    void StartLevelEvent(int level, const std::string& currentLevel);
    void LogStartWithTheme(int level, const std::string& currentLevel, const std::string& paramValue);
    void WinLevelEvent(int level);
    void WinLevelEvent(int level, const std::string& currentLevel);
    void LogWinAWithTheme(int level, const std::string& currentLevel, const std::string& paramValue);
    void LoseLevelEvent(int level, REASON_LOSE reasonLose);
    void LoseLevelEvent(int level, const std::string& currentLevel, REASON_LOSE reasonLose);
    void LogLoseAWithTheme(int level, const std::string& currentLevel, const std::string& paramValue,
                           REASON_LOSE reasonLose);
    void QuitLevelEvent(int level, int isLeveling);
    void QuitLevelEvent(int level, const std::string& currentLevel);
    void LogQuitAWithTheme(int level, const std::string& currentLevel, const std::string& paramValue);
    void TutLevelStart(const std::string&) {}
    void TutLevelComplete(const std::string&, const std::string&) {}
    void SpendItem(const std::string&, int, int) {}
    void EarnItem(const std::string&, int) {}
    void AddExp(int amount);
    void SetupStartCountTime();
    void StopStartCountTime();
    void SetupStartCountTut();
    void StopStartCountTut();
    void SaveTimeUp(bool isPauseCount);
    void LoadTimeUp();
    void ResetTimeUp() { TimeUp = 0.0f; }

    double TimePlay = 0.0;
    double TimeTut = 0.0;
    float TimeUp = 0.0f;
    bool isStartCount = false;
    bool isStartTut = false;
    bool isStartUp = false;
    float CurrentExp = 0.0f;
    float playTimer = 0.0f;
};

}  // namespace Pelican
