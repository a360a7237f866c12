#pragma once

#include <map>
#include <string>

#include "core/SharedEnums.h"

// The analytics label of every lose reason, sent as the reason of level-lose events.
class ReasonLoseName {
public:
    static const std::map<REASON_LOSE, std::string>& Labels();
    // The label of the reason; the reason's number as text (logged) for a value outside the list.
    static std::string Label(REASON_LOSE reason);
};
