#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace tweentest {

// A fresh current manager plus a frame driver.
class TweenFixtureBase {
public:
    engine::TweenManager manager;

    // Runs frames of `dt` until `seconds` have passed (scaled and unscaled time alike).
    void Tick(float seconds, float dt = 1.0f / 60.0f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Frame(dt, dt);
    }
    void Frame(float dt, float unscaledDt) {
        manager.Update(engine::UpdateType::Normal, dt, unscaledDt);
        manager.Update(engine::UpdateType::Late, dt, unscaledDt);
    }
};

// Collects warnings and errors while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetCapture([this](engine::LogLevel level, const std::string& text) {
            if (level != engine::LogLevel::Info) messages.push_back(text);
        });
    }
    ~LogCapture() { engine::Log::SetCapture(previous_); }
    std::vector<std::string> messages;

private:
    engine::Log::Sink previous_;
};

}  // namespace tweentest
