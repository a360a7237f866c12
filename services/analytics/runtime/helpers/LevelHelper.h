#pragma once

#include "services/analytics/runtime/helpers/LevelLogBuilder.h"

namespace Corvid::Analytics::Runtime::Helpers {

class LevelHelper {
public:
    // A new builder with a fresh record and no extra list.
    static LevelLogBuilder CreateLevelLogBuilder(AnalyticService& hub) { return LevelLogBuilder(hub); }
};

}  // namespace Corvid::Analytics::Runtime::Helpers
