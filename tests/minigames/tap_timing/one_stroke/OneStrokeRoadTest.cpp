#include "core/ui/UIInGameNormal.h"
#include "minigames/tap_timing/one_stroke/GridView.h"
#include "minigames/tap_timing/one_stroke/SelectWindows.h"
#include "tests/minigames/tap_timing/one_stroke/OneStrokeRoad.h"

namespace onestroketest {
namespace {

// The tile opens the pack list; Beginner level 1 is solved by one drag, reported won once, marked won and
// followed by level 2; leaving to the pack list reports level 2 lost; the progress survives a restart.
TEST_F(OneStrokeRoadTest, FromItsTileAStrokeWinsLeavingLosesAndTheProgressStaysAfterARestart) {
    StartApp();
    Open();
    EXPECT_TRUE(Shown("GW_LEVEL_PACK"));
    EXPECT_FALSE(Shown("GW_GAME_SELECT"));
    EXPECT_EQ(TextOf("GW_LEVEL_PACK/PackBeginner/TxtPercent"), "0%");
    EXPECT_EQ(E().prefs().GetString("OneLine"), R"({"beginner":[],"medium":[],"expert":[],"master":[]})");

    OpenPack("Beginner");
    EXPECT_EQ(TextOf("GW_GAME_PLAY/TopBar/TxtLevel"), "LEVEL 1");
    EXPECT_TRUE(Board()->finger->activeSelf());
    // The finger runs along the solution at an even speed: eight one-unit links in 4 s.
    int even = 0;
    engine::Vector3 was = Board()->finger->transform()->position();
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        engine::Vector3 now = Board()->finger->transform()->position();
        float step = (now - was).magnitude();
        if (step > 0.028f && step < 0.039f) ++even;
        was = now;
    }
    EXPECT_GE(even, 50);
    auto starts = EventsOf("corvid_level_start", kBeginner);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"]["level"], 1);
    // The first board: a 3 x 3 snake from the top-left cell.
    EXPECT_EQ(Solution(), (std::vector<int>{0, 1, 2, 5, 4, 3, 6, 7, 8}));
    EXPECT_FLOAT_EQ(Board()->mainCam->orthographicSize, 3.0f);

    Stroke(Solution());
    EXPECT_TRUE(Cell(8)->objBlockEnd->activeSelf());
    EXPECT_FALSE(Board()->finger->activeSelf());
    auto wins = EventsOf("corvid_level_win", kBeginner);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["level"], 1);
    RunSeconds(1.0);
    EXPECT_TRUE(Shown("GW_NEXT_PUZZLE"));
    EXPECT_FALSE(Shown("GW_NEXT_PUZZLE/Panel/BtnNext"));  // the automatic advance is pending
    EXPECT_EQ(E().prefs().GetString("OneLine"), R"({"beginner":[1],"medium":[],"expert":[],"master":[]})");
    RunSeconds(2.5);
    EXPECT_FALSE(Shown("GW_NEXT_PUZZLE"));
    EXPECT_EQ(TextOf("GW_GAME_PLAY/TopBar/TxtLevel"), "LEVEL 2");
    EXPECT_EQ(Key("levelBeginner"), 2);
    EXPECT_EQ(Events("corvid_level_win").size(), 1u);  // one report a solve
    ASSERT_FALSE(EventsOf("corvid_level_start", kBeginner).empty());
    EXPECT_EQ(EventsOf("corvid_level_start", kBeginner).back()["params"]["level"], 2);
    EXPECT_NE(std::find(placements.begin(), placements.end(), "inter_in_game_oneline"), placements.end());

    // Leaving to the pack list: level 2 lost, an interstitial offered, the core bar back.
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnPacks"));
    EXPECT_TRUE(Shown("GW_LEVEL_PACK"));
    auto loses = EventsOf("corvid_level_lose", kBeginner);
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["level"], 2);
    EXPECT_EQ(loses[0]["params"]["reason"], "stuck_level");
    EXPECT_EQ(placements.back(), "inter_select_pack_oneline");
    EXPECT_EQ(TextOf("GW_LEVEL_PACK/PackBeginner/TxtPercent"), "3%");  // 1 of 32

    // Home through the core bar, then a new run of the app on the same data.
    ASSERT_TRUE(Ui()->uiInGameNormal->IsShow());
    ASSERT_TRUE(ClickObject(Ui()->uiInGameNormal->btnHome->gameObject()));
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    Open();
    EXPECT_EQ(TextOf("GW_LEVEL_PACK/PackBeginner/TxtPercent"), "3%");
    OpenPack("Beginner");
    EXPECT_EQ(TextOf("GW_GAME_PLAY/TopBar/TxtLevel"), "LEVEL 2");
    EXPECT_FALSE(Board()->finger->activeSelf());
    // The menu leads to the game list with the game's whole progress, and back to its packs.
    ASSERT_TRUE(Click("GW_GAME_PLAY/TopBar/BtnMenu"));
    EXPECT_TRUE(Shown("GW_GAME_SELECT"));
    EXPECT_EQ(TextOf("GW_GAME_SELECT/GameButton/TxtPassed"), "1/128");
    ASSERT_TRUE(Click("GW_GAME_SELECT/GameButton/Button"));
    EXPECT_TRUE(Shown("GW_LEVEL_PACK"));
}

