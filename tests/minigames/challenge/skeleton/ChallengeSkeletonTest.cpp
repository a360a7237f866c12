/*
 * Tests the logic that challenge minigames share, using made-up games in the master scene in place
 * of real ones. The first fixture registers probe scenes to follow the start of a challenge, then
 * builds bare game objects to check how a win, a loss or a score changes the preferences and the
 * events. The second fixture builds theme choosers and records what they report through their
 * callbacks. Preferences persist between the objects of one test, and several checks depend on
 * that.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/kits/ScreenAds.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/UIChooseTheme.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using Challenge::ChallengeGame;
using Challenge::UIChooseTheme;

class ChallengeSkeletonTest : public testsupport::MasterSceneTest {
protected:
    // Two unnamed probe entries after the LEVEL_NAME slots, both in the challenge list.
    void AddProbes() {
        GM()->listChallenge.clear();  // the probes alone
        for (std::string word : {"probeA", "probeB"}) {
            // The scene is registered under the same string that goes into listLevels below; the
            // two must match for the entry to open.
            E().sceneBuilders().Register("Minigame_" + word, [](engine::Scene& s) {
                s.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
            });
            // The index is taken before the name is added, so it is the place the new entry is
            // about to get: with 10 levels listed, 10 is stored and the name lands at index 10.
            GM()->listChallenge.push_back(static_cast<int>(GM()->listLevels.size()));
            GM()->listLevels.push_back("Minigame_" + word);
            GM()->listUnnamed.push_back(word);
        }
    }
    ChallengeGame* NewGame(int variants) {
        engine::SceneObject* obj = E().scenes().GetActiveScene()->CreateObject("Game");
        auto* game = obj->AddComponent<ChallengeGame>();
        // The word becomes part of the preference keys, as in currentLevelProbe, WinProbe and
        // Highscore_Probe, so all games made here share their records.
        game->word = "Probe";
        game->variantCount = variants;
        return game;
    }
};

TEST_F(ChallengeSkeletonTest, ChallengePlayStartsAtTheDisplayedLevelModuloTheListAndLabelsWithTheWord) {
    // Written before the master scene loads, so the manager starts from it. The result is index 1,
    // probeB.
    E().prefs().SetInt("LevelDisplay", 4);  // entry (4 - 1) mod 2
    LoadMaster();
    AddProbes();
    GM()->StartChallenge();
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_probeB");
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    EXPECT_EQ(GM()->CurrentMinigamePlaying, LEVEL_NAME::NONE);
    // The placement keeps the word's capitals, while the event's mode_play has it in lower case.
    EXPECT_EQ(ScreenAds::Placement("it_home_{0}"), "it_home_probeB");
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "probeb");
    EXPECT_EQ(starts.back()["params"]["level"], 4);

    GM()->RaiseLevelDisplay();
    RestartApp();
    LoadMaster();
    EXPECT_EQ(E().prefs().GetInt("LevelDisplay", 0), 5);
    EXPECT_EQ(GM()->LevelDisplay, 5);
}

TEST_F(ChallengeSkeletonTest, AChallengeWinAdvancesTheOwnLevelOnlyWithoutARecordVariantAndWraps) {
    // Saved levels count from 1 and shown variants from 0. With three variants, a saved 3 shows
    // variant 2 and wraps to 1 after the win, and a saved 7 shows variant 0 and also goes to 1. At
    // level display 2 the record supplies variant 2, so the saved 1 stays.
    struct Case {
        const char* what;
        int levelDisplay;  // the level record holds 1..50: within it the record gives the variant
        int saved;
        int shown;
        int savedAfterWin;
    };
    const Case cases[] = {
        {"own level", 60, 1, 0, 2},
        {"last own level wraps", 60, 3, 2, 1},
        {"saved level past the list", 60, 7, 0, 1},
        {"record variant", 2, 1, 2, 1},
    };
    LoadMaster();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GM()->typeLevelPlay = TypeLevelPlay::CHALLENGE;
        GM()->LevelDisplay = c.levelDisplay;
        E().prefs().SetInt("currentLevelProbe", c.saved);
        ChallengeGame* game = NewGame(3);
        EXPECT_EQ(game->Begin({}), c.shown);
        EXPECT_TRUE(game->Win(1));
        // The first result closes the game: a later win or loss is refused and returns false.
        EXPECT_FALSE(game->Win(1));
        EXPECT_FALSE(game->Lose(1));
        RunSeconds(2.0);  // the win's records are saved with its screen
        EXPECT_EQ(E().prefs().GetInt("currentLevelProbe", 1), c.savedAfterWin);
        EXPECT_EQ(GM()->LevelDisplay, c.levelDisplay + 1);
        // This key is not reset between cases and still reads 1 after several wins, so it is a
        // flag and not a count.
        EXPECT_EQ(E().prefs().GetInt("WinProbe", 0), 1);
    }
    RunSeconds(2.0);
    EXPECT_TRUE(Events("corvid_level_win").empty());
}

TEST_F(ChallengeSkeletonTest, ANormalLossLogsOneLoseEventAndBlocksALaterWin) {
    LoadMaster();
    GM()->typeLevelPlay = TypeLevelPlay::NORMAL;
    ChallengeGame* game = NewGame(1);
    // No variant is chosen in this normal game, which -1 stands for.
    EXPECT_EQ(game->Begin({}), -1);
    EXPECT_TRUE(game->Lose(3));
    EXPECT_FALSE(game->Win(3));
    RunSeconds(1.5);
    ExpectOneEvent("corvid_level_lose", 3);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    EXPECT_EQ(E().prefs().GetInt("WinProbe", 0), 0);
}

TEST_F(ChallengeSkeletonTest, HighscoreStoresOnlyABetterScore) {
    LoadMaster();
    // The order matters, because each new game meets the best score left by the one before. The
    // first 5 beats an empty record, the equal 5 and the 3 do not count, and 9 replaces it.
    for (auto [score, best, record] : {std::tuple{5, 5, true}, {5, 5, false}, {3, 5, false}, {9, 9, true}}) {
        ChallengeGame* game = NewGame(1);
        EXPECT_EQ(game->EndHighscore(score), record) << score;
        EXPECT_EQ(E().prefs().GetInt("Highscore_Probe", 0), best) << score;
    }
}

// Collects what choosers report: applied receives the index of each theme taken, and starts counts
// how often the game was told to begin. Both are shared by all choosers of a test.
class ThemeChooserTest : public testsupport::MasterSceneTest {
protected:
    UIChooseTheme* NewChooser(int themes) {
        auto* c = E().scenes().GetActiveScene()->CreateObject("Chooser")->AddComponent<UIChooseTheme>();
        for (int i = 0; i < themes; ++i) c->spriteSkin.push_back("theme_" + std::to_string(i));
        c->freeKey = "free_probe";
        c->placement = "video_theme_probe";
        c->onApply = [this](int n) { applied.push_back(n); };
        c->onStart = [this] { ++starts; };
        return c;
    }
    std::vector<int> applied;
    int starts = 0;
};

TEST_F(ThemeChooserTest, NeverOffersTheShownLookAndOnlyTheFirstChoiceIsFree) {
    LoadMaster();
    UIChooseTheme* chooser = NewChooser(4);
    // Repeated so that a pair of offers that breaks the rules only now and then is still caught.
    // With theme 2 shown, the offers must be two different ones of 0, 1 and 3.
    for (int i = 0; i < 30; ++i) {
        chooser->Init(2);
        EXPECT_NE(chooser->numThemeOne, 2);
        EXPECT_NE(chooser->numThemeTwo, 2);
        EXPECT_NE(chooser->numThemeOne, chooser->numThemeTwo);
        EXPECT_GE(chooser->numThemeTwo, 0);
    }
    EXPECT_TRUE(chooser->isFree);
    int offered = chooser->numThemeTwo;
    chooser->OnClickTwo();
    chooser->OnClickOne();  // closed already: the game starts once
    EXPECT_EQ(applied, std::vector<int>{offered});
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(E().prefs().GetInt("free_probe", 0), 1);

    // A second chooser with the same key finds the free choice already used.
    UIChooseTheme* next = NewChooser(4);
    next->Init(0);
    EXPECT_FALSE(next->isFree);
}

TEST_F(ThemeChooserTest, FewerThanThreeThemesOfferWhatExists) {
    LoadMaster();
    UIChooseTheme* two = NewChooser(2);
    two->Init(0);
    EXPECT_EQ(two->numThemeOne, 1);
    // With theme 0 shown, theme 1 is the only one left, and -1 marks the empty second offer.
    EXPECT_EQ(two->numThemeTwo, -1);
    EXPECT_EQ(starts, 0);
    UIChooseTheme* one = NewChooser(1);
    one->Init(0);
    EXPECT_EQ(starts, 1);  // nothing to offer: the game starts
    two->OnClickNoThanks();
    // One start came from the chooser with nothing to offer and one from declining here; neither
    // applied a theme.
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(applied.empty());
}

}  // namespace
