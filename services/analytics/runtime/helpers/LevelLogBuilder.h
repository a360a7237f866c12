#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "services/analytics/runtime/ExtraParam.h"
#include "services/analytics/runtime/ProgressParam.h"

namespace Corvid::Analytics::Runtime {
class AnalyticService;
}

namespace Corvid::Analytics::Runtime::Helpers {

// Chained builder of one level report, bound to the hub. Nothing is sent until LogRequest.
class LevelLogBuilder {
public:
    explicit LevelLogBuilder(AnalyticService& hub) : _hub(&hub) {}

    LevelLogBuilder& CreateStartLevel(int level, const std::string& gameMode);
    LevelLogBuilder& CreateWinLevel(int level, const std::string& gameMode, engine::TimeSpan duration);
    LevelLogBuilder& CreateLoseLevel(int level, const std::string& gameMode, engine::TimeSpan duration,
                                     const std::string& loseReason);
    // Reported as a lose with the note "quit".
    LevelLogBuilder& CreateQuitLevel(int level, const std::string& gameMode, engine::TimeSpan duration);
    LevelLogBuilder& AddStatistic(int moves, int lives, int hints);
    LevelLogBuilder& AddOption1(int value);
    LevelLogBuilder& AddExtraParams(const ExtraParams& extras);
    void AddRequired(int level, const std::string& gameMode);
    // Hands the record and the extra list to the hub.
    void LogRequest();

    const ProgressParam& Param() const { return _param; }

private:
    AnalyticService* _hub;
    ProgressParam _param;
    ExtraParams _extras;
};

}  // namespace Corvid::Analytics::Runtime::Helpers
