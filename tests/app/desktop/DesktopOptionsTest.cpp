#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/DesktopOptions.h"

namespace {

using desktop::DesktopOptions;

DesktopOptions ParseArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "minigames");
    return DesktopOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(DesktopOptionsTest, ReadsTheScreenshotAndRunOptions) {
    DesktopOptions o =
        ParseArgs({"--screenshot", "out.png", "--after", "2.5", "--data", "/tmp/d", "--headless", "--window",
                   "540x960", "--ad-seconds", "1", "--scene", "Master", "--quiet"});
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
    const std::vector<std::vector<const char*>> bad = {
        {"--after", "soon"}, {"--after", "-1"}, {"--after"}, {"--window", "540"}, {"--window", "0x10"},
        {"--fps", "0"},      {"--fps", "2.5"},  {"--bogus"}, {"--seconds", "x"},
    };
    for (const auto& args : bad) {
        DesktopOptions o = ParseArgs(args);
        EXPECT_FALSE(o.ok()) << args[0];
    }
}

}  // namespace
