#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class AnalyticsLog;

// The checks of a play script (the expect-* commands). A check looks without changing anything, so it can
// be asked again frame after frame (wait-until).
class ScriptChecks {
public:
    struct Result {
        enum class Kind { Passed, Failed, BadUsage };
        Kind kind = Kind::Failed;
        std::string text;  // what was found (or the usage, for a bad line)
        bool passed() const { return kind == Kind::Passed; }
    };

    static bool IsCheck(const std::string& command);
    // True when a check's last word may be a wait-until time-out: after a one-word argument list of a check
    // that ends in a free text, that text must be quoted.
    static bool EndsWithTimeout(const std::string& checkLine);

    // Runs the check written on the line ("expect-active Canvas/UIGameWin no").
    static Result Evaluate(engine::Engine& engine, AnalyticsLog& events, const std::string& line);
};

}  // namespace app
