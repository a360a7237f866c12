/*
 * Checks which log lines reach stderr, when a line is worth building, and how rich-text tags are
 * stripped for the console. The switches are shared by the whole process, so the fixture puts them
 * back after each case. A capture sink is not among the things it restores, so a case that
 * installs one must put the former sink back itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using engine::Log;

// Restores the log's switches after each case.
class LogTest : public ::testing::Test {
protected:
    void TearDown() override {
        Log::SetEnabled(true);
        Log::SetVerbose(false);
        Log::SetMinimumLevel(engine::LogLevel::Info);
    }
    // Takes a plain function pointer, so only lambdas without captures can be passed.
    static std::string Printed(void (*write)()) {
        ::testing::internal::CaptureStderr();
        write();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(LogTest, WithTheLogSwitchedOffWarningsAndErrorsStillReachTheConsole) {
    Log::SetEnabled(false);
    std::string out = Printed([] {
        Log::Info("quiet detail");
        Log::Warning("a warning");
        Log::Error("an error");
    });
    EXPECT_EQ(out, "[warning] a warning\n[error] an error\n");
    // Verbose outranks both other switches: the Info line prints although the log is off and the
    // minimum is Error.
    Log::SetVerbose(true);
    Log::SetMinimumLevel(engine::LogLevel::Error);
    EXPECT_EQ(Printed([] { Log::Info("now shown"); }), "[info] now shown\n");
}

// A caller asks before building a costly line: wanted exactly when the line would be printed or captured.
TEST_F(LogTest, ALineIsWantedWhenItWouldBePrintedOrCaptured) {
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::Wants(engine::LogLevel::Info));
    EXPECT_TRUE(Log::Wants(engine::LogLevel::Warning));
    Log::Sink before = Log::SetCapture([](engine::LogLevel, const std::string&) {});
    EXPECT_TRUE(Log::Wants(engine::LogLevel::Info));
    // The sink goes first, so that the next true answer comes from verbose alone.
    Log::SetCapture(before);
    Log::SetVerbose(true);
    EXPECT_TRUE(Log::Wants(engine::LogLevel::Info));
    Log::SetVerbose(false);
    Log::SetEnabled(true);
    EXPECT_TRUE(Log::Wants(engine::LogLevel::Info));
    Log::SetMinimumLevel(engine::LogLevel::Error);
    EXPECT_FALSE(Log::Wants(engine::LogLevel::Warning));
}

TEST_F(LogTest, ConsoleLinesLoseTheirRichTextTagsButTheCaptureKeepsThem) {
    std::string captured;
    auto previous = Log::SetCapture([&](engine::LogLevel, const std::string& m) { captured = m; });
    std::string out = Printed(
        [] { Log::Warning("<b><color=white>[ Key ]</color></b> : <color=#BBBBBB>[ 3 < 4 ]</color>"); });
    // The sink refers to a local string, so it must be gone before this case returns.
    Log::SetCapture(previous);
    EXPECT_EQ(out, "[warning] [ Key ] : [ 3 < 4 ]\n");
    EXPECT_EQ(captured, "<b><color=white>[ Key ]</color></b> : <color=#BBBBBB>[ 3 < 4 ]</color>");
    // A closing tag that carries a value and a bracket that is never closed also stay as text.
    const std::pair<const char*, const char*> cases[] = {
        {"<size=40>big</size> <i>it</i>", "big it"},
        {"a <br> b <unknown=1>", "a <br> b <unknown=1>"},  // not rich-text tags: kept
        {"x </color=red> y", "x </color=red> y"},
        {"unclosed <b", "unclosed <b"},
    };
    for (const auto& [in, expected] : cases) EXPECT_EQ(Log::StripRichText(in), expected) << in;
}

}  // namespace
