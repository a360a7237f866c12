/*
 * Turns a lose reason into the text sent with level-lose events, from a table built on the first
 * call and shared afterwards.
 */
#include "services/analytics/ReasonLoseName.h"

#include "engine/core/Log.h"

const std::map<REASON_LOSE, std::string>& ReasonLoseName::Labels() {
    static const std::map<REASON_LOSE, std::string> labels = {
        {REASON_LOSE::TIME_OUT, "time_out"},       {REASON_LOSE::STUCK_LEVEL, "stuck_level"},
        {REASON_LOSE::LOSE_TO_BOT, "lose_to_bot"}, {REASON_LOSE::QUIT_GAME, "quit"},
        {REASON_LOSE::RESTART, "restart"},
    };
    return labels;
}

std::string ReasonLoseName::Label(REASON_LOSE reason) {
    // An unlisted reason still gets a label of its own: a value numbered 9 would give "9".
    auto it = Labels().find(reason);
    if (it != Labels().end()) return it->second;
    std::string number = std::to_string(static_cast<int>(reason));
    engine::Log::Warning("ReasonLoseName: no label for lose reason " + number);
    return number;
}
