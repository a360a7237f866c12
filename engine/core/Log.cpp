#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    LogLevel minimum = LogLevel::Info;
    Log::Sink capture;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    Sink sink;
    bool print = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        sink = s.capture;
        print = s.enabled && static_cast<int>(level) >= static_cast<int>(s.minimum);
    }
    std::string text(message);
    if (sink) sink(level, text);
    if (print) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().enabled = enabled;
}

bool Log::IsEnabled() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().enabled;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().minimum = level;
}

Log::Sink Log::SetCapture(Sink sink) {
    std::lock_guard<std::mutex> lock(State().mutex);
    Sink previous = std::move(State().capture);
    State().capture = std::move(sink);
    return previous;
}

}  // namespace engine
