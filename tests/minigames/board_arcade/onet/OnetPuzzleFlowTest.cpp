#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiRevive.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/board_arcade/onet/AudioManager.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/ExtraTime.h"
#include "minigames/board_arcade/onet/PathRenderer.h"
#include "minigames/board_arcade/onet/ReshuffleTiles.h"
#include "minigames/board_arcade/onet/SwitchButtons.h"
#include "minigames/board_arcade/onet/TilePathFinder.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"
#include "minigames/board_arcade/onet/TileSpawner.h"
#include "minigames/board_arcade/onet/puzzle/GameManager.h"
#include "minigames/board_arcade/onet/puzzle/GameUI.h"
#include "minigames/board_arcade/onet/puzzle/OnetPuzzleSceneBuilder.h"
#include "minigames/board_arcade/onet/puzzle/Score.h"
#include "minigames/board_arcade/onet/puzzle/Timer.h"
#include "minigames/board_arcade/onet/puzzle/UIManager.h"
#include "tests/minigames/board_arcade/onet/OnetSceneFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using Onet::GameState;
using OnetPuzzle::SamoLD::GameManager;
using OnetPuzzle::SamoLD::OnetPuzzleSceneBuilder;

constexpr const char* kCanvas = "OnetCanvas/";

class OnetPuzzleFlowTest : public testsupport::EngineTest {
protected:
    void Open() {
        LoadScene("OnetPuzzle", OnetPuzzleSceneBuilder::Build);
        RunFrames(2);
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
    }
    void Play() {
        onettest::OnetPlayer player(E());
        ASSERT_TRUE(player.Click(std::string(kCanvas) + "Menu/BtnPlay"));
        RunSeconds(1.2);
        ASSERT_EQ(gm->gameState, GameState::Playing);
    }
    GameManager* gm = nullptr;
};

TEST_F(OnetPuzzleFlowTest, AClearedBoardFillsTheStarBarAndWinsTheLevelOnceTheThirdStarLights) {
    Open();
    EXPECT_TRUE(engine::UiDriver(E()).IsVisible(std::string(kCanvas) + "Menu/BtnPlay"));
    Play();
    EXPECT_EQ(gm->gridWidth, 4);
    EXPECT_EQ(gm->remainedTiles, 4);
    // The board is built over the theme's background, dimmed; the win brings it back to white in 0.5 s.
    Onet::TileSpawner* spawner = Onet::TileSpawner::Instance();
    ASSERT_NE(spawner, nullptr);
    engine::SpriteRenderer* bg = spawner->backgroundTheme.get();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->color, spawner->blurBackGroundColor);
    ASSERT_NE(bg->sprite, nullptr);
    EXPECT_EQ(bg->sprite->name,
              spawner->themesBackGround[static_cast<size_t>(Onet::TileSpawner::currentThemeType())]);
    onettest::OnetPlayer player(E());
    EXPECT_EQ(player.ClearBoard(), 2);
    EXPECT_EQ(gm->remainedTiles, 0);
    // The stars of the last match still fly: no win until the bar passes 0.99.
    RunSeconds(0.5);
    EXPECT_EQ(gm->gameState, GameState::Playing);
    for (int i = 0; i < 600 && !gm->score->starActivated[2]; ++i) RunFrames(1);
    ASSERT_TRUE(gm->score->starActivated[2]);
    EXPECT_GE(gm->score->Fill(), 0.99f);
    EXPECT_EQ(gm->gameState, GameState::Playing);
    RunSeconds(0.3);
    EXPECT_EQ(gm->gameState, GameState::Win);
    RunSeconds(0.25);
    EXPECT_GT(bg->color.r, spawner->blurBackGroundColor.r);
    EXPECT_LT(bg->color.r, 1.0f);
    RunSeconds(0.3);
    EXPECT_EQ(bg->color, engine::Color::white());
    for (const auto& star : gm->score->stars) EXPECT_TRUE(star->activeSelf());
    EXPECT_EQ(E().prefs().GetInt(OnetPuzzleSceneBuilder::kLevelKey, 0), 1);
    EXPECT_EQ(E().prefs().GetInt("SavedHints", -5), 1);
    RunSeconds(2.5);
    EXPECT_TRUE(gm->gameUI->winUI->IsShow());
}

