/*
 * Sends a message to the capture sink, to standard error, to both or to neither. The level
 * shortcuts all go through Write, which reads one process-wide state under its mutex, then calls
 * the sink and prints with the lock released. The setters take the same mutex, so settings may
 * change while other threads are logging.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool verbose = false;
    LogLevel minimum = LogLevel::Info;
    Log::Sink capture;
};

// Built on the first call, so code that logs during static initialization still finds a
// constructed state.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

namespace {

// Takes no lock itself: the caller must hold s.mutex. With the minimum at Error, a Warning (1 < 2)
// prints only in verbose mode.
bool Printed(const LogState& s, LogLevel level) {
    bool shown = level != LogLevel::Info || s.enabled;
    return s.verbose || (shown && static_cast<int>(level) >= static_cast<int>(s.minimum));
}

}  // namespace

bool Log::Wants(LogLevel level) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<bool>(s.capture) || Printed(s, level);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    Sink sink;
    bool print = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        print = Printed(s, level);
        if (!s.capture && !print) return;
        // Copied so that it can run after the unlock. The mutex is not recursive, so a sink that
        // logs would deadlock if called under it.
        sink = s.capture;
    }
    std::string text(message);
    if (sink) sink(level, text);
    if (print) std::fprintf(stderr, "[%s] %s\n", LevelName(level), StripRichText(text).c_str());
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

void Log::SetVerbose(bool verbose) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().verbose = verbose;
}

std::string Log::StripRichText(std::string_view text) {
    static constexpr std::string_view kTags[] = {"b", "i", "u", "s", "color", "size"};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                std::string_view inside = text.substr(i + 1, end - i - 1);
                if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
                // Without '=' find answers npos and the whole text is the name; "color=red" gives
                // "color".
                std::string_view name = inside.substr(0, inside.find('='));
                bool tag = false;
                for (std::string_view t : kTags) tag = tag || name == t;
                // A value only on an opening tag: <color=...>, never </color=...>.
                if (tag && !(text[i + 1] == '/' && inside.size() != name.size())) {
                    // The loop's ++i then steps past the '>', so "<b>hi</b>" becomes "hi".
                    i = end;
                    continue;
                }
            }
        }
        // An unknown tag loses nothing: one character is copied and scanning resumes right after
        // it, so "<<b>" still drops the inner tag and leaves "<".
        out += text[i];
    }
    return out;
}

Log::Sink Log::SetCapture(Sink sink) {
    std::lock_guard<std::mutex> lock(State().mutex);
    Sink previous = std::move(State().capture);
    State().capture = std::move(sink);
    return previous;
}

}  // namespace engine
