/*
 * Runs the animal voice level from the lobby through its turns to the ending, and checks the
 * timing, the animal pool, the stored level and the events sent. Init draws a pool of distinct
 * animals from the theme and sets the number of turns; the play button then starts turns that
 * light the row slot by slot in step with the music track. The tests sample the screen at chosen
 * moments between two expected changes, so their waits depend on one another and cannot be altered
 * singly. Further tests swap in themes and levels by hand, and play with the music switched off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/pets_music/animal_voice/GameManagerAnimalVoice.h"
#include "minigames/pets_music/animal_voice/ItemAnimal.h"
#include "minigames/pets_music/animal_voice/SoundLoopAnimal.h"
#include "minigames/pets_music/animal_voice/UIBrain.h"
#include "tests/support/game/HubRoadFixture.h"

namespace av = Minigame::AnimalVoice;

namespace {

class AnimalVoiceRoadTest : public testsupport::HubRoadTest {
protected:
    // Reads the static instance on each call, so after the level is reopened it gives the current
    // manager.
    av::GameManagerAnimalVoice* Game() { return av::GameManagerAnimalVoice::Instance; }
    void Open() {
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_ANIMAL_VOICE));
        RunSeconds(2.0);
    }
    // Gives the first slot with its border shown, or -1 while none is lit, as in the wait before a
    // sweep.
    int LitSlot() {
        const auto& row = Game()->itemAnimals;
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i]->BorderShown()) return static_cast<int>(i);
        return -1;
    }
    // A set drops repeated names, so its size matches the pool's only if all the animals in the
    // pool differ.
    std::set<std::string> PoolNames() {
        std::set<std::string> names;
        for (const auto& a : Game()->animalUse) names.insert(a.displayName);
        return names;
    }
};

TEST_F(AnimalVoiceRoadTest, FromTheHubTileThreeTurnsSweepOnTheBeatAndTheEndingWinsAndRaisesTheLevel) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_ANIMAL_VOICE));
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_ANIMAL_VOICE");
    EXPECT_EQ(driver.Find("AnimalVoiceCanvas/Lobby/TextLevel")->GetComponent<engine::Text>()->text(),
              "LEVEL 1");
    // Level 1: three distinct animals, previewed in the lobby, the surplus slots hidden.
    ASSERT_EQ(Game()->animalUse.size(), 3u);
    EXPECT_EQ(PoolNames().size(), 3u);
    EXPECT_EQ(Game()->quantityLevel, 3);
    EXPECT_TRUE(driver.IsVisible("AnimalVoiceCanvas/Lobby/Preview/Item2"));
    EXPECT_FALSE(driver.IsVisible("AnimalVoiceCanvas/Lobby/Preview/Item3"));
    EXPECT_EQ(Game()->itemAnimalsLobby[0]->txtType->text(), Game()->animalUse[0].displayName);
    EXPECT_EQ(Count("corvid_level_start"), 0) << "nothing starts before play";

    ASSERT_TRUE(driver.Click("AnimalVoiceCanvas/Lobby/BtnPlay"));
    EXPECT_FALSE(driver.IsVisible("AnimalVoiceCanvas/Lobby"));
    EXPECT_TRUE(driver.IsVisible("AnimalVoiceCanvas/UIIngame/Row"));
    EXPECT_EQ(Game()->textQuantity->text(), "1 / 3");
    EXPECT_EQ(Count("corvid_level_start"), 1);
    EXPECT_TRUE(Game()->soundLoopAnimal->IsPlaying());
    // A slot may repeat an animal but has to take it from the drawn pool.
    for (const auto& slot : Game()->itemAnimals) EXPECT_EQ(PoolNames().count(slot->txtPicture->text()), 1u);

    // Turn 1 sweeps 3.1 s after play, one slot every 0.375 s.
    RunSeconds(3.0);
    // At 3.0 s the sweep is still 0.1 s away. At 3.25 s the first slot is lit, from 3.1 to 3.475
    // s, and at 3.625 s the second, from 3.475 to 3.85 s.
    EXPECT_EQ(LitSlot(), -1);
    RunSeconds(0.25);
    EXPECT_EQ(LitSlot(), 0);
    RunSeconds(0.375);
    EXPECT_EQ(LitSlot(), 1);
    // Each later turn begins 4.63 s after the one before (a frame of rounding per wait at most); the ending
    // follows 7.9 s after the last turn began.
    auto turnStart = [&](const std::string& label) {
        // Steps a frame at a time, so the returned time is at most a frame late. The limit of 480
        // frames keeps a label that does not come from hanging the test.
        for (int i = 0; i < 60 * 8 && Game()->textQuantity->text() != label; ++i) RunFrames(1);
        return E().time().time;
    };
    double second = turnStart("2 / 3");
    double third = turnStart("3 / 3");
    EXPECT_NEAR(third - second, 4.63, 0.12);
    // The emoji overlay takes over from the in-game bar a second after the track stops.
    RunSeconds(6.3);
    EXPECT_EQ(Ui()->UIEmoji->LastPicture(), -1);
    EXPECT_TRUE(Ui()->uiInGameNormal->IsShow());
    RunSeconds(0.2);
    EXPECT_GE(Ui()->UIEmoji->LastPicture(), 0);
    EXPECT_FALSE(Ui()->uiInGameNormal->IsShow());
    RunSeconds(1.25);
    EXPECT_FALSE(driver.IsVisible("AnimalVoiceCanvas/Screens/UIGameWin"));
    EXPECT_FALSE(Game()->soundLoopAnimal->IsPlaying()) << "the track stops before the win";
    EXPECT_EQ(Game()->textQuantity->text(), "3 / 3") << "no fourth turn";
    RunSeconds(0.3);
    ASSERT_TRUE(driver.IsVisible("AnimalVoiceCanvas/Screens/UIGameWin/BtnHome"));
    ExpectOneEvent("corvid_level_win", 1);
    EXPECT_EQ(E().prefs().GetInt("AnimalVoice_Level", 0), 2);

    driver.Click("AnimalVoiceCanvas/Screens/UIGameWin/BtnHome");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_EQ(Count("corvid_level_lose"), 0) << "a finished level sends no quit";

    // After a restart level 2 waits with the next theme; leaving during play is a quit and keeps it.
    RestartApp();
    StartApp();
    Open();
    ASSERT_NE(Game(), nullptr);
    engine::UiDriver again(E());
    EXPECT_EQ(again.Find("AnimalVoiceCanvas/Lobby/TextLevel")->GetComponent<engine::Text>()->text(),
              "LEVEL 2");
    // Level 1 used theme 0, so the raised level moves on to index 1.
    EXPECT_EQ(Game()->selectedThemeIndex, 1);
    ASSERT_TRUE(again.Click("AnimalVoiceCanvas/Lobby/BtnPlay"));
    // Five seconds is well inside the run, so going home now breaks off a level that has started
    // and is not finished.
    RunSeconds(5.0);
    GM()->LoadHome();
    RunSeconds(1.5);
    auto quits = Events("corvid_level_lose");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]["params"].value("reason", ""), "quit");
    EXPECT_EQ(E().prefs().GetInt("AnimalVoice_Level", 0), 2);
}

TEST_F(AnimalVoiceRoadTest, PoolsAndTurnsFollowTheLevelAndAThemeWithoutAnimalsNeverStarts) {
    struct Case {
        int level;
        size_t themeSize;
        size_t minPool, maxPool;
        int turns;
    };
    // Up to level 6 the pool holds three animals, from level 7 on four or five. Levels 1 and 2
    // have three turns, later ones five.
    const Case cases[] = {
        {1, 6, 3, 3, 3}, {2, 6, 3, 3, 3},  {3, 6, 3, 3, 5}, {6, 6, 3, 3, 5},
        {7, 6, 4, 5, 5}, {12, 6, 4, 5, 5}, {7, 2, 2, 2, 5},  // a small theme gives all it has
    };
    StartApp();
    Open();
    ASSERT_NE(Game(), nullptr);
    // A copy, because the loop overwrites the manager's own themes and builds each case from the
    // authored first one.
    std::vector<av::ThemeData> authored = Game()->themes;
    for (const Case& c : cases) {
        av::ThemeData theme = authored[0];
        // Cuts the theme to size. The authored theme needs at least six animals, since resize
        // would pad a shorter one with default entries that are no real animals.
        theme.animals.resize(c.themeSize);
        Game()->themes = {theme};
        Game()->level = c.level;
        // The draw is random, so it is repeated: one draw could meet the limits or come out
        // distinct by luck.
        for (int draw = 0; draw < 10; ++draw) {
            Game()->Init();
            EXPECT_GE(Game()->animalUse.size(), c.minPool) << c.level;
            EXPECT_LE(Game()->animalUse.size(), c.maxPool) << c.level;
            EXPECT_EQ(PoolNames().size(), Game()->animalUse.size()) << "distinct at level " << c.level;
            EXPECT_EQ(Game()->quantityLevel, c.turns) << c.level;
            // Preview slots beyond the pool must be switched off again, as a larger pool from an
            // earlier draw may have turned them on.
            for (size_t i = 0; i < Game()->itemAnimalsLobby.size(); ++i)
                EXPECT_EQ(Game()->itemAnimalsLobby[i]->gameObject()->activeSelf(),
                          i < Game()->animalUse.size());
        }
    }
    // No animals: logged, nothing to play, and the play button starts nothing.
    Game()->themes = {av::ThemeData{"Empty", {}}};
    Game()->Init();
    EXPECT_TRUE(Game()->animalUse.empty());
    engine::UiDriver driver(E());
    // Whether the click lands is left open; what counts is that a second later the lobby still
    // stands and no start event was sent.
    driver.Click("AnimalVoiceCanvas/Lobby/BtnPlay");
    RunSeconds(1.0);
    EXPECT_FALSE(Game()->isPlaying);
    EXPECT_TRUE(driver.IsVisible("AnimalVoiceCanvas/Lobby"));
    EXPECT_EQ(Count("corvid_level_start"), 0);
}

TEST_F(AnimalVoiceRoadTest, WithTheMusicOffTheTrackNeverStartsAndTheTurnsKeepTheirTiming) {
    StartApp();
    // Stored before the level opens, so that the level finds the music off from its very
    // beginning.
    E().prefs().SetInt("MusicSetting", 0);
    Open();
    ASSERT_NE(Game(), nullptr);
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("AnimalVoiceCanvas/Lobby/BtnPlay"));
    // Turns are 4.63 s apart with or without the track, and 6.3 s after play falls within the
    // second one.
    RunSeconds(6.3);
    EXPECT_EQ(Game()->textQuantity->text(), "2 / 3");
    EXPECT_FALSE(Game()->soundLoopAnimal->IsPlaying());
    // At 19.1 s in all, the three turns and the ending are over. The win arriving shows that the
    // turns do not wait for the track.
    RunSeconds(12.8);
    EXPECT_TRUE(driver.IsVisible("AnimalVoiceCanvas/Screens/UIGameWin"));
    EXPECT_EQ(Count("corvid_level_win"), 1);
}

}  // namespace
