/*
 * Redirects the engine's global log into a list for the lifetime of one object, so a test can
 * count or search messages by level. The constructor saves the enabled flag and the earlier sink,
 * and the destructor puts both back, so nested captures have to end in reverse order of their
 * creation.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace storagetest {

// Collects log messages while alive and keeps them off the console.
class LogCapture {
public:
    LogCapture() {
        wasEnabled_ = engine::Log::IsEnabled();
        engine::Log::SetEnabled(false);
        // The sink holds this, so the object must stay at one address while installed; that is why
        // copying is deleted below, which also rules out moving.
        previous_ = engine::Log::SetCapture([this](engine::LogLevel level, const std::string& message) {
            entries_.emplace_back(level, message);
        });
    }
    ~LogCapture() {
        engine::Log::SetCapture(previous_);
        engine::Log::SetEnabled(wasEnabled_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(engine::LogLevel level) const {
        int n = 0;
        for (const auto& entry : entries_) n += entry.first == level ? 1 : 0;
        return n;
    }
    bool Contains(engine::LogLevel level, const std::string& part) const {
        for (const auto& entry : entries_) {
            // Matches a substring and is case-sensitive; an empty part matches the first entry of
            // that level.
            if (entry.first == level && entry.second.find(part) != std::string::npos) return true;
        }
        return false;
    }
    void Clear() { entries_.clear(); }

private:
    std::vector<std::pair<engine::LogLevel, std::string>> entries_;
    engine::Log::Sink previous_;
    bool wasEnabled_ = true;
};

}  // namespace storagetest