// Replay rebuilds the level; the level list starts any level, marks the won ones and leads back to the packs.
TEST_F(OneStrokeRoadTest, TheLevelListStartsAnyLevelAndMarksTheWonOnes) {
    StartApp();
    Open();
    OpenPack("Beginner");
    SolveAndAdvance();
    Stroke({Solution()[0], Solution()[1]});
    EXPECT_EQ(StrokeIds().size(), 2u);
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnReplay"));
    EXPECT_EQ(StrokeIds().size(), 1u);
    EXPECT_EQ(TextOf("GW_GAME_PLAY/TopBar/TxtLevel"), "LEVEL 2");

    ASSERT_TRUE(engine::UiDriver(E()).Click(Path("GW_GAME_PLAY/TopBar/BtnBack")));
    // The level list waits for the play window's quarter-second fade-out.
    int waited = 0;
    for (; waited < 60 && !Shown("GW_LEVEL_SELECT"); ++waited) RunFrames(1);
    ASSERT_TRUE(Shown("GW_LEVEL_SELECT"));
    EXPECT_NEAR(waited, 15, 2);
    EXPECT_FALSE(Shown("GW_GAME_PLAY"));
    EXPECT_EQ(TextOf("GW_LEVEL_SELECT/Title"), "Beginner");
    auto* list = OnelineGame::GW_LEVEL_SELECT::instance;
    ASSERT_EQ(list->listLevelButton.size(), 32u);
    // The buttons pop up in turn, a hundredth of a second apart.
    auto scaleOf = [&](size_t i) { return list->listLevelButton[i]->transform()->localScale().x; };
    RunSeconds(0.15);
    EXPECT_GT(scaleOf(0), 0.3f);
    EXPECT_GT(scaleOf(0), scaleOf(8));
    EXPECT_FLOAT_EQ(scaleOf(31), 0.0f);
    RunSeconds(0.5);
    for (size_t i = 0; i < 32; ++i) EXPECT_FLOAT_EQ(scaleOf(i), 1.0f) << i;
    EXPECT_TRUE(list->listLevelButton[0]->passed());
    EXPECT_FALSE(list->listLevelButton[1]->passed());
    EXPECT_EQ(Events("corvid_level_lose").size(), 0u);  // the level list reports nothing

    // A drag of the list marks the grid as dragged until half a second after the release.
    {
        engine::Vector3 corners[4];
        list->listLevelButton[9]->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        engine::Vector2 at =
            engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
        auto& input = engine::Input::Of(E());
        input.InjectPointerDown(0, at);
        RunFrames(1);
        for (int i = 1; i <= 6; ++i) {
            input.InjectPointerMove(0, {at.x, at.y - 15.0f * static_cast<float>(i)});
            RunFrames(1);
        }
        EXPECT_TRUE(list->gridView->isDraging);
        input.InjectPointerUp(0, {at.x, at.y - 90.0f});
        RunSeconds(0.4);
        EXPECT_TRUE(list->gridView->isDraging);
        RunSeconds(0.2);
        EXPECT_FALSE(list->gridView->isDraging);
        RunSeconds(1.0);
    }

    ASSERT_TRUE(ClickObject(list->listLevelButton[4]->gameObject(), 0.05));
    // Leaving, every button shrinks away.
    for (size_t i : {0u, 4u, 31u}) EXPECT_LT(scaleOf(i), 0.9f) << i;
    RunSeconds(0.55);
    ASSERT_TRUE(Shown("GW_GAME_PLAY"));
    EXPECT_EQ(TextOf("GW_GAME_PLAY/TopBar/TxtLevel"), "LEVEL 5");
    SolveAndAdvance();
    EXPECT_EQ(TextOf("GW_GAME_PLAY/TopBar/TxtLevel"), "LEVEL 6");
    EXPECT_EQ(E().prefs().GetString("OneLine"), R"({"beginner":[1,5],"medium":[],"expert":[],"master":[]})");
    // Solved again, a level stands once in the won list.
    ASSERT_TRUE(Click("GW_GAME_PLAY/TopBar/BtnBack"));
    ASSERT_TRUE(ClickObject(list->listLevelButton[0]->gameObject()));
    EXPECT_EQ(TextOf("GW_GAME_PLAY/TopBar/TxtLevel"), "LEVEL 1");
    SolveAndAdvance();
    EXPECT_EQ(E().prefs().GetString("OneLine"), R"({"beginner":[1,5],"medium":[],"expert":[],"master":[]})");
    // The menu, like the level list, reports nothing.
    ASSERT_TRUE(Click("GW_GAME_PLAY/TopBar/BtnMenu"));
    EXPECT_TRUE(Shown("GW_GAME_SELECT"));
    EXPECT_EQ(Events("corvid_level_lose").size(), 0u);
    ASSERT_TRUE(Click("GW_GAME_SELECT/GameButton/Button"));
    ASSERT_TRUE(Shown("GW_LEVEL_PACK"));
    ASSERT_TRUE(Click("GW_LEVEL_PACK/PackBeginner/Button"));
    ASSERT_TRUE(Click("GW_GAME_PLAY/TopBar/BtnBack"));
    ASSERT_TRUE(Click("GW_LEVEL_SELECT/BtnPacks"));
    EXPECT_TRUE(Shown("GW_LEVEL_PACK"));
    EXPECT_EQ(TextOf("GW_LEVEL_PACK/PackBeginner/TxtPercent"), "6%");
}

}  // namespace
}  // namespace onestroketest
