/*
 * Checks the list of minigames and the parsing of start dates, and then plays scripts through the
 * whole headless runner. The runner test works in a temporary folder: Run writes the script there,
 * starts the app on a data folder beside it and keeps the printed text in output_ for the checks.
 * Because the folder lives as long as the test, a second Run finds the game that the first one
 * saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/MinigameList.h"
#include "core/LevelName.h"
#include "engine/core/Log.h"
#include "tests/support/SdkOutput.h"

namespace {

TEST(MinigameListTest, OneTabSeparatedLinePerMinigameWithItsTitleAndState) {
    std::vector<std::string> lines = app::MinigameListLines();
    ASSERT_GE(lines.size(), static_cast<size_t>(kLevelNameCount));
    // The tab after the name keeps a longer name with the same start from matching. A missing
    // minigame gives an empty string.
    auto lineOf = [&](const std::string& name) -> std::string {
        for (const std::string& l : lines)
            if (l.rfind(name + "\t", 0) == 0) return l;
        return "";
    };
    for (const std::string& l : lines) EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 2) << l;
    std::string ttt = lineOf("LVL_TIC_TAC_TOE");
    ASSERT_FALSE(ttt.empty());
    EXPECT_TRUE(ttt.ends_with("\tbuilt")) << ttt;
    EXPECT_EQ(ttt.find("\t-\t"), std::string::npos) << ttt;  // it has a hub title
    std::string tailor = lineOf("LVL_MASTER_TAILOR");
    EXPECT_TRUE(tailor.ends_with("\tplaceholder")) << tailor;
}

TEST(HeadlessDateTest, ADateStartsAtNoonAndAnythingElseIsRefused) {
    std::optional<engine::DateTime> day = app::ParseStartDate("2026-03-14");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->ToString(), "2026-03-14 12:00:00");
    std::optional<engine::DateTime> exact = app::ParseStartDate("2026-03-14 07:30:00");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->ToString(), "2026-03-14 07:30:00");
    // Refused are, among others, a month of one digit, a month 13 and a time that breaks off after
    // the hour.
    for (const char* bad : {"", "tomorrow", "2026-3-14", "2026-13-01", "2026-03-14T07", "14/03/2026"})
        EXPECT_FALSE(app::ParseStartDate(bad)) << bad;
}

// The runner itself, on a data folder of the test's own: the clock starts at --date, and a restart plays on
// with the same saved game.
class HeadlessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEnabled(false);
        std::random_device rd;
        folder_ = (std::filesystem::temp_directory_path() / ("mg-runner-" + std::to_string(rd()))).string();
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // The error code keeps a failed removal from throwing. The log switch is global, so it is
        // turned back on for later tests.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        engine::Log::SetEnabled(true);
    }
    int Run(const std::string& script, std::optional<engine::DateTime> start) {
        std::string path = folder_ + "/script.txt";
        // The stream is a temporary, closed at the end of this statement, so the script is written
        // out before the runner opens it.
        std::ofstream(path) << script;
        app::HeadlessOptions options;
        options.dataFolder = folder_ + "/data";
        options.scriptPath = path;
        options.startTime = start;
        ::testing::internal::CaptureStdout();
        int status = app::RunHeadless(options);
        output_ = ::testing::internal::GetCapturedStdout();
        return status;
    }
    std::string folder_;
    std::string output_;
};

TEST_F(HeadlessRunnerTest, TheClockStartsAtTheDateAndARestartKeepsTheSavedGame) {
    ASSERT_EQ(Run("wait 8\n"
                  "set-key Runner_Kept 3\n"
                  "restart\n"
                  "expect-key Runner_Kept 3\n"
                  "advance-days 1\n",
                  app::ParseStartDate("2026-05-04")),
              0)
        << output_;
    EXPECT_NE(output_.find("restart on the same data folder"), std::string::npos) << output_;
    EXPECT_NE(output_.find("the date is 2026-05-05"), std::string::npos) << output_;
    // Both runs of the app wrote their session to the analytics stand-in, dated by the clock.
    std::vector<nlohmann::json> sessions =
        testsupport::BackendEvents(folder_ + "/data", "corvid_session_start");
    ASSERT_EQ(sessions.size(), 2u) << output_;
    // The restart comes before advance-days, so both sessions carry the first date; a missing time
    // gives an empty string and fails the comparison.
    for (const nlohmann::json& s : sessions) EXPECT_EQ(s.value("time", "").substr(0, 10), "2026-05-04");
    // A failing line ends the run with status 1.
    EXPECT_EQ(Run("expect-key Runner_Kept 4\n", std::nullopt), 1);
    EXPECT_NE(output_.find("FAILED line 1 (expect-key Runner_Kept 4): the key Runner_Kept holds 3"),
              std::string::npos)
        << output_;
}

}  // namespace
