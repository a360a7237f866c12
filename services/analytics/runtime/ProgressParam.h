#pragma once

#include <array>
#include <optional>
#include <string>

#include "services/analytics/runtime/AnalyticEnums.h"
#include "services/analytics/runtime/ExtraParam.h"
#include "services/analytics/runtime/IParam.h"

namespace Corvid::Analytics::Runtime {

// One level report: start, win or lose (a quit is reported as a lose with the note "quit").
struct ProgressParam : IParam {
    int Level = 0;
    std::string GameMode;
    StatusType Status = StatusType::Start;
    std::string StatusNote;
    double Duration = 0.0;  // seconds
    int MoveUsed = 0;
    int LivesUsed = 0;
    int HintUsed = 0;
    double CheckPoints = 0.0;
    // Option slots; the first holds "option_1" when set.
    std::array<std::optional<ExtraParam>, 3> Options;

    std::string ToString() const;
};

}  // namespace Corvid::Analytics::Runtime
