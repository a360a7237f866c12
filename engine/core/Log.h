#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// Console log with levels, a global switch and a capture hook.
// The switch only silences the console; a capture hook still sees every message so tests can check them.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void SetMinimumLevel(LogLevel level);

    // Installs a capture sink; returns the previous one. Pass nullptr to remove.
    static Sink SetCapture(Sink sink);
};

}  // namespace engine
