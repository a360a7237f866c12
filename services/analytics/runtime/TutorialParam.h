/*
 * Defines the record that carries one tutorial step from the reporting code, through the cache
 * queue if need be, to the senders.
 */
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "services/analytics/runtime/AnalyticEnums.h"
#include "services/analytics/runtime/IParam.h"

namespace Corvid::Analytics::Runtime {

// A tutorial step report.
struct TutorialParam : IParam {
    std::string Id;
    TutorialActionType ActionType = TutorialActionType::Unknown;
    engine::TimeSpan Duration;

    std::string ToString() const;
};

}  // namespace Corvid::Analytics::Runtime
