#include <gtest/gtest.h>

#include <string>

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/MissionCount.h"
#include "core/ui/UILeftMove.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/challenge/radishtap/CutRadishManager.h"
#include "minigames/challenge/radishtap/KnifePostion.h"
#include "minigames/challenge/radishtap/RadishPart.h"
#include "minigames/challenge/radishtap/RadishTapSceneBuilder.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using Challenge::RadishTap::CutRadishManager;
using Challenge::RadishTap::RadishTapSceneBuilder;

class RadishTapRoadTest : public testsupport::ChallengeTileTest {
protected:
    CutRadishManager* M() { return CutRadishManager::Ins.get(); }
    std::string Vegetable() { return M()->radish->gameObject()->name(); }
    std::string KnifeName() { return M()->knifePostion->knifeNow->gameObject()->name(); }
    int Slices() { return static_cast<int>(M()->radish->radishParts.size()); }
    int Cuts() { return M()->game->missionCount->numNow; }
    // A tap on the free part of the screen, above the vegetable and left of the knife row.
    void Tap() {
        TapWorld({300, 1250});
        RunFrames(1);
    }
    // Taps one slice at a time, each stroke finished before the next.
    void CutSlowly(int n) {
        for (int i = 0; i < n; ++i) {
            Tap();
            RunSeconds(0.25);
        }
    }
    // CHALLENGE play of the entry at a level the level data record does not reach (the sequence cycles).
    void StartChallengePastRecord() {
        const auto& list = GM()->listChallenge;
        int index = EntryIndex("radishtap");
        auto at = std::find(list.begin(), list.end(), index);
        ASSERT_NE(at, list.end());
        int level = static_cast<int>(at - list.begin()) + 1;
        while (level <=
               static_cast<int>(Pelican::PlayerDataManager::Instance()->dataLevel->indexLevel.size()))
            level += static_cast<int>(list.size());
        GM()->LevelDisplay = level;
        GM()->StartChallenge();
        RunSeconds(2.0);
        ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_radishtap");
        ASSERT_EQ(GM()->GetValueLevel(), -1);
    }
    // Quick taps until the target count wins the challenge.
    void CutToTheTarget() {
        int target = M()->game->missionCount->numMission;
        for (int i = 0; i < target + 10 && !M()->isDoneGame; ++i) {
            Tap();
            RunSeconds(0.12);
        }
        RunSeconds(0.3);
    }
    void Pick(const std::string& row, int item) {
        ASSERT_TRUE(engine::UiDriver(E()).Click("ChallengeCanvas/" + row + "/Holder/UIChooseItem/Item" +
                                                std::to_string(item) + "/BtnChoose"));
        RunFrames(2);
    }
};

TEST_F(RadishTapRoadTest, FreePlaySlicesTheChosenVegetableWithTheChosenKnifeForEver) {
    StartApp();
    ClickTile("radishtap", "Radish Slicing");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(Vegetable(), "Radish_Radish");
    EXPECT_EQ(KnifeName(), "Knife_Steel");
    EXPECT_FALSE(Active("MissionTime"));
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "radishtap");
    EXPECT_EQ(starts.back()["params"]["level"], 1);

    // One tap, one slice: it drops a little and the cut is counted.
    engine::Transform* first = M()->radish->radishParts[0]->transform();
    float y = first->position().y;
    Tap();
    EXPECT_EQ(M()->numNow, 0);  // the knife is on its way down
    RunSeconds(0.25);
    EXPECT_EQ(M()->numNow, 1);
    EXPECT_EQ(Cuts(), 1);
    EXPECT_EQ(Starts("RadishTap_Slice"), 1);
    EXPECT_LE(first->position().y, y - 0.25f);
    EXPECT_TRUE(M()->uILeftMove->isLeft);  // the knife row slid aside
    // A press on the vegetable row cuts nothing; choosing from it shows the new vegetable from its start.
    Pick("PickerPanel", 1);
    RunSeconds(0.3);
    EXPECT_EQ(Vegetable(), "Radish_Carrot");
    EXPECT_EQ(M()->numNow, 0);
    EXPECT_EQ(Cuts(), 1);
    ASSERT_TRUE(engine::UiDriver(E()).Click("ChallengeCanvas/UILeftMove/PointMove/BtnMove"));
    RunSeconds(0.4);
    Pick("UILeftMove/PointMove/PickerPanel", 1);  // the column runs from the top: its third knife
    EXPECT_EQ(KnifeName(), "Knife_Ruby");

    // Quick taps: every stroke that reaches the board cuts one slice.
    Tap();
    Tap();
    Tap();
    RunSeconds(0.3);
    EXPECT_EQ(M()->numNow, 3);
    CutSlowly(Slices() - 4);
    // The last stroke is in; a tap before the fresh copy shows cuts nothing.
    Tap();
    RunSeconds(0.12);
    EXPECT_EQ(M()->numNow, Slices());
    Tap();
    RunSeconds(0.3);
    EXPECT_EQ(M()->vegetablesFinished, 1);
    EXPECT_EQ(Vegetable(), "Radish_Carrot");
    EXPECT_EQ(M()->numNow, 0);
    EXPECT_EQ(Cuts(), 1 + 9);
    EXPECT_EQ(E().prefs().GetInt("NumberGamesPlayed", 0), 1);

    // Every fourth finished vegetable earns the minigame's stars.
    int stars = Pelican::PlayerDataManager::Instance()->GetStar();
    for (int v = 1; v < 4; ++v) CutSlowly(Slices());
    EXPECT_EQ(M()->vegetablesFinished, 4);
    RunSeconds(3.0);
    EXPECT_GT(Pelican::PlayerDataManager::Instance()->GetStar(), stars);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    HomeFromBar();
    auto wins = Events("corvid_level_win");  // leaving the endless run ends level 1
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["level"], 1);

    // Nothing of free play is kept: after a restart the tile opens the first vegetable again.
    RestartApp();
    StartApp();
    ClickTile("radishtap", "Radish Slicing");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(Vegetable(), "Radish_Radish");
    EXPECT_EQ(M()->numWin, 0);
    EXPECT_EQ(E().prefs().GetInt("NumberGamesPlayed", 0), 1);
}

