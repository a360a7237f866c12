#include <algorithm>
#include <cmath>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/data/TypeSpecialItem.h"
#include "core/sound/SBridge_SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/tap_timing/one_stroke/AudioManager.h"
#include "minigames/tap_timing/one_stroke/GameColorManager.h"
#include "minigames/tap_timing/one_stroke/LevelText.h"
#include "minigames/tap_timing/one_stroke/PlayWindow.h"
#include "minigames/tap_timing/one_stroke/SelectWindows.h"
#include "tests/minigames/tap_timing/one_stroke/OneStrokeRoad.h"

namespace onestroketest {
namespace {

using OnelineGame::GameState;

// A 4 x 3 board whose stroke runs along the top row, back along the middle row and on along the bottom
// row; the bottom-right cell (11) is a wall.
//    0  1  2  3
//    4  5  6  7
//    8  9 10 [11]
constexpr const char* kSmallBoard = "4,3,0,1,2,3,7,6,5,4,8,9,10";

class OneStrokeRulesTest : public OneStrokeRoadTest {
protected:
    void OpenSmallBoard() {
        OverrideLevel("Beginner", 1, kSmallBoard);
        StartApp();
        Open();
        OpenPack("Beginner");
        ASSERT_EQ(Board()->listBlocks.size(), 12u);
    }
};

// Presses and drags extend to an empty orthogonal neighbour of the head, step back onto the cell before
// it, and only a press cuts back to a stroke cell; walls, diagonals, skipped cells and the head itself
// do nothing. Every change vibrates once; the last open cell ends the stroke.
TEST_F(OneStrokeRulesTest, StrokesGrowStepBackAndCutOnlyByTheRules) {
    OpenSmallBoard();
    EXPECT_TRUE(Cell(11)->isWall());
    EXPECT_FALSE(Cell(10)->isWall());
    EXPECT_TRUE(Cell(0)->isFiled());
    EXPECT_TRUE(Cell(0)->startBlockDot->activeSelf());
    EXPECT_EQ(StrokeIds(), (std::vector<int>{0}));
    size_t buzz = Vibrations();

    struct Move {
        const char* what;
        std::vector<int> cells;  // one cell: a press; more: a drag through them
        std::vector<int> stroke;
        bool vibrates;
    };
    const Move moves[] = {
        {"a diagonal neighbour", {5}, {0}, false},
        {"the head itself", {0}, {0}, false},
        {"a cell two steps away", {2}, {0}, false},
        {"a drag to the right", {0, 1, 2, 3}, {0, 1, 2, 3}, true},
        {"the wall", {11}, {0, 1, 2, 3}, false},
        {"a drag back one cell at a time", {3, 2, 1}, {0, 1}, true},
        {"the start cannot be stepped off", {1, 0}, {0}, true},
        {"out again and down", {0, 1, 2, 3, 7, 6}, {0, 1, 2, 3, 7, 6}, true},
        {"a drag over the start does not cut", {6, 5, 1, 0}, {0, 1, 2, 3, 7, 6, 5}, true},
        {"a press on a stroke cell cuts back to it", {2}, {0, 1, 2}, true},
        {"a press on the start cuts the whole stroke", {0}, {0}, true},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        if (m.cells.size() == 1)
            Press(m.cells.front());
        else
            Stroke(m.cells);
        EXPECT_EQ(StrokeIds(), m.stroke);
        EXPECT_EQ(Vibrations() > buzz, m.vibrates);
        buzz = Vibrations();
        // Exactly the stroke is filled, linked in order.
        for (int id = 0; id < 12; ++id) {
            bool on = std::find(m.stroke.begin(), m.stroke.end(), id) != m.stroke.end();
            EXPECT_EQ(Cell(id)->isFiled(), on) << id;
        }
        for (size_t i = 0; i + 1 < m.stroke.size(); ++i)
            EXPECT_EQ(Cell(m.stroke[i])->nextBlock(), Cell(m.stroke[i + 1]));
        EXPECT_EQ(Cell(m.stroke.back())->nextBlock(), nullptr);
    }
    EXPECT_TRUE(Events("corvid_level_win").empty());

    // The last open cell, reached by a drag, solves the board; touches are then ignored.
    Stroke({0, 1, 2, 3, 7, 6, 5, 4, 8, 9, 10});
    EXPECT_EQ(State().gameState, GameState::WIN);
    EXPECT_TRUE(Cell(10)->objBlockEnd->activeSelf());
    EXPECT_EQ(EventsOf("corvid_level_win", kBeginner).size(), 1u);
    Press(2);
    EXPECT_EQ(StrokeIds().size(), 11u);
    // The back, replay and packs buttons wait for the next board.
    EXPECT_FALSE(engine::UiDriver(E()).IsClickable(Path("GW_GAME_PLAY/TopBar/BtnBack")));
    EXPECT_FALSE(engine::UiDriver(E()).IsClickable(Path("GW_GAME_PLAY/BottomBar/BtnReplay")));
    // The sweep: the wall shakes, the stroke lights up cell by cell (the start with its ring), then the
    // next-puzzle window is laid over the board.
    EXPECT_FALSE(Shown("GW_NEXT_PUZZLE"));
    float shaken = 0.0f;
    float pulsed = 0.0f;
    for (int frame = 0; frame < 42; ++frame) {
        RunFrames(1);
        shaken = std::max(shaken, std::fabs(Cell(11)->ani->transform()->localScale().x - 1.0f));
        pulsed = std::max(pulsed, Cell(0)->startBlockDot->transform()->localScale().x);
    }
    EXPECT_GT(shaken, 0.05f);
    EXPECT_NEAR(pulsed, 1.05f, 0.01f);  // the start dot swells to 1.05 over half the sweep
    for (int id : {0, 1, 2, 3, 7, 6, 5, 4, 8, 9, 10}) EXPECT_TRUE(Cell(id)->objLineEnd->activeSelf()) << id;
    EXPECT_TRUE(Cell(0)->objCircleEnd->activeSelf());
    EXPECT_FALSE(Cell(1)->objCircleEnd->activeSelf());
    EXPECT_TRUE(Shown("GW_NEXT_PUZZLE"));
    RunSeconds(2.8);
    EXPECT_EQ(State().gameState, GameState::PLAYING);
    EXPECT_TRUE(engine::UiDriver(E()).IsClickable(Path("GW_GAME_PLAY/TopBar/BtnBack")));
    EXPECT_EQ(Events("corvid_level_win").size(), 1u);
}

// A level text is read once and kept for the run; a level with no text is looked for again next time.
TEST_F(OneStrokeRulesTest, LevelTextsAreReadOnceAndAMissingOneIsLookedForAgain) {
    OverrideLevel("Medium", 40, "2,1,0,1");
    StartApp();
    Open();
    EXPECT_EQ(State().LoadLevel("Medium", 40), "2,1,0,1\n");
    OverrideLevel("Medium", 40, "2,1,1,0");
    EXPECT_EQ(State().LoadLevel("Medium", 40), "2,1,0,1\n");
    EXPECT_EQ(State().LoadLevel("Medium", 41), "");
    OverrideLevel("Medium", 41, "3,1,0,1,2");
    EXPECT_EQ(State().LoadLevel("Medium", 41), "3,1,0,1,2\n");
}

// The board goes with its scene: an app restarted in the same process points at no board of the last run
// and builds its own when a pack opens.
TEST_F(OneStrokeRulesTest, ARestartedAppKeepsNoBoardOfTheLastRun) {
    OpenSmallBoard();
    RestartApp();
    EXPECT_EQ(Board(), nullptr);
    StartApp();
    Open();
    EXPECT_EQ(Board(), nullptr);  // the pack list shows; no board is built yet
    OpenPack("Beginner");
    EXPECT_FALSE(Board()->listBlocks.empty());
}

// After 5 s without a press the hint button pulses; a press stops it at its next odd step.
TEST_F(OneStrokeRulesTest, AnIdleBoardPulsesTheHintButtonUntilAPress) {
    OpenSmallBoard();
    engine::Transform* hint = OnelineGame::GW_GAME_PLAY::instance->bHint->transform();
    // The last release was the pack button's click, 0.6 s before.
    RunSeconds(4.2);
    EXPECT_FLOAT_EQ(hint->localScale().x, 1.0f);
    float grown = 1.0f;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        grown = std::max(grown, hint->localScale().x);
    }
    EXPECT_GT(grown, 1.05f);
    engine::Input::Of(E()).InjectPointerDown(0, {540, 520});
    RunFrames(1);
    EXPECT_TRUE(Board()->isPauseHints) << Board()->step;
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(hint->localScale().x, 1.0f) << Board()->step;
    EXPECT_EQ(Board()->step % 2, 1) << "the pulse stops at the end of an odd step only";
    engine::Input::Of(E()).InjectPointerUp(0, {540, 520});
    RunFrames(2);
}

// The pause popups, which nothing in the puzzle opens: the hint popup holds the board until its cancel; the
// reward-video popup's buttons return to play.
TEST_F(OneStrokeRulesTest, ThePausePopupsHoldTheBoardUntilTheyClose) {
    OpenSmallBoard();
    EXPECT_FALSE(Shown("GW_GAME_PLAY/PopupHint"));
    EXPECT_FALSE(Shown("GW_GAME_PLAY/PopupRewardVideo"));
    OnelineGame::GW_GAME_PLAY::instance->popupHint->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(State().gameState, GameState::PAUSING);
    Press(4);
    EXPECT_EQ(StrokeIds(), (std::vector<int>{0}));
    ASSERT_TRUE(Click("GW_GAME_PLAY/PopupHint/BtnCancel"));
    EXPECT_FALSE(Shown("GW_GAME_PLAY/PopupHint"));
    EXPECT_EQ(State().gameState, GameState::PLAYING);
    Press(4);
    EXPECT_EQ(StrokeIds(), (std::vector<int>{0, 4}));

    for (const char* button : {"BtnGetMoreHints", "BtnCancel"}) {
        SCOPED_TRACE(button);
        OnelineGame::GW_GAME_PLAY::instance->transform()
            ->Find("PopupRewardVideo")
            ->gameObject()
            ->SetActive(true);
        State().gameState = GameState::PAUSING;
        ASSERT_TRUE(Click(std::string("GW_GAME_PLAY/PopupRewardVideo/") + button));
        EXPECT_FALSE(Shown("GW_GAME_PLAY/PopupRewardVideo"));
        EXPECT_EQ(State().gameState, GameState::PLAYING);
    }
}

// A hint drops the stroke and fills the first 3 links of the solution, the next one 6; the count is kept
// per pack; at none left a rewarded video gives one hint and stores nothing; a hint that completes the
// path solves the board.
TEST_F(OneStrokeRulesTest, HintsFillTheSolutionCountPerPackAndComeFromVideosWhenNoneAreLeft) {
    OpenSmallBoard();
    // The first visit of the day gave every pack a fourth hint.
    EXPECT_EQ(Key("HintsBeginner"), 4);
    EXPECT_EQ(Key("HintsMedium"), 4);
    EXPECT_EQ(TextOf("GW_GAME_PLAY/BottomBar/BtnHint/AmountHint/Text"), "4");
    Stroke({0, 1});
    Press(0);
    Stroke({0, 1, 2, 3, 7});
    Press(3);  // a stroke of the player's own, cut back
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnHint"));
    EXPECT_EQ(StrokeIds(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Key("HintsBeginner"), 3);
    Stroke({3, 7});
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnHint"));
    EXPECT_EQ(StrokeIds(), (std::vector<int>{0, 1, 2, 3, 7, 6, 5}));
    EXPECT_EQ(TextOf("GW_GAME_PLAY/BottomBar/BtnHint/AmountHint/Text"), "2");
    // Drawing goes on from the last hinted cell.
    Press(4);
    EXPECT_EQ(StrokeIds().back(), 4);

    // The last hint switches the button to the video.
    E().prefs().SetInt("HintsBeginner", 1);
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnReplay"));
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnHint"));
    EXPECT_EQ(Key("HintsBeginner"), 0);
    EXPECT_FALSE(Shown("GW_GAME_PLAY/BottomBar/BtnHint/AmountHint"));
    EXPECT_TRUE(Shown("GW_GAME_PLAY/BottomBar/BtnHint/IconVideo"));
    EXPECT_TRUE(rewarded.empty());
    // A video that does not pay leaves the board; one that pays gives the next hint.
    videosPay = false;
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnHint"));
    EXPECT_EQ(rewarded, (std::vector<std::string>{"video_hint_oneline"}));
    EXPECT_EQ(StrokeIds().size(), 4u);
    videosPay = true;
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnHint"));
    EXPECT_EQ(StrokeIds().size(), 7u);
    EXPECT_EQ(Key("HintsBeginner"), 0);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnHint"));
    EXPECT_EQ(StrokeIds().size(), 10u);
    EXPECT_EQ(State().gameState, GameState::PLAYING);
    // The next paid hint completes the path: the board is solved at once, reported once.
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnHint"));
    EXPECT_EQ(State().gameState, GameState::WIN);
    EXPECT_EQ(Events("corvid_level_win").size(), 1u);
    // While the win runs out the hint button is hidden, and a hint would do nothing.
    EXPECT_FALSE(Shown("GW_GAME_PLAY/BottomBar/BtnHint"));
    OnelineGame::GW_GAME_PLAY::instance->ShowHintPoupup();
    EXPECT_EQ(rewarded.size(), 4u);
    EXPECT_EQ(Events("corvid_level_win").size(), 1u);
    RunSeconds(3.0);

    // Hints count per pack: Medium kept its own.
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnPacks"));
    OpenPack("Medium");
    EXPECT_EQ(TextOf("GW_GAME_PLAY/BottomBar/BtnHint/AmountHint/Text"), "4");
    EXPECT_EQ(Key("HintsBeginner"), 0);
}

// One star counter serves Beginner (a star every third win) and Medium (every second); Expert and Master
// give one on every win. Wins are solved with the pointer.
TEST_F(OneStrokeRulesTest, StarsComeByPackWithOneCounterForBeginnerAndMedium) {
    StartApp();
    Open();
    auto stars = [&] { return Store()->GetStar(); };
    struct Win {
        const char* pack;
        bool star;
    };
    OpenPack("Beginner");
    int before = stars();
    std::string pack = "Beginner";
    for (const Win& w : {Win{"Beginner", false}, Win{"Beginner", false}, Win{"Beginner", true},
                         Win{"Medium", false}, Win{"Medium", true}, Win{"Beginner", false},
                         Win{"Medium", true}, Win{"Expert", true}, Win{"Master", true}}) {
        SCOPED_TRACE(std::string(w.pack) + " win");
        if (pack != w.pack) {
            ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnPacks"));
            OpenPack(w.pack);
            pack = w.pack;
        }
        SolveAndAdvance();
        RunSeconds(2.0);
        EXPECT_EQ(stars() > before, w.star);
        before = stars();
    }
}

// Past its authored end a pack plays random levels 20..31 while the title counts on; such wins are kept in
// the record but never count in the percentages.
TEST_F(OneStrokeRulesTest, PastTheEndOfAPackRandomLevelsPlayAndTheirWinsDoNotRaiseTheProgress) {
    StartApp();
    E().prefs().SetInt("levelBeginner", 33);
    Open();
    OpenPack("Beginner");
    EXPECT_EQ(TextOf("GW_GAME_PLAY/TopBar/TxtLevel"), "LEVEL 33");
    std::string text;
    for (int level = 20; level <= 31 && text.empty(); ++level) {
        std::string candidate = State().LoadLevel("Beginner", level);
        auto layout = OnelineGame::ParseLevelText(candidate);
        if (layout && layout->path == Solution()) text = candidate;
    }
    EXPECT_FALSE(text.empty());
    SolveAndAdvance();
    EXPECT_EQ(TextOf("GW_GAME_PLAY/TopBar/TxtLevel"), "LEVEL 34");
    EXPECT_EQ(E().prefs().GetString("OneLine"), R"({"beginner":[33],"medium":[],"expert":[],"master":[]})");
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnPacks"));
    EXPECT_EQ(TextOf("GW_LEVEL_PACK/PackBeginner/TxtPercent"), "0%");
    ASSERT_TRUE(Click("GW_LEVEL_PACK/BtnGames"));
    EXPECT_EQ(TextOf("GW_GAME_SELECT/GameButton/TxtPassed"), "0/128");
}

// A malformed level text, or a file cut short, counts as missing: its start is reported and the player is
// back on the pack list; an unreadable progress record starts empty and is saved so.
TEST_F(OneStrokeRulesTest, AMalformedLevelLeadsBackToThePacksAndAnUnreadableRecordStartsEmpty) {
    OverrideLevel("Medium", 1, "5,5,0,1,x");
    OverrideLevel("Beginner", 1, std::string(kSmallBoard).substr(0, 13), false);  // "4,3,0,1,2,3,7"
    StartApp();
    E().prefs().SetString("OneLine", R"({"beginner":"lots"})");
    Open();
    EXPECT_EQ(E().prefs().GetString("OneLine"), R"({"beginner":[],"medium":[],"expert":[],"master":[]})");
    OpenPack("Medium");
    EXPECT_EQ(EventsOf("corvid_level_start", kMedium).size(), 1u);
    EXPECT_TRUE(Board()->listBlocks.empty());
    RunSeconds(1.0);
    EXPECT_TRUE(Shown("GW_LEVEL_PACK"));
    EXPECT_FALSE(Shown("GW_GAME_PLAY"));
    OpenPack("Beginner");
    EXPECT_TRUE(Board()->listBlocks.empty());
    RunSeconds(1.0);
    EXPECT_TRUE(Shown("GW_LEVEL_PACK"));
    // The next pack still plays.
    OpenPack("Expert");
    EXPECT_FALSE(Board()->listBlocks.empty());
    // A record in memory stays when the store's text is read again.
    E().prefs().SetString("OneLine", R"({"beginner":[4],"medium":[],"expert":[],"master":[]})");
    State().LoadDataSave();
    EXPECT_TRUE(State().dataSaveDict.at("OneLine").beginner.empty());
}

// Fresh, every pack has 3 hints and the first visit of a day adds one to each; a second visit the same day
// adds none, the next day one more.
TEST_F(OneStrokeRulesTest, EachNewDayGivesEveryPackOneMoreHint) {
    StartApp();
    for (const char* pack : {"Beginner", "Medium", "Expert", "Master"})
        EXPECT_EQ(Key(std::string("Hints") + pack), -1) << pack;
    Open();
    for (const char* pack : {"Beginner", "Medium", "Expert", "Master"})
        EXPECT_EQ(Key(std::string("Hints") + pack), 4) << pack;
    GM()->LoadHome();
    RunSeconds(2.0);
    Open();
    EXPECT_EQ(Key("HintsExpert"), 4);
    GM()->LoadHome();
    RunSeconds(2.0);
    E().clock().Advance(24 * 3600.0);
    Open();
    for (const char* pack : {"Beginner", "Medium", "Expert", "Master"})
        EXPECT_EQ(Key(std::string("Hints") + pack), 5) << pack;
}

// The theme button switches between the two colour modes and back; the cells and the camera follow.
TEST_F(OneStrokeRulesTest, TheThemeButtonCyclesTheColourModesAndTheBoardFollows) {
    StartApp();
    Open();
    OpenPack("Beginner");
    using OnelineGame::GameColorManager;
    using OnelineGame::GameElementColorType;
    auto modes = OnelineGame::DefaultColorModes();
    ASSERT_EQ(modes.size(), 2u);
    engine::Color lightCell = GameColorManager::GetColor(GameElementColorType::GP_CELL);
    EXPECT_EQ(Cell(4)->cellDark->color, lightCell);
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnTheme"));
    EXPECT_EQ(GameColorManager::instance->colorModeID, 1);
    engine::Color darkCell = GameColorManager::GetColor(GameElementColorType::GP_CELL);
    EXPECT_NE(darkCell, lightCell);
    EXPECT_EQ(Cell(4)->cellDark->color, darkCell);
    EXPECT_EQ(Board()->mainCam->backgroundColor,
              GameColorManager::GetColor(GameElementColorType::BACKGROUND));
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnTheme"));
    EXPECT_EQ(GameColorManager::instance->colorModeID, 0);
    EXPECT_EQ(Cell(4)->cellDark->color, lightCell);
    // The drawn block takes the board's colour slot, its dots and line the darker tone.
    engine::Color c = GameColorManager::GetColor(Board()->currentBlockColorType);
    EXPECT_EQ(Cell(0)->blockSurface->color, c);
    EXPECT_EQ(Cell(0)->startBlockDotSprite->color, OnelineGame::GameManager::GetDarkColor(c));
}

// The camera fits the board: the row count for a tall board, else the whole part of cols x height /
// (2 x width) plus one; cells are one unit apart around the origin.
TEST_F(OneStrokeRulesTest, TheCameraFitsTheBoard) {
    OverrideLevel("Beginner", 1, "3,2,0,1,2,5,4,3");
    StartApp();
    Open();
    OpenPack("Beginner");
    EXPECT_EQ(Cell(0)->transform()->position(), engine::Vector3(-1, 0.5f, 0));
    EXPECT_EQ(Cell(5)->transform()->position(), engine::Vector3(1, -0.5f, 0));
    EXPECT_EQ(Board()->currentBlock.get(), Cell(0));
    struct Case {
        int columns, rows;
        float size;
    };
    for (const Case& c :
         {Case{3, 2, 3}, Case{5, 5, 5}, Case{4, 6, 6}, Case{8, 10, 10}, Case{8, 8, 8}, Case{10, 10, 9}}) {
        Board()->CalcCamera(c.columns, c.rows);
        EXPECT_FLOAT_EQ(Board()->mainCam->orthographicSize, c.size) << c.columns << " x " << c.rows;
    }
}

// Each step plays the next note of the board's instrument in its direction, starting again past the end
// of its scale; the sound button silences the puzzle and is remembered.
TEST_F(OneStrokeRulesTest, StepsPlayTheInstrumentsNotesInTurnAndTheSoundButtonIsRemembered) {
    OverrideLevel("Beginner", 1, "5,3,0,1,2,3,4,9,8,7,6,5,10");
    StartApp();
    Open();
    OpenPack("Beginner");
    auto* audio = OnelineGame::AudioManager::instance;
    ASSERT_NE(audio, nullptr);
    audio->dir = -1;
    audio->sBridge_SoundController->SetInstrument(Quillo::Minigame::StickBridge::TypeInstrument::HARP);
    auto& sound = E().System<engine::AudioSystem>();
    auto played = [&](int note) {
        return sound.CountStarts(std::string("SBridge_Harp_Note").append(std::to_string(note)));
    };
    Stroke({0, 1, 2, 3, 4, 9, 8, 7, 6, 5});
    // Nine steps: backwards through the 8 notes, then again from the last one.
    EXPECT_EQ(played(7), 2);
    EXPECT_EQ(played(0), 1);
    ASSERT_TRUE(Click("GW_GAME_PLAY/BottomBar/BtnPacks"));
    ASSERT_TRUE(Click("GW_LEVEL_PACK/BtnSound"));
    EXPECT_EQ(TextOf("GW_LEVEL_PACK/BtnSound/Text"), "SOUND OFF");
    EXPECT_EQ(E().prefs().GetFloat("soundVolume", 1.0f), 0.0f);
    EXPECT_EQ(audio->AS_SOUND->volume, 0.0f);
    GM()->LoadHome();
    RunSeconds(2.0);
    Open();
    EXPECT_EQ(TextOf("GW_LEVEL_PACK/BtnSound/Text"), "SOUND OFF");
    EXPECT_EQ(OnelineGame::AudioManager::instance->AS_SOUND->volume, 0.0f);

    // With the app's sound setting off every source of the puzzle is muted, even at full volume.
    GM()->LoadHome();
    RunSeconds(2.0);
    E().prefs().SetFloat("soundVolume", 1.0f);
    Pelican::PlayerDataManager::Instance()->SetSoundSetting(false);
    Open();
    audio = OnelineGame::AudioManager::instance;
    ASSERT_NE(audio, nullptr);
    std::vector<engine::AudioSource*> sources{audio->AS_SOUND.get(), audio->AS_MUSIC.get()};
    for (auto& pipe : audio->listAudioSourcePlacePipe) sources.push_back(pipe.get());
    for (engine::AudioSource* source : sources) {
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->mute) << source->gameObject()->name();
    }
}

}  // namespace
}  // namespace onestroketest
