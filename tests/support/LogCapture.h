/*
 * Swaps the log's capture sink for one that stores the text and level of each line, which the
 * query methods then scan. The constructor saves the enabled flag and the earlier sink, and the
 * destructor puts them back, so nested captures have to end in reverse order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

// Collects every log line with its level while alive, and keeps the info lines off the console.
class LogCapture {
public:
    LogCapture() : wasEnabled_(engine::Log::IsEnabled()) {
        engine::Log::SetEnabled(false);
        previous_ = engine::Log::SetCapture([this](engine::LogLevel level, const std::string& message) {
            messages_.push_back(message);
            levels_.push_back(level);
        });
    }
    ~LogCapture() {
        engine::Log::SetCapture(previous_);
        engine::Log::SetEnabled(wasEnabled_);
    }
    // The installed sink points at this object, so it has to stay where it was built.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Refers to the live list: later log lines and Clear change what the caller sees.
    const std::vector<std::string>& messages() const { return messages_; }
    // The lines written at one level, in order.
    std::vector<std::string> Messages(engine::LogLevel level) const {
        std::vector<std::string> found;
        // Entry i of both vectors describes the same line; the sink appends to them together and
        // Clear empties them together.
        for (size_t i = 0; i < messages_.size(); ++i)
            if (levels_[i] == level) found.push_back(messages_[i]);
        return found;
    }
    // Plain, case-sensitive search; an empty fragment matches as soon as one line was captured.
    bool Contains(const std::string& fragment) const {
        for (const auto& m : messages_)
            if (m.find(fragment) != std::string::npos) return true;
        return false;
    }
    bool Contains(engine::LogLevel level, const std::string& fragment) const {
        for (size_t i = 0; i < messages_.size(); ++i)
            if (levels_[i] == level && messages_[i].find(fragment) != std::string::npos) return true;
        return false;
    }
    int Count(engine::LogLevel level) const {
        int n = 0;
        for (auto l : levels_) n += l == level ? 1 : 0;
        return n;
    }
    // Every line, one a row, for a failure message.
    std::string All() const {
        std::string all;
        for (const auto& m : messages_) all += m + "\n";
        return all;
    }
    void Clear() {
        messages_.clear();
        levels_.clear();
    }

private:
    bool wasEnabled_;
    engine::Log::Sink previous_;
    std::vector<std::string> messages_;
    std::vector<engine::LogLevel> levels_;
};

}  // namespace testsupport
