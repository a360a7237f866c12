// Every minigame's first screen and its own end screens as the desktop front end draws them: each label reads
// against the picture really behind it (the game's world included), and nothing a player reads on the first
// screen lies under the banner.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UILoseNormal.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/app/desktop/DesktopGameFixture.h"
#include "tests/app/desktop/LabelCheck.h"

namespace {

using testsupport::LabelCheck;

// The minigames are walked in shards, so that each test stays short.
constexpr int kShards = 8;

// The test parameter is a shard number, which serves as the index of the first level that shard
// opens. Each shard plays in a DesktopGame of its own, built in SetUp and dropped in TearDown.
class MinigameScreensReadTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game_ =
            std::make_unique<testsupport::DesktopGame>("minigame_screens_read_" + std::to_string(GetParam()));
        // A fatal failure here makes gtest skip the test body, so no level is opened on a game
        // that did not start.
        ASSERT_TRUE(game_->started()) << "no hub tile takes a click";
    }
    void TearDown() override { game_.reset(); }
    engine::Engine& E() { return game_->E(); }
    void Run(double seconds) { game_->Run(seconds); }
    // Failures added here are not fatal: all findings of a screen are listed and the walk goes on.
    // An empty list reports nothing.
    void Report(const std::string& where, const std::vector<std::string>& findings) {
        for (const std::string& f : findings) ADD_FAILURE() << where << ": " << f;
    }
    // Filters by scene name, so that a screen of the same type in another scene, or in none, is
    // not charged to this minigame.
    template <typename Screen>
    std::vector<Screen*> OwnScreens(const std::string& scene) {
        std::vector<Screen*> own;
        for (Screen* s : E().FindObjectsOfType<Screen>(true))
            if (s->gameObject()->scene() && s->gameObject()->scene()->name() == scene) own.push_back(s);
        return own;
    }
    // Each screen is hidden again, with a short run after it, before the next is shown; otherwise
    // one would lie in the other's picture. A scene with no screen of a type passes over that
    // type.
    void CheckEndScreens(const std::string& scene) {
        auto check = [&](const std::string& what, const std::function<void(bool)>& show) {
            show(true);
            Run(0.8);
            Report(scene + " " + what, LabelCheck::Unreadable(game_->app()));
            show(false);
            Run(0.1);
        };
        for (auto* s : OwnScreens<UIGameWin>(scene))
            check("win screen", [s](bool on) { s->Show(on, false); });
        for (auto* s : OwnScreens<UILoseNormal>(scene)) check("lose screen", [s](bool on) { s->Show(on); });
        for (auto* s : OwnScreens<UIGameLose>(scene))
            check("challenge lose screen", [s](bool on) { s->Show(on); });
        for (auto* s : OwnScreens<UILoseHighscore>(scene))
            check("score screen", [s](bool on) {
                // Init comes before Show and is left out when hiding.
                if (on) s->Init(3, 0, true);
                s->Show(on);
            });
    }

    std::unique_ptr<testsupport::DesktopGame> game_;
};

TEST_P(MinigameScreensReadTest, EveryLabelReadsOnTheFirstScreenAndTheEndScreensAndNoneIsUnderTheBanner) {
    auto* gm = Pelican::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    int walked = 0;
    // Stepping by kShards gives shard 3 the levels 3, 11, 19 and so on, so no level is walked by
    // two shards.
    for (int level = GetParam(); level < static_cast<int>(gm->listLevels.size()); level += kShards) {
        const std::string scene = gm->listLevels[static_cast<size_t>(level)];
        if (!game_->Open(level, scene)) {
            ADD_FAILURE() << scene << " did not open";
            continue;
        }
        Run(2.0);
        Report(scene + " first screen", LabelCheck::Unreadable(game_->app()));
        Report(scene + " first screen", LabelCheck::UnderBanners(game_->app()));
        CheckEndScreens(scene);
        // Fatal, unlike a failed Open: the next level is opened from the hub, so the shard cannot
        // go on without getting back.
        ASSERT_TRUE(game_->Home(scene)) << scene << " did not close";
        Run(0.3);
        ++walked;
    }
    // Catches a shard that checked nothing: with only 5 levels, shard 5 would never enter the loop
    // and would fail here.
    EXPECT_GT(walked, 0);
}

// Range leaves out its end, giving 0 to 7. It must match the loop's step, or some levels would be
// skipped or walked twice.
INSTANTIATE_TEST_SUITE_P(Shards, MinigameScreensReadTest, ::testing::Range(0, kShards));

}  // namespace