TEST_F(RadishTapRoadTest, AChallengeIsWonByTheTargetCutsAndMovesVegetableAndKnifeOnOrLostAtTheTimeOut) {
    StartApp();
    // A challenge level past the level data record: the vegetable and the knife come from their own keys.
    E().prefs().SetInt("currentLevelCutDoc", 3);
    E().prefs().SetInt("currentLevelCutDocK", 4);
    StartChallengePastRecord();
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(M()->RecordChose());
    EXPECT_EQ(Vegetable(), "Radish_Cucumber");
    EXPECT_EQ(KnifeName(), "Knife_Dark");
    EXPECT_FALSE(Active("PickerPanel"));
    EXPECT_FALSE(Active("UILeftMove"));
    EXPECT_TRUE(Active("MissionTime"));
    int target = M()->game->missionCount->numMission;
    EXPECT_GE(target, RadishTapSceneBuilder::kCutsMin);
    EXPECT_LT(target, RadishTapSceneBuilder::kCutsMax);
    int level = GM()->LevelDisplay;
    CutToTheTarget();
    EXPECT_TRUE(M()->isDoneGame);
    EXPECT_EQ(Cuts(), target);
    EXPECT_FALSE(Active("MissionTime"));
    EXPECT_TRUE(Active("MissionCount"));
    RunSeconds(1.5);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_FALSE(Active("MissionCount"));
    EXPECT_EQ(GM()->LevelDisplay, level + 1);
    // Past the last vegetable and the last knife, both start again at the first.
    EXPECT_EQ(E().prefs().GetInt("currentLevelCutDoc", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("currentLevelCutDocK", 0), 1);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    HomeFrom("UIGameWin");

    // The next challenge: the first vegetable and knife; a few cuts, then the countdown ends it.
    StartChallengePastRecord();
    EXPECT_EQ(Vegetable(), "Radish_Radish");
    EXPECT_EQ(KnifeName(), "Knife_Steel");
    CutSlowly(3);
    RunSeconds(RadishTapSceneBuilder::kCountdownSeconds);
    EXPECT_TRUE(Active("UIGameLose"));
    int cuts = Cuts();
    Tap();
    RunSeconds(0.3);
    EXPECT_EQ(Cuts(), cuts);
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
    EXPECT_EQ(E().prefs().GetInt("currentLevelCutDoc", 0), 1);
    ClickOnEndScreen("UIGameLose/BtnMoreGames");
    RunSeconds(1.5);
    ASSERT_EQ(E().scenes().sceneCount(), 1);

    // A win on the next-to-last vegetable moves on to the last one, not back to the first.
    E().prefs().SetInt("currentLevelCutDoc", 2);
    StartChallengePastRecord();
    EXPECT_EQ(Vegetable(), "Radish_Carrot");
    CutToTheTarget();
    RunSeconds(1.5);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_EQ(E().prefs().GetInt("currentLevelCutDoc", 0), 3);
    EXPECT_EQ(E().prefs().GetInt("currentLevelCutDocK", 0), 2);
}

TEST_F(RadishTapRoadTest, AChallengeVegetableFromTheLevelDataRecordKeepsTheScenesKnifeAndTheSavedLevels) {
    StartApp();
    StartChallengeOf("radishtap");
    ASSERT_NE(M(), nullptr);
    int variant = GM()->GetValueLevel();
    ASSERT_NE(variant, -1);
    EXPECT_TRUE(M()->RecordChose());
    EXPECT_EQ(M()->numValue, variant % 3);
    EXPECT_EQ(KnifeName(), "Knife_Steel");
    for (int i = 0; i < RadishTapSceneBuilder::kCutsMax + 10 && !M()->isDoneGame; ++i) {
        Tap();
        RunSeconds(0.12);
    }
    RunSeconds(1.8);
    EXPECT_TRUE(Active("UIGameWin"));
    EXPECT_FALSE(E().prefs().HasKey("currentLevelCutDoc"));
    EXPECT_FALSE(E().prefs().HasKey("currentLevelCutDocK"));
}

}  // namespace
