#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"

namespace adstest {

// Runs the dispatcher in 1/60 s frames for the given seconds of unscaled time.
inline void Pump(engine::MainThreadDispatcher& dispatcher, double seconds) {
    const double frame = 1.0 / 60.0;
    for (double t = 0.0; t < seconds; t += frame) dispatcher.Pump(frame);
}

// Collects every log line while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetCapture([this](engine::LogLevel level, const std::string& text) {
            lines.push_back(text);
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
    }
    ~LogCapture() { engine::Log::SetCapture(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& fragment) const {
        for (const auto& l : lines) {
            if (l.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    engine::Log::Sink previous_;
};

}  // namespace adstest
