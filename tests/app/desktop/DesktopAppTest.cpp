/*
 * Runs the whole desktop app without a display and judges it by its trace lines, its screenshots
 * and the player data it keeps. Some tests let Run go to its end, while others call Start and then
 * Step frame by frame, so they can act in between. RunUntil ties the two sides together by
 * stepping until an expected trace line appears. Each test has its own temporary folder, and apps
 * made within one test share its data.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/desktop/DesktopApp.h"
#include "app/desktop/OverlayLayer.h"
#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/ads/SimulatedMediationSdk.h"

namespace {

using desktop::DesktopApp;
using desktop::DesktopOptions;
namespace fs = std::filesystem;

class DesktopAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("desktop_app_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process numbers can be reused, so a folder left by an earlier run is cleared before it
        // can pass for saved data.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    DesktopOptions Headless() const {
        DesktopOptions o;
        o.headless = true;
        // HasLine still depends on traceLines() being filled with this option off.
        o.trace = false;
        // The path is the same for every app in one test, which is how a second app finds what the
        // first one saved.
        o.dataFolder = (folder_ / "data").string();
        return o;
    }
    static bool HasLine(const DesktopApp& app, const std::string& start) {
        return std::any_of(app.traceLines().begin(), app.traceLines().end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
    // Runs frames of 1/60 s until the trace has a line starting with the text, or the time is up.
    static bool RunUntil(DesktopApp& app, const std::string& line, double seconds) {
        // Time is counted in frames, not on the clock: 15.0 seconds is at most 900 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (HasLine(app, line)) return true;
            // A false result means the app has ended. That last step may still have written the
            // line, so the trace is read once more.
            if (!app.Step(1.0 / 60.0)) return HasLine(app, line);
        }
        return HasLine(app, line);
    }
    // Distinct colours on a grid of every eighth pixel.
    static size_t ColoursOf(SDL_Surface* picture) {
        // Conversion gives every pixel 32 bits, so it can be read as one Uint32 whatever format
        // the picture had.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
        std::set<Uint32> colours;
        // A 540x960 picture gives 68 columns and 120 rows, so 8160 samples. The pitch is in bytes
        // and may include padding, so pitch / 4 is used as the row length instead of the width.
        for (int y = 0; y < rgba->h; y += 8)
            for (int x = 0; x < rgba->w; x += 8)
                colours.insert(static_cast<const Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x]);
        SDL_FreeSurface(rgba);
        return colours.size();
    }
    fs::path folder_;
};

TEST_F(DesktopAppTest, WithoutADisplayTheGameRunsToTheHubAndTheScreenshotShowsIt) {
    DesktopOptions o = Headless();
    o.screenshotPath = (folder_ / "hub.png").string();
    o.screenshotAfter = 10.0;
    DesktopApp app(o);
    ASSERT_EQ(app.Run(), 0);
    EXPECT_TRUE(HasLine(app, "headless 540x960"));
    EXPECT_TRUE(HasLine(app, "scene loaded Loading"));
    EXPECT_TRUE(HasLine(app, "scene loaded Master"));
    EXPECT_TRUE(HasLine(app, "hub shown"));
    EXPECT_TRUE(HasLine(app, "screenshot " + o.screenshotPath + " scenes Master"));
    SDL_Surface* shot = IMG_Load(o.screenshotPath.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    EXPECT_GT(ColoursOf(shot), 3u);  // something is drawn, not one flat colour
    SDL_FreeSurface(shot);
}

TEST_F(DesktopAppTest, ARunThatDrawsOnlyWhenAskedStillWritesItsScreenshotOfTheHub) {
    DesktopOptions o = Headless();
    o.drawEachFrame = false;
    o.screenshotPath = (folder_ / "hub.png").string();
    o.screenshotAfter = 10.0;
    DesktopApp app(o);
    ASSERT_EQ(app.Run(), 0);
    EXPECT_TRUE(HasLine(app, "hub shown"));
    EXPECT_EQ(app.framesDrawn(), 1) << "only the screenshot's frame is drawn";
    SDL_Surface* shot = IMG_Load(o.screenshotPath.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_GT(ColoursOf(shot), 3u);
    SDL_FreeSurface(shot);
}

TEST_F(DesktopAppTest, ClosingTheAppKeepsStarsLevelAndUnlockedMinigames) {
    const auto minigame = static_cast<LEVEL_NAME>(3);
    bool unlockState = false;
    {
        // The inner scope destroys this app before the second one opens the same data folder.
        DesktopApp app(Headless());
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(RunUntil(app, "hub shown", 15.0));
        auto* store = Pelican::PlayerDataManager::Instance();
        ASSERT_NE(store, nullptr);
        store->SetStar(37);
        store->SetDisplayLevel(6);
        bool fresh = store->GetUnlockLvl(minigame);
        store->SetUnlockLvl(minigame);
        unlockState = store->GetUnlockLvl(minigame);
        // The test does not assume which value means unlocked. It needs only that the call changed
        // the value, so that the later comparison can tell saved data from a fresh start.
        ASSERT_NE(unlockState, fresh);
        app.Step(1.0 / 60.0);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);  // the window's close button
        // Step takes the quit event from the queue and reports the end by returning false.
        // Shutdown is then called separately.
        EXPECT_FALSE(app.Step(1.0 / 60.0));
        app.Shutdown();
    }
    DesktopApp again(Headless());
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(RunUntil(again, "hub shown", 15.0));
    // The manager is asked for again, since the pointer from the first app must not be used once
    // that app is gone.
    auto* store = Pelican::PlayerDataManager::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetStar(), 37);
    EXPECT_EQ(store->GetDisplayLevel(), 6);
    EXPECT_EQ(store->GetUnlockLvl(minigame), unlockState);
}

TEST_F(DesktopAppTest, AnAdCoversTheGameWithItsPlaceholderUntilItEnds) {
    DesktopOptions o = Headless();
    // Short enough for the countdown to end within the 1.5 seconds allowed below.
    o.adCloseSeconds = 1.0;
    DesktopApp app(o);
    ASSERT_TRUE(app.Start());
    ASSERT_TRUE(RunUntil(app, "hub shown", 15.0));
    auto* sdk = dynamic_cast<engine::sdk::SimulatedMediationSdk*>(
        &app.engine()->System<engine::PlatformServices>().mediation());
    ASSERT_NE(sdk, nullptr);
    ASSERT_TRUE(sdk->IsInitialized());
    sdk->LoadInterstitial("desktop-test");
    // Loading takes some frames, so the ad gets up to 120 of them, or 2 seconds, to become ready.
    for (int i = 0; i < 120 && !sdk->IsInterstitialReady("desktop-test"); ++i) app.Step(1.0 / 60.0);
    ASSERT_TRUE(sdk->IsInterstitialReady("desktop-test"));
    sdk->ShowInterstitial("desktop-test", "test");
    ASSERT_TRUE(RunUntil(app, "ad shown Mediation INTER", 1.0));
    app.Draw();
    std::string path = (folder_ / "ad.png").string();
    ASSERT_TRUE(app.SaveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    // In a 540x960 picture with no padding this is row 480, column 270, so index 480 * 540 + 270 =
    // 259470.
    Uint32 centre = static_cast<const Uint32*>(rgba->pixels)[(rgba->h / 2) * (rgba->pitch / 4) + rgba->w / 2];
    // The mask drops the alpha byte, so only red, green and blue are compared.
    EXPECT_EQ(centre & 0xFFFFFFu, 0xF2BF33u);  // the placeholder's panel covers the game
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    // No one is at the window: the ad ends when its countdown does, and the SDK reports it closed.
    EXPECT_FALSE(HasLine(app, "ad closed"));
    ASSERT_TRUE(RunUntil(app, "ad closed", 1.5));
    for (int i = 0; i < 10; ++i) app.Step(1.0 / 60.0);
    EXPECT_FALSE(sdk->ShowingAd().has_value());
}

TEST_F(DesktopAppTest, AClickOnAHubTileThroughWindowEventsOpensItsMinigame) {
    DesktopApp app(Headless());
    ASSERT_TRUE(app.Start());
    ASSERT_TRUE(RunUntil(app, "hub shown", 15.0));
    // The loading view still covers the hub for a moment: wait until a tile can take a click.
    auto tiles = app.HubTiles();
    // Up to 600 frames, or 10 seconds. HubTiles is asked again after each step because it stays
    // empty until a tile can take a click.
    for (int i = 0; i < 600 && tiles.empty(); ++i) {
        app.Step(1.0 / 60.0);
        tiles = app.HubTiles();
    }
    ASSERT_FALSE(tiles.empty()) << "no hub tile can take a click";
    // Tiles are placed in logical units but mouse events carry window pixels, so the centre is
    // converted first.
    engine::Vector2 p = app.WindowPointOf(tiles.front().centre);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        SDL_PushEvent(&e);
    }
    // The trace must name the very tile that was aimed at, which also proves that the point was
    // converted correctly.
    EXPECT_TRUE(RunUntil(app, "click " + tiles.front().path, 1.0));
    EXPECT_TRUE(RunUntil(app, "scene loaded Minigame_", 10.0));
}

}  // namespace
