#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/analytics/runtime/logs/DefaultLog.h"

namespace analyticstest {
namespace {

using Corvid::Analytics::Runtime::Logs::DefaultLog;
using Corvid::Analytics::Runtime::Logs::LogLevel;

// Puts the console switch and the capture hook back as they were.
class DefaultLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        wasEnabled_ = engine::Log::IsEnabled();
        previous_ = engine::Log::SetCapture(nullptr);
    }
    void TearDown() override {
        engine::Log::SetCapture(previous_);
        engine::Log::SetEnabled(wasEnabled_);
    }
    bool wasEnabled_ = true;
    engine::Log::Sink previous_;
};

// A block is built only when its line would be printed or captured: information blocks go quiet with the
// console switch, warnings and errors always print, Assert and Message blocks go nowhere.
TEST_F(DefaultLogTest, ABlockIsWantedExactlyWhenItsLineWouldBePrintedOrCaptured) {
    struct Case {
        LogLevel level;
        bool consoleOn;
        bool captured;
        bool wanted;
    };
    const Case cases[] = {
        {LogLevel::Verbose, false, false, false}, {LogLevel::Info, false, false, false},
        {LogLevel::Debug, true, false, true},     {LogLevel::Info, false, true, true},
        {LogLevel::Warning, false, false, true},  {LogLevel::Error, false, false, true},
        {LogLevel::Assert, true, true, false},    {LogLevel::Message, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        engine::Log::SetEnabled(c.consoleOn);
        std::vector<std::string> lines;
        if (c.captured) {
            engine::Log::SetCapture([&](engine::LogLevel, const std::string& m) { lines.push_back(m); });
        } else {
            engine::Log::SetCapture(nullptr);
        }
        DefaultLog log;
        log.logLevel = c.level;
        EXPECT_EQ(log.Wanted(), c.wanted);
        log.Log("Head", {{"Key", "Value"}});
        if (c.captured) {
            EXPECT_EQ(lines.size(), c.wanted ? 1u : 0u);
        }
    }
}

}  // namespace
}  // namespace analyticstest
