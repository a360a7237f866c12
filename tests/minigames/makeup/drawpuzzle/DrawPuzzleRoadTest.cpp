#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/ui/PopupRateGame.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/drawpuzzle/DrawLevel.h"
#include "minigames/makeup/drawpuzzle/DrawLevels.h"
#include "minigames/makeup/drawpuzzle/DrawManager.h"
#include "tests/minigames/makeup/HubRoad.h"

namespace {

namespace dp = TobiRK::Minigame::DrawPuzze;
using engine::Vector2;

class DrawPuzzleRoadTest : public makeuptest::HubRoadTest {
protected:
    dp::DrawManager* Manager() { return dp::DrawManager::Ins(); }
    dp::DrawLevel* Level() { return Manager() ? Manager()->currentLevel.get() : nullptr; }
    int Pref(const std::string& key, int def = -1) { return E().prefs().GetInt(key, def); }

    Vector2 Screen(Vector2 world) {
        engine::Vector3 s = Manager()->m_camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }

    // Presses on the first world point, moves through the others in steps of at most 0.2 units, one a
    // frame, and releases on the last; `during` runs while the pointer is still down.
    void Stroke(const std::vector<Vector2>& path, const std::function<void()>& during = {}) {
        engine::Input& input = *engine::Input::Current();
        input.InjectMouseDown(0, Screen(path.front()));
        RunFrames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            Vector2 a = path[i - 1];
            Vector2 b = path[i];
            int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / 0.2f)));
            for (int s = 1; s <= steps; ++s) {
                float t = static_cast<float>(s) / static_cast<float>(steps);
                input.InjectMouseMove(Screen({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}));
                RunFrames(1);
            }
        }
        if (during) during();
        input.InjectMouseUp(0, Screen(path.back()));
        RunFrames(1);
    }
    const std::vector<Vector2>& Solution(int template_) { return dp::DrawRecipes()[template_].solution; }
    // The win screen's replay, once the rate popup that may follow a win is turned down.
    bool Replay() {
        for (auto* rate : E().FindObjectsOfType<Pelican::UI::PopupRateGame>())
            if (rate->gameObject()->activeInHierarchy() && rate->btnNoThanks) {
                ClickObject(rate->btnNoThanks->gameObject());
                RunSeconds(0.5);
            }
        return ClickObject(Manager()->uIGameWin->btnReplay->gameObject());
    }
    int Marked() { return Level()->checkPoints->intCheck; }
};

