#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// Console log with levels, a global switch and a capture hook.
// The switch silences the console's information lines only: warnings and errors always reach standard
// error (down to the minimum level), and verbose mode prints everything. Console lines are printed without
// rich-text tags. A capture hook still sees every message as written, so tests can check them.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Whether a line of this level would be printed or captured: a caller whose message is costly to
    // build asks first.
    static bool Wants(LogLevel level);
    static void SetMinimumLevel(LogLevel level);
    static void SetVerbose(bool verbose);

    // The text without rich-text tags (<b>, <i>, <u>, <s>, <color=...>, <size=...> and their ends).
    static std::string StripRichText(std::string_view text);

    // Installs a capture sink; returns the previous one. Pass nullptr to remove.
    static Sink SetCapture(Sink sink);
};

}  // namespace engine
