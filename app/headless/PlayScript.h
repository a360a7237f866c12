#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}  // namespace engine

namespace app {

class AnalyticsLog;

// Runs a play script against a running game, one command a line, on the engine's fixed frame. Pointer
// commands go through the real input path: by object path through the event system (as the UI driver
// does), by screen point (pixels from the bottom-left) through the UI raycast and the world pointer
// resolvers. Checks that fail, unknown commands and bad arguments stop the run with the line and what was
// found. CommandHelp() lists the commands. Paths name objects from a scene root ("Canvas/UIGameWin/BtnHome");
// a path or text with spaces goes in double quotes. Lines starting with '#' are comments.
class PlayScript {
public:
    using TraceFn = std::function<void(const std::string&)>;
    // Starts a new run of the app on the same data folder: the old engine is destroyed (its quit hooks have
    // run) and a new one answered, with the app's scenes registered and nothing loaded.
    using RestartFn = std::function<engine::Engine&()>;

    PlayScript(engine::Engine& engine, TraceFn trace, double frameSeconds = 1.0 / 60.0,
               RestartFn restart = {});
    ~PlayScript();

    // Answers false at the first failing line (after tracing why).
    bool Run(std::istream& in);
    bool RunLine(const std::string& line, int lineNo);

    // The engine the script plays on now (a restart makes a new one).
    engine::Engine& engine() { return *engine_; }

    // The command list, as --help prints it.
    static const char* CommandHelp();

    // The longest a wait-until waits without a time-out of its own, and a restart for the hub.
    static constexpr double kDefaultWaitSeconds = 10.0;
    static constexpr double kStartSeconds = 15.0;

private:
    struct Line {
        int number;
        std::string text;
    };
    bool RunLines(const std::vector<Line>& lines, size_t from, size_t to);
    bool Fail(int lineNo, const std::string& line, const std::string& why);
    bool WaitUntil(int lineNo, const std::string& line);
    bool Restart(int lineNo, const std::string& line);
    bool Pointer(const std::vector<std::string>& w, int lineNo, const std::string& line, bool& handled);
    bool Keys(const std::vector<std::string>& w, int lineNo, const std::string& line, bool& handled);
    void ReleaseHeldPointer();

    engine::Engine* engine_;
    TraceFn trace_;
    double dt_;
    RestartFn restart_;
    std::unique_ptr<AnalyticsLog> events_;
    std::optional<unsigned> seed_;
    bool held_ = false;
    float heldX_ = 0, heldY_ = 0;
    // The passes of the repeat blocks the running line is in, outermost first.
    struct Pass {
        int line, pass, count;
    };
    std::vector<Pass> passes_;
};

}  // namespace app
