/*
 * Checks how command-line arguments become the settings of the desktop front end: given values,
 * defaults, rejected input, and the agreement between parser, README and help text. Each test
 * hands its arguments to one helper, then looks at the parsed fields or the collected errors. No
 * game is started here, and the README test alone reads a file from the source tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/DesktopOptions.h"
#include "tests/support/TestData.h"

namespace {

using desktop::DesktopOptions;

// Takes the list by value so the program name can go in front as argv[0]; an empty list therefore
// parses with a count of 1.
DesktopOptions ParseArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "minigames");
    return DesktopOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(DesktopOptionsTest, ReadsTheScreenshotAndRunOptions) {
    // The flags without a value stand between options that take one, so a flag that swallowed its
    // neighbour would upsets a field checked below.
    DesktopOptions o = ParseArgs({"--screenshot", "out.png", "--after", "2.5", "--data", "/tmp/d",
                                  "--headless", "--window", "540x960", "--ad-seconds", "1", "--scene",
                                  "Master", "--quiet", "--screenshot-on", "minigame shown", "--verbose"});
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_DOUBLE_EQ(o.screenshotAfter, 2.5);
    EXPECT_EQ(o.dataFolder, "/tmp/d");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_DOUBLE_EQ(o.adCloseSeconds, 1.0);
    EXPECT_EQ(o.startScene, "Master");
    EXPECT_FALSE(o.trace);
    EXPECT_EQ(o.screenshotOn, "minigame shown");
    EXPECT_TRUE(o.verbose);
}

TEST(DesktopOptionsTest, DefaultsStartTheLoadingSceneInAWindow) {
    DesktopOptions o = ParseArgs({});
    EXPECT_TRUE(o.ok());
    EXPECT_TRUE(o.screenshotPath.empty());
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.startScene, "Loading");
    EXPECT_EQ(o.maxFps, 60);
}

TEST(DesktopOptionsTest, BadValuesAndUnknownOptionsAreReported) {
    // Covers text for a number, a negative time, a missing value at the end, a size without its
    // height, a zero width, and a zero or fractional frame rate.
    const std::vector<std::vector<const char*>> bad = {
        {"--after", "soon"}, {"--after", "-1"}, {"--after"}, {"--window", "540"}, {"--window", "0x10"},
        {"--fps", "0"},      {"--fps", "2.5"},  {"--bogus"}, {"--seconds", "x"},  {"--screenshot-on"},
    };
    for (const auto& args : bad) {
        DesktopOptions o = ParseArgs(args);
        EXPECT_FALSE(o.ok()) << args[0];
    }
}

TEST(DesktopOptionsTest, EveryOptionTheReadmeGivesTheGameIsOneItKnows) {
    std::ifstream file(testsupport::SourcePath("README.md"));
    ASSERT_TRUE(file) << "README.md";
    std::stringstream text;
    text << file.rdbuf();
    std::string readme = text.str();
    // The paragraph of the game's own options and keys.
    size_t from = readme.find("Useful options");
    ASSERT_NE(from, std::string::npos);
    // The paragraph ends at the first blank line; without one the length is huge and substr stops
    // at the end of the text.
    std::string commands = readme.substr(from, readme.find("\n\n", from) - from);
    std::set<std::string> options;
    std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(commands.begin(), commands.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    // With no options found, the loop below would pass without checking anything.
    ASSERT_FALSE(options.empty());
    for (const std::string& o : options) {
        // The "1" serves options that need a value. Others may reject it, as --window does without
        // a height, so only the exact unknown-option message counts, not ok().
        DesktopOptions parsed = ParseArgs({o.c_str(), "1"});
        for (const std::string& e : parsed.errors)
            EXPECT_NE(e, "unknown option " + o) << "the README offers " << o;
    }
    // The keys the README lists are the ones the help gives.
    for (const char* key : {"Escape", "F2", "F3", "F4", "Space"}) {
        EXPECT_NE(commands.find(key), std::string::npos) << key;
        EXPECT_NE(std::string(DesktopOptions::Usage()).find(key), std::string::npos) << key;
    }
}

}  // namespace