TEST_F(DrawPuzzleRoadTest, FromTheHubTileThroughWipedStrokesAWinAHintedWinAndTheNextRun) {
    StartApp();
    OpenFromHub(LEVEL_NAME::LVL_DRAW_PUZZLE);
    ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_DRAW_PUZZLE");
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->gameObject()->name(), "DrawLevel_1");
    EXPECT_EQ(Manager()->levelControl->levelText->text(), "LEVEL 1");
    // The first level shows its stroke and offers no hint.
    EXPECT_TRUE(Level()->objectTut->activeSelf());
    EXPECT_FALSE(Manager()->btnHint->gameObject()->activeSelf());
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"].value("level", 0), 1);

    // Over every point but out of the area once: wiped at the release, no win.
    std::vector<Vector2> out = Solution(0);
    out.insert(out.begin() + 2, Vector2{-1.5f, -5.0f});
    Stroke(out, [&] { EXPECT_GT(Manager()->polyline->Count(), 10); });
    EXPECT_EQ(Manager()->polyline->Count(), 0);
    EXPECT_FALSE(Manager()->IsWon());
    // A stroke that misses the last point; the next stroke counts from zero.
    std::vector<Vector2> part(Solution(0).begin(), Solution(0).end() - 1);
    // The drawing loop plays while the finger is down and pauses when it lifts.
    engine::AudioSource* loop = Manager()->soundAllLoop->fxSound.get();
    ASSERT_NE(loop, nullptr);
    Stroke(part, [&] {
        EXPECT_EQ(Marked(), 4);
        EXPECT_TRUE(loop->isPlaying() && loop->loop);
        EXPECT_EQ(loop->clip, Manager()->soundAllLoop->audioClips.at(0));
    });
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(Marked(), 0);
    EXPECT_FALSE(Manager()->IsWon());
    Stroke({Solution(0).back(), {3.5f, 2.0f}}, [&] { EXPECT_EQ(Marked(), 1); });
    EXPECT_FALSE(Manager()->IsWon());

    // The solution wins; a second full stroke during the wait is not taken.
    Stroke(Solution(0));
    EXPECT_TRUE(Manager()->IsWon());
    EXPECT_FALSE(Level()->goBefore->activeSelf());
    EXPECT_TRUE(Level()->goAfter->activeSelf());
    Stroke(Solution(0), [&] { EXPECT_EQ(Manager()->polyline->Count(), 0); });
    RunSeconds(2.0);
    ASSERT_TRUE(Manager()->uIGameWin->IsShow());
    EXPECT_EQ(Pref(dp::DrawManager::kLevelKey), 1);
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"].value("level", 0), 1);
    EXPECT_EQ(wins[0]["params"].value("hints_used", -1), 0);

    // The replay plays the second puzzle: the hint is offered and shows the stroke once bought.
    ASSERT_TRUE(Replay());
    RunSeconds(2.5);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->gameObject()->name(), "DrawLevel_2");
    EXPECT_EQ(Manager()->levelControl->levelText->text(), "LEVEL 2");
    EXPECT_FALSE(Level()->objectTut->activeSelf());
    ASSERT_TRUE(Manager()->btnHint->gameObject()->activeSelf());
    // A press on the hint button draws nothing.
    engine::Input& input = *engine::Input::Current();
    engine::Vector3 corners[4];
    Manager()->btnHint->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    Vector2 onHint = engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    input.InjectMouseDown(0, onHint);
    RunFrames(2);
    input.InjectMouseMove(Screen({0, 0}));
    RunFrames(2);
    EXPECT_EQ(Manager()->polyline->Count(), 0);
    input.InjectMouseUp(0, Screen({0, 0}));
    RunFrames(2);
    ASSERT_TRUE(ClickObject(Manager()->btnHint->gameObject()));
    RunSeconds(3.5);
    EXPECT_TRUE(Level()->objectTut->activeSelf());
    EXPECT_EQ(Manager()->hintUsed, 1);
    Stroke(Solution(1));
    EXPECT_FALSE(Level()->objectTut->activeSelf());
    RunSeconds(2.0);
    ASSERT_TRUE(Manager()->uIGameWin->IsShow());
    wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_EQ(wins[1]["params"].value("level", 0), 2);
    EXPECT_EQ(wins[1]["params"].value("hints_used", -1), 1);
    size_t quits = Events("corvid_level_lose").size();
    ASSERT_TRUE(ClickObject(Manager()->uIGameWin->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(Events("corvid_level_lose").size(), quits);  // a won level is no quit

    // The next run starts at the third puzzle; leaving it by the bar's home button reports the quit.
    RestartApp();
    StartApp();
    OpenFromHub(LEVEL_NAME::LVL_DRAW_PUZZLE);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->gameObject()->name(), "DrawLevel_3");
    EXPECT_EQ(Manager()->levelControl->levelText->text(), "LEVEL 3");
    ASSERT_TRUE(ClickObject(Ui()->uiInGameNormal->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    auto lost = Events("corvid_level_lose");
    ASSERT_FALSE(lost.empty());
    EXPECT_EQ(lost.back()["params"].value("level", 0), 3);
}

TEST_F(DrawPuzzleRoadTest, EveryPuzzleIsSolvedByItsStrokeAndTheCounterWrapsOverTheTemplates) {
    StartApp();
    const int count = static_cast<int>(dp::DrawRecipes().size());
    ASSERT_EQ(count, 5);
    // Each win screen's replay opens the level the counter was set to.
    OpenFromHub(LEVEL_NAME::LVL_DRAW_PUZZLE);
    for (int stored : {0, 1, 2, 3, 4, 9}) {
        if (stored != 0) {
            E().prefs().SetInt(dp::DrawManager::kLevelKey, stored);
            ASSERT_TRUE(Replay());
            RunSeconds(2.5);
        }
        ASSERT_NE(Level(), nullptr) << stored;
        int shown = stored % count;
        EXPECT_EQ(Level()->gameObject()->name(), "DrawLevel_" + std::to_string(shown + 1));
        ASSERT_FALSE(Events("corvid_level_start").empty());
        EXPECT_EQ(Events("corvid_level_start").back()["params"].value("level", 0), stored + 1);
        Stroke(Solution(shown));
        RunSeconds(3.0);
        ASSERT_TRUE(Manager()->uIGameWin->IsShow()) << stored;
        EXPECT_EQ(Pref(dp::DrawManager::kLevelKey), stored + 1);
    }
    // The straight line between two points of a walled puzzle runs into a wall.
    E().prefs().SetInt(dp::DrawManager::kLevelKey, 1);
    ASSERT_TRUE(Replay());
    RunSeconds(2.5);
    const auto& zigzag = dp::DrawRecipes()[1].points;
    Stroke({zigzag[0], zigzag[1], zigzag[2], zigzag[3]});
    EXPECT_FALSE(Manager()->IsWon());
    EXPECT_FALSE(Level()->InsideArea({0, 2}));  // on the upper wall
    EXPECT_TRUE(Level()->InsideArea({0, 0}));
}

TEST_F(DrawPuzzleRoadTest, TheCameraShowsThePuzzleWidthOnTallScreensAndNoTemplatesLeavesOnlyHome) {
    EXPECT_FLOAT_EQ(dp::DrawManager::OrthographicSize(9.0f / 16.0f, 0.5625f), 9.6f);
    EXPECT_NEAR(dp::DrawManager::OrthographicSize(9.0f / 19.5f, 0.5625f), 11.7f, 0.01f);

    LoadMaster();
    engine::SceneObject* obj = E().CreateObject("DrawManager");
    auto* manager = obj->AddComponent<dp::DrawManager>();
    RunFrames(2);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "no level templates"));
    EXPECT_EQ(manager->currentLevel.get(), nullptr);
    E().Destroy(obj);
    RunFrames(1);
}

}  // namespace