// A joinable pair's path is drawn one segment a pair of points, only the first marking its start point;
// a test with the drawing off draws nothing.
TEST_F(OnetPuzzleFlowTest, AJoinedPairsPathIsDrawnASegmentAPairOfPointsOnlyWhenAsked) {
    Open();
    Play();
    Onet::Board* board = gm->board.get();
    Onet::TilePathFinder* finder = gm->tileSelectionHandler->matchingPathFinder.get();
    ASSERT_NE(finder, nullptr);
    // Two tiles on a diagonal, joined over the cell freed between them: two segments.
    ASSERT_EQ(board->Width(), 4);
    Onet::Tile* a = board->At(1, 1);
    Onet::Tile* b = board->At(2, 2);
    board->At(1, 2)->MakeEmpty();
    auto drawn = [&] { return E().FindObjectsOfType<Onet::PathRenderer>().size(); };
    size_t before = drawn();
    finder->renderLine = false;
    ASSERT_TRUE(finder->IsPathValid(a, b));
    EXPECT_EQ(drawn(), before);
    finder->renderLine = true;
    ASSERT_TRUE(finder->IsPathValid(a, b));
    Onet::TilePathFinder::Path path = finder->ShortestPath(a, b);
    ASSERT_EQ(path.size(), 3u);
    std::vector<Onet::PathRenderer*> lines = E().FindObjectsOfType<Onet::PathRenderer>();
    ASSERT_EQ(lines.size(), before + path.size() - 1);
    int marked = 0;
    for (Onet::PathRenderer* line : lines) marked += line->spawnFirstPoint ? 1 : 0;
    EXPECT_EQ(marked, 1);
}

// Choosing a theme while a level is on screen clears the board at once, keeps the choice for the next
// build and shows the theme's background.
TEST_F(OnetPuzzleFlowTest, ChoosingAThemeClearsTheBoardAtOnceAndShowsItsBackground) {
    Open();
    Play();
    Onet::Board* board = gm->board.get();
    ASSERT_GT(board->FilledCount(), 0);
    Onet::TileSpawner* spawner = Onet::TileSpawner::Instance();
    ASSERT_GE(spawner->themes.size(), 3u);
    spawner->SetTheme(2, false);
    EXPECT_EQ(board->FilledCount(), 0);
    EXPECT_EQ(Onet::TileSpawner::currentThemeType(), Onet::ThemeType::Sweet);
    EXPECT_EQ(spawner->backgroundTheme->sprite->name, spawner->themesBackGround[2]);
    ASSERT_FALSE(spawner->currentThemeData.tilePrefabs.empty());
    EXPECT_EQ(spawner->currentThemeData.tilePrefabs.front().name,
              spawner->themes[2].tilePrefabs.front().name);
}

// The chosen theme outlives a scene load of the same app run (the spawner wakes with it, before the menu
// makes its own first choice); an app restarted in the same process starts on the first theme again.
TEST_F(OnetPuzzleFlowTest, TheChosenThemeLastsUntilTheAppIsClosed) {
    Open();
    Onet::TileSpawner::Instance()->SetTheme(2, false);
    for (bool restart : {false, true}) {
        if (restart) RestartEngine();
        LoadScene("OnetPuzzle", OnetPuzzleSceneBuilder::Build);
        Onet::TileSpawner* spawner = Onet::TileSpawner::Instance();
        ASSERT_NE(spawner, nullptr);
        size_t expected = restart ? 0 : 2;
        EXPECT_EQ(Onet::TileSpawner::currentThemeType(), static_cast<Onet::ThemeType>(expected)) << restart;
        ASSERT_FALSE(spawner->currentThemeData.tilePrefabs.empty());
        EXPECT_EQ(spawner->currentThemeData.tilePrefabs.front().name,
                  spawner->themes[expected].tilePrefabs.front().name)
            << restart;
    }
}

// The menu's sound switch silences every effect of the scene; switched on again, they play.
TEST_F(OnetPuzzleFlowTest, WithTheSoundSwitchOffNoEffectPlays) {
    auto& audio = E().System<engine::AudioSystem>();
    onettest::OnetPlayer player(E());
    const std::string button = std::string(kCanvas) + "Menu/BtnSound";
    Open();
    auto* sound = E().Find(button)->GetComponent<Onet::SoundButton>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->imageComponent->sprite()->name, sound->soundOnSprite);
    // Twice back to on, then off; the sprite follows each change.
    for (bool on : {false, true, false}) {
        ASSERT_TRUE(player.Click(button));
        EXPECT_EQ(sound->imageComponent->sprite()->name, on ? sound->soundOnSprite : sound->soundOffSprite);
    }
    // Off mutes the effect source itself, on unmutes it.
    EXPECT_TRUE(Onet::AudioManager::Instance()->soundEffectsSource->mute);
    Play();
    audio.ClearLog();
    ASSERT_TRUE(player.MatchOnePair());
    RunFrames(2);
    EXPECT_EQ(audio.CountStarts("Onet_Tap"), 0);
    EXPECT_EQ(audio.CountStarts("Onet_Match"), 0);
    Onet::AudioManager::Instance()->SetSound(true);
    EXPECT_FALSE(Onet::AudioManager::Instance()->soundEffectsSource->mute);
    ASSERT_TRUE(player.MatchOnePair());
    RunFrames(2);
    EXPECT_EQ(audio.CountStarts("Onet_Tap"), 2);
    EXPECT_EQ(audio.CountStarts("Onet_Match"), 1);
}

