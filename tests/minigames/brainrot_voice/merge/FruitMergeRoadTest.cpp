/*
 * Plays the fruit board end to end through simulated taps, then checks what reaches the screen,
 * the preference keys, the points file and the reported events. One test overflows the box twice,
 * taking the revive the first time and reaching the score screen the second. The other leaves in
 * mid game and expects the same board back. Both restart the app before their last checks, so the
 * values compared there come from storage and not from memory. Numbers needed after leaving are
 * copied into locals first, since the manager goes away with its scene.
 */
#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "tests/minigames/brainrot_voice/merge/MergeTestKit.h"

namespace mb = Minigame::MergeBrainrot;

namespace {

class FruitMergeRoadTest : public mergetest::MergeTest {};

TEST_F(FruitMergeRoadTest, FromTheHubTileThroughARevivedOverflowToTheScoreScreenAndTheSavedBest) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_MERGE_ANIMAL));
    RunSeconds(2.0);
    // The minigame scene is loaded beside the one already open, so it sits at index 1; the count
    // falls back to 1 on leaving.
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_MERGE_ANIMAL");
    mb::FruitsManager* gm = mb::FruitsManager::Ins.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(Count("corvid_level_start"), 1);
    ASSERT_NE(gm->FruitReady(), nullptr);

    // A press on the booster bar drops nothing.
    driver.Click("MergeCanvas/BoosterBar/BgBooster/Back");
    // The wait gives a wrongly dropped piece time to be counted before the check.
    RunSeconds(0.6);
    EXPECT_EQ(gm->numFruits, 0);

    // Pieces dropped one after the other fill the box until it overflows: the revive popup comes.
    auto reviveShown = [&] { return driver.IsVisible("MergeCanvas/Screens/UiRevive/Panel/BtnRevive"); };
    // The limit of 400 makes a box that never overflows fail the next assertion, with the drop
    // count in its message, instead of looping forever.
    int drops = DropUntil(driver, reviveShown, 400);
    ASSERT_TRUE(reviveShown()) << "after " << drops << " drops";
    EXPECT_TRUE(gm->isDoneGame);
    EXPECT_GT(gm->scoreNow, 0);
    // The best is written as it grows, not only at the end.
    EXPECT_EQ(E().prefs().GetInt("HighFruitMaker", 0), gm->scoreNow);
    // Kept to show further down that the revive goes on with the same score and does not start
    // again from zero.
    int scoreAtRevive = gm->scoreNow;

    // The free revive clears the top of the box and the game goes on.
    ASSERT_TRUE(driver.Click("MergeCanvas/Screens/UiRevive/Panel/BtnRevive"));
    RunSeconds(1.0);
    EXPECT_FALSE(gm->isDoneGame);
    // The waiting piece is skipped because it is not lying in the box, and list entries can be
    // null.
    for (const auto& r : gm->listFruits) {
        if (r && r->fruitState != mb::FruitState::Ready) {
            EXPECT_LT(r->transform()->position().y, gm->reviveClearY + 1.5f);
        }
    }
    ASSERT_NE(gm->FruitReady(), nullptr);

    // The second overflow of the game goes straight to the score screen.
    auto scoreShown = [&] { return driver.IsVisible("MergeCanvas/Screens/UILoseHighscore/BtnNoThanks"); };
    drops = DropUntil(driver, scoreShown, 400);
    ASSERT_TRUE(scoreShown()) << "after " << drops << " more drops";
    EXPECT_FALSE(reviveShown());
    EXPECT_GE(gm->scoreNow, scoreAtRevive);
    EXPECT_EQ(gm->uILoseHighscore->txtYourScore->text(), std::to_string(gm->scoreNow));
    // Copied now because gm must not be used once the scene has been unloaded.
    int best = gm->scoreNow;

    // An endless game's end is reported as a finished run with the theme, and the saved game is cleared.
    auto wins = Events("corvid_level_win");
    // Exactly one event for two overflows: the one that was revived must not count as an end.
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"].value("option_2", ""), "fruit") << wins[0].dump();
    EXPECT_EQ(Count("corvid_level_lose"), 0);
    // The default of -1 tells a key that was written as 0 from a key that does not exist.
    EXPECT_EQ(E().prefs().GetInt("numFruits1", -1), 0);
    EXPECT_EQ(E().prefs().GetInt("Score_Fruit", -1), 0);
    EXPECT_EQ(E().prefs().GetInt("LevelFruitMerge", 0), 1);

    driver.Click("MergeCanvas/Screens/UILoseHighscore/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(mb::FruitsManager::Ins.get(), nullptr);
    // Leaving after the end neither saves a board nor reports a quit.
    EXPECT_EQ(E().prefs().GetInt("numFruits1", -1), 0);
    EXPECT_EQ(Count("corvid_level_lose"), 0);

    RestartApp();
    StartApp();
    Open(LEVEL_NAME::LVL_MERGE_ANIMAL);
    mb::FruitsManager* again = mb::FruitsManager::Ins.get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->txtHighscore->text(), std::to_string(best));
    EXPECT_EQ(again->scoreNow, 0);
    EXPECT_EQ(BoardPieces(again), 0);
}

TEST_F(FruitMergeRoadTest, LeavingMidGameSavesTheBoardAndTheNextRunRebuildsIt) {
    StartApp();
    engine::UiDriver driver(E());
    Open(LEVEL_NAME::LVL_MERGE_ANIMAL);
    mb::FruitsManager* gm = mb::FruitsManager::Ins.get();
    ASSERT_NE(gm, nullptr);
    for (int i = 0; i < 6; ++i) {
        // The drops run from x = -3.0 to 3.0 in steps of 1.2, which spreads the pieces over the
        // width of the box.
        DropAt(driver, -3.0f + 1.2f * static_cast<float>(i));
        RunSeconds(0.8);
    }
    // The pieces settle before they are counted; a merge after this point would make the saved
    // count differ from the local one.
    RunSeconds(1.5);
    ASSERT_EQ(mb::FruitsManager::Ins.get(), gm);
    int pieces = BoardPieces(gm);
    int score = gm->scoreNow;
    int waiting = gm->FruitReady()->TypeIndex();
    ASSERT_GT(pieces, 0);

    ASSERT_TRUE(driver.Click("Canvas/UIInGameNormal/BtnHome"));
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    auto quits = Events("corvid_level_lose");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]["params"].value("reason", ""), "quit") << quits[0].dump();
    EXPECT_EQ(E().prefs().GetInt("numFruits1", 0), pieces);
    EXPECT_EQ(E().prefs().GetInt("Score_Fruit", 0), score);
    // TypeIndex counts from 1 but the key counts from 0, so a waiting piece of type 2 is saved as
    // 1.
    EXPECT_EQ(E().prefs().GetInt("numReady", -1), waiting - 1);
    EXPECT_TRUE(E().data().Exists("points.json"));

    RestartApp();
    StartApp();
    Open(LEVEL_NAME::LVL_MERGE_ANIMAL);
    mb::FruitsManager* again = mb::FruitsManager::Ins.get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(BoardPieces(again), pieces);
    // The waiting piece is not part of the count, so numFruits equals the pieces on the board
    // alone.
    EXPECT_EQ(again->numFruits, pieces);
    EXPECT_EQ(again->scoreNow, score);
    EXPECT_EQ(again->txtScore->text(), std::to_string(score));
    ASSERT_NE(again->FruitReady(), nullptr);
    EXPECT_EQ(again->FruitReady()->TypeIndex(), waiting);
}

}  // namespace
