#pragma once

#include <string>

namespace Tools {

// Whether the developer tools (the key writer, cheats, frame pacer, touch probe, web-view test page) may
// run. It is a setting of the running process, off by default and never saved, so a player's normal run
// never has it; a developer front end switches it on (for example from a command-line flag).
class DeveloperMode {
public:
    static bool IsEnabled() { return enabled_; }
    static void SetEnabled(bool enabled) { enabled_ = enabled; }
    // True in developer mode; otherwise logs that `what` is a developer tool and answers false.
    static bool Require(const std::string& what);

private:
    static inline bool enabled_ = false;
};

}  // namespace Tools