TEST_F(OnetPuzzleFlowTest, TheFirstTimeOutOffersTheReviveAndTheSecondLoses) {
    Open();
    Play();
    auto* timer = gm->LevelTimer();
    timer->remainedTime = 2.0f;
    RunSeconds(2.5);
    ASSERT_TRUE(gm->uiRevive->IsShow());
    EXPECT_EQ(gm->gameState, GameState::Playing);
    // The board stays as it was under the popup.
    EXPECT_EQ(gm->remainedTiles, 4);
    EXPECT_EQ(gm->board->FilledCount(), 16);
    EXPECT_TRUE(gm->board->At(1, 1)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(gm->board->At(1, 1)->isEmpty);
    // Revive: 30 s more, no count used.
    gm->Revive();
    EXPECT_NEAR(timer->remainedTime, 30.0f, 0.1f);
    EXPECT_EQ(gm->remainedExtraTime, 1);
    timer->remainedTime = 1.0f;
    RunSeconds(1.5);
    EXPECT_EQ(gm->gameState, GameState::Lose);
    RunSeconds(1.2);
    EXPECT_TRUE(gm->uiManager->loseUI->gameObject()->activeSelf());
}

TEST_F(OnetPuzzleFlowTest, ABoosterWhoseVideoCannotBeShownLeavesNoPauseBehind) {
    Open();
    Play();
    gm->remainedHints = 0;
    gm->remainedShuffles = 0;
    gm->remainedExtraTime = 0;
    float before = gm->LevelTimer()->remainedTime;
    gm->tilesMatchChecker->CheckAndHighlight();
    EXPECT_FALSE(gm->isPause);
    gm->reshuffleTiles->ReshuffleButton();
    EXPECT_FALSE(gm->isPause);
    EXPECT_TRUE(gm->HomeButton->interactable());
    gm->extraTime->AddMoreTime(false);
    EXPECT_FALSE(gm->isPause);
    RunSeconds(1.0);
    // The clock runs on and the counts are untouched.
    EXPECT_LT(gm->LevelTimer()->remainedTime, before - 0.5f);
    EXPECT_EQ(gm->remainedHints, 0);
    EXPECT_EQ(gm->remainedShuffles, 0);
}

TEST_F(OnetPuzzleFlowTest, BoostersUseTheirCountsAndIgnoreASecondPressWithinASecond) {
    Open();
    Play();
    gm->remainedHints = 2;
    gm->tilesMatchChecker->CheckAndHighlight();
    gm->tilesMatchChecker->CheckAndHighlight();
    EXPECT_EQ(gm->remainedHints, 1);
    EXPECT_EQ(E().prefs().GetInt("SavedHints", -1), 1);
    engine::SpriteRenderer* hinted = gm->tilesMatchChecker->highlightedTile1.get();
    ASSERT_NE(hinted, nullptr);
    // The hinted pair pulses between grey and white once every 1.5 s, and fades back to white when it is let
    // go.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 90; ++i) {
        RunFrames(1);
        low = std::min(low, hinted->color.r);
        high = std::max(high, hinted->color.r);
    }
    EXPECT_LT(low, 0.55f);
    EXPECT_GT(high, 0.95f);
    gm->tilesMatchChecker->ResetHighlightCoroutines();
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(hinted->color.r, 1.0f);
    float before = gm->LevelTimer()->remainedTime;
    gm->extraTime->AddMoreTime(false);
    EXPECT_NEAR(gm->LevelTimer()->remainedTime, before + 30.0f, 0.01f);
    EXPECT_EQ(E().prefs().GetInt("SavedExtraTime", -1), 0);
}

TEST_F(OnetPuzzleFlowTest, ASavedLevelPastTheListPlaysOneOfItsLastLevels) {
    Open();
    std::vector<OnetPuzzle::SamoLD::LevelData> all = gm->levels;
    struct Case {
        size_t count;
        int level;
        int low, high;
    };
    for (Case c : {Case{20, 20, 18, 19}, Case{20, 7, 7, 7}, Case{1, 5, 0, 0}, Case{0, 0, -1, -1}}) {
        gm->levels.assign(all.begin(), all.begin() + static_cast<long>(c.count));
        for (int i = 0; i < 10; ++i) {
            int index = gm->LevelIndexFor(c.level);
            EXPECT_GE(index, c.low);
            EXPECT_LE(index, c.high);
        }
    }
    EXPECT_TRUE(log_.Contains("the level list is empty"));
}

}  // namespace
