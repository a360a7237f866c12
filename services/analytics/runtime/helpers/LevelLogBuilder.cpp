/*
 * Fills one level record step by step and sends it to the hub on request. The Create methods set
 * the level, mode and outcome, the Add methods attach details, and most return the builder so that
 * calls can be chained. The hub is held by pointer and not owned, so it must outlive the builder.
 */
#include "services/analytics/runtime/helpers/LevelLogBuilder.h"

#include "services/analytics/runtime/AnalyticService.h"

namespace Corvid::Analytics::Runtime::Helpers {

// Sets only these three fields; a duration or note from an earlier call on the same builder stays
// in the record.
LevelLogBuilder& LevelLogBuilder::CreateStartLevel(int level, const std::string& gameMode) {
    _param.Level = level;
    _param.GameMode = gameMode;
    _param.Status = StatusType::Start;
    return *this;
}

LevelLogBuilder& LevelLogBuilder::CreateWinLevel(int level, const std::string& gameMode,
                                                 engine::TimeSpan duration) {
    _param.Level = level;
    _param.GameMode = gameMode;
    _param.Status = StatusType::Win;
    // Durations are recorded in seconds, so two minutes become 120.
    _param.Duration = duration.TotalSeconds();
    return *this;
}

LevelLogBuilder& LevelLogBuilder::CreateLoseLevel(int level, const std::string& gameMode,
                                                  engine::TimeSpan duration, const std::string& loseReason) {
    _param.Level = level;
    _param.GameMode = gameMode;
    _param.Status = StatusType::Lose;
    _param.Duration = duration.TotalSeconds();
    _param.StatusNote = loseReason;
    return *this;
}

LevelLogBuilder& LevelLogBuilder::CreateQuitLevel(int level, const std::string& gameMode,
                                                  engine::TimeSpan duration) {
    return CreateLoseLevel(level, gameMode, duration, "quit");
}

LevelLogBuilder& LevelLogBuilder::AddStatistic(int moves, int lives, int hints) {
    _param.MoveUsed = moves;
    _param.LivesUsed = lives;
    _param.HintUsed = hints;
    return *this;
}

LevelLogBuilder& LevelLogBuilder::AddOption1(int value) {
    // The option has a fixed slot, so a second call replaces the first value.
    _param.Options[0] = ExtraParam("option_1", value);
    return *this;
}

LevelLogBuilder& LevelLogBuilder::AddExtraParams(const ExtraParams& extras) {
    // The whole list is replaced, not extended; of two calls only the last one counts.
    _extras = extras;
    return *this;
}

// Leaves the status as it is and returns nothing, so it can't be followed by another call in a
// chain.
void LevelLogBuilder::AddRequired(int level, const std::string& gameMode) {
    _param.Level = level;
    _param.GameMode = gameMode;
}

void LevelLogBuilder::LogRequest() {
    // Nothing is cleared after sending, so a second call sends the same record again.
    _hub->LogProgressionEvent(_param, _extras);
}

}  // namespace Corvid::Analytics::Runtime::Helpers
