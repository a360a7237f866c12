/*
 * Feeds short play scripts to an app already started to its hub, then checks whether the run
 * passes, what it traces and what it leaves in the engine. Unless a script restarts the app, the
 * same engine serves the Play calls of a test, so saved keys, the open scene and the frame count
 * carry over from one script to the next. The trace does not: it starts empty with each call, and
 * Last() speaks of the latest script alone. Several tests rest on this, with one script setting up
 * a state that a later one, or a direct look through E(), examines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "tests/app/headless/PlayScriptFixture.h"
#include "tests/support/SdkOutput.h"

namespace headlesstest {
namespace {

TEST_F(PlayScriptTest, BadLinesStopTheRunWithTheLineAndWhatWasWrong) {
    // The text in says is sought as a fragment, so an entry may give just the start of a message,
    // as "usage: wait" does for "usage: wait SECONDS".
    struct Case {
        const char* line;
        const char* says;
    };
    for (Case k : {Case{"wait abc", "usage: wait SECONDS"},
                   Case{"wait -1", "usage: wait"},
                   Case{"frames 2.5", "usage: frames N"},
                   Case{"load-minigame 99", "no minigame 99"},
                   Case{"load-minigame LVL_NOPE", "no minigame LVL_NOPE"},
                   Case{"click-tile Nowhere", "no minigame Nowhere"},
                   Case{"tap 10", "usage: tap X Y"},
                   Case{"release", "no pointer is pressed"},
                   Case{"expect-active Nowhere/At/All", "no object at"},
                   Case{"expect-scene Elsewhere", "loaded: "},
                   Case{"jump 3", "unknown command jump"},
                   Case{"expect-key NoSuchKey 1", "is not saved"},
                   Case{"wait-until frames 3", "usage: wait-until CHECK"},
                   Case{"wait-until expect-active", "usage: expect-active PATH"},
                   Case{"repeat many", "usage: repeat N"},
                   Case{"repeat 2", "repeat without end"},
                   Case{"end", "end without repeat"},
                   Case{"seed -4", "usage: seed N"},
                   Case{"set-key OnlyAKey", "usage: set-key KEY VALUE"},
                   Case{"expect-event", "usage: expect-event NAME"},
                   Case{"expect-event corvid_level_start level", "usage: expect-event NAME [FIELD=VALUE"},
                   Case{"type hello", "no text field has the focus"},
                   Case{"advance-days soon", "usage: advance-days N"},
                   Case{"dump-world 10", "usage: dump-world [X Y]"},
                   Case{"restart now", "usage: restart"}}) {
        std::string script = std::string("frames 1\n") + k.line + "\nframes 1\n";
        EXPECT_FALSE(Play(script)) << k.line;
        EXPECT_NE(Last().find("FAILED line 2 (" + std::string(k.line) + ")"), std::string::npos) << Last();
        EXPECT_NE(Last().find(k.says), std::string::npos) << Last();
    }
    // Comments and blank lines are passed over.
    EXPECT_TRUE(Play("# a comment\n\nframes 2\n"));
}

TEST_F(PlayScriptTest, ChecksReportWhatTheyFoundAndDumpsShowRectanglesSpritesColoursAndTexts) {
    // One whole number and one text with a space in it: expect-key takes the rest of the line as
    // the value, so two words needs no quotes.
    E().prefs().SetInt("ScriptKey", 7);
    E().prefs().SetString("ScriptName", "two words");
    EXPECT_TRUE(Play("expect-key ScriptKey 7\nexpect-key ScriptName two words\nexpect-no-key Absent\n"));
    EXPECT_FALSE(Play("expect-key ScriptKey 8\n"));
    EXPECT_NE(Last().find("holds 7"), std::string::npos) << Last();
    EXPECT_FALSE(Play("expect-no-key ScriptKey\n"));
    EXPECT_NE(Last().find("the key ScriptKey holds 7"), std::string::npos) << Last();
    // The hub's top bar shows the player's level.
    EXPECT_TRUE(Play("expect-text Canvas/UiTop/Band/Avatar/TxtLvl LEVEL 1\n"));
    EXPECT_FALSE(Play("expect-text Canvas/UiTop/Band/Avatar/TxtLvl LEVEL 2\n"));
    EXPECT_NE(Last().find("the label shows \"LEVEL 1\""), std::string::npos) << Last();
    // A UI line gives the rectangle on screen, the colour and the text; an image its sprite.
    EXPECT_TRUE(Play("dump-ui\ndump-world 540 960\n"));
    // The brackets hold x and y, then width by height, and the colour is eight hex digits. The
    // fragments must match to the pixel, so a change to the top bar's layout has to be followed
    // here.
    EXPECT_TRUE(Traced("TxtLvl [220,1815 280x70] #FFFFFFFF \"LEVEL 1\"")) << Trace();
    EXPECT_TRUE(Traced("IconStar [690,1760 100x100] sprite=icon_star #FFCC33FF")) << Trace();
    EXPECT_TRUE(Traced("world at 540, 960:"));
}

TEST_F(PlayScriptTest, ATileTappedFromTheRealHubListOpensItsGameAndTheWorldDumpShowsItsSprites) {
    // The X-ray scanner's tile sits far down the list: the list is scrolled to it and the tile tapped.
    ASSERT_TRUE(
        Play("click-tile \"X-Ray Scanner\"\n"
             "wait-until expect-scene Minigame_xray 3\n"
             "wait 2\n"
             "dump-world\n"))
        << Trace();
    EXPECT_TRUE(Traced("tapped the tile \"X-Ray Scanner\"")) << Trace();
    // The tile is named after the game's word, as the ones of LEVEL_NAME games are after their names.
    int named = 0;
    // The tiles are counted rather than the search ending at the first hit, so a second tile of
    // the same name would fail the check too.
    for (auto* tile : E().FindObjectsOfType<Pelican::ItemChooseLevel>(true))
        named += tile->gameObject()->name() == "Tile_xray" ? 1 : 0;
    EXPECT_EQ(named, 1);
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::NORMAL);
    EXPECT_TRUE(Traced("MachineScan [")) << Trace();
    EXPECT_TRUE(Traced("sprite=XRay_Machine #FFFFFFFF")) << Trace();
    // The hub list is covered by the game now.
    EXPECT_FALSE(Play("click-tile LVL_TIC_TAC_TOE\n"));
    // The app was not restarted between the two scripts, so the second one begins inside the X-ray
    // game and its click is refused for that reason.
    EXPECT_NE(Last().find("the hub list is not shown"), std::string::npos) << Last();
}

TEST_F(PlayScriptTest, WaitUntilPollsEachFrameAndTellsWhatItFoundAtTheTimeOut) {
    int before = E().time().frameCount;
    // The quotes end the value, which leaves 0.5 to be read as the time-out in seconds.
    EXPECT_FALSE(Play("wait-until expect-key NeverSaved \"1\" 0.5\n"));
    EXPECT_NE(Last().find("still the key NeverSaved is not saved after 0.50 s"), std::string::npos) << Last();
    // Half a second comes to about 30 frames, that is 60 frames a second, with one frame of leeway
    // either way at the boundary.
    EXPECT_NEAR(E().time().frameCount - before, 30, 1);
    // A check that holds at once waits no frame; without quotes the number belongs to the text.
    E().prefs().SetString("Score", "12 3");
    // Sampled again because the script above used up its time-out in frames.
    before = E().time().frameCount;
    // Were the 3 taken as a time-out, the value sought would be 12, which does not match "12 3",
    // and frames would pass in waiting. In the second line yes completes the check, so the 4 after
    // it is the time-out.
    EXPECT_TRUE(
        Play("wait-until expect-key Score 12 3\nwait-until expect-active Canvas/UIChooseLevel yes 4\n"))
        << Trace();
    EXPECT_EQ(E().time().frameCount, before);
    // The check is asked again frame by frame until the game gets there: the tic-tac-toe menu after its
    // scene has loaded.
    ASSERT_TRUE(
        Play("click-tile LVL_TIC_TAC_TOE\n"
             "wait-until expect-active TicTacToeCanvas/MenuPopup 5\n"))
        << Trace();
    // The fragment stops before the time, since how long the menu takes is not fixed here.
    EXPECT_TRUE(Traced("ok: TicTacToeCanvas/MenuPopup is active (after ")) << Trace();
}

TEST_F(PlayScriptTest, RepeatBlocksNestAndAFailureNamesItsPass) {
    int before = E().time().frameCount;
    // An outer pass costs 1 frame plus 3 times 2, so 7, and two passes make 14; the repeat and end
    // lines cost none. The body of repeat 0 is skipped, which is why the unknown command jump in
    // it does not fail the script.
    ASSERT_TRUE(Play("repeat 2\n  frames 1\n  repeat 3\n    frames 2\n  end\nend\nrepeat 0\n  jump\nend\n"))
        << Trace();
    EXPECT_EQ(E().time().frameCount - before, 2 * (1 + 3 * 2));
    // The key has to be absent at the start, or the failure would come in pass 1 instead of pass
    // 2.
    E().prefs().DeleteKey("Counted");
    EXPECT_FALSE(Play("repeat 3\nexpect-no-key Counted\nset-key Counted 1\nend\n"));
    // Pass 1 finds no key and saves 1; pass 2 then fails on the same line. The message gives both
    // places: the line that failed and the line where its repeat began.
    EXPECT_NE(
        Last().find("FAILED line 2 (expect-no-key Counted): the key Counted holds 1 (pass 2 of 3 of the "
                    "repeat at line 1)"),
        std::string::npos)
        << Last();
}

TEST_F(PlayScriptTest, SavedKeysAreSetInTheirOwnTypeClearedAndListed) {
    // These two keys exist beforehand with a type, which set-key has to keep. Script_Name and
    // Script_New do not, so their type comes from the text given: Ana Lee is saved as text and 12
    // as a whole number.
    E().prefs().SetInt("Script_Level", 3);
    E().prefs().SetFloat("Script_Volume", 0.5f);
    ASSERT_TRUE(
        Play("set-key Script_Level 5\n"
             "set-key Script_Volume 0.25\n"
             "set-key Script_Name Ana Lee\n"
             "set-key Script_New 12\n"
             "clear-key Script_Gone\n"
             "dump-keys Script_\n"))
        << Trace();
    EXPECT_EQ(E().prefs().GetInt("Script_Level"), 5);
    EXPECT_FLOAT_EQ(E().prefs().GetFloat("Script_Volume"), 0.25f);
    EXPECT_EQ(E().prefs().GetString("Script_Name"), "Ana Lee");
    EXPECT_EQ(E().prefs().GetInt("Script_New"), 12);
    EXPECT_TRUE(Traced("  Script_Level = 5 (int)")) << Trace();
    EXPECT_TRUE(Traced("  Script_Name = Ana Lee (text)")) << Trace();
    EXPECT_FALSE(Traced("nameUser")) << Trace();  // only the keys with the prefix
    // A whole-number key takes no text; the value is kept.
    EXPECT_FALSE(Play("set-key Script_Level high\n"));
    EXPECT_NE(Last().find("the key Script_Level holds a whole number, not \"high\""), std::string::npos);
    EXPECT_EQ(E().prefs().GetInt("Script_Level"), 5);
    ASSERT_TRUE(Play("clear-key Script_Level\nexpect-no-key Script_Level\n"));
    EXPECT_FALSE(E().prefs().HasKey("Script_Level"));
}

TEST_F(PlayScriptTest, EventsCountFromTheScriptsStartAndAMismatchShowsTheParametersFound) {
    const std::string start =
        "click-tile LVL_TIC_TAC_TOE\n"
        "wait-until expect-active TicTacToeCanvas/MenuPopup/Panel/BtnPVE 5\n"
        "wait 1\n"
        "click TicTacToeCanvas/MenuPopup/Panel/BtnPVE\n"
        "click TicTacToeCanvas/DifficultyMenu/Panel/BtnMedium\n"
        "expect-event corvid_level_start mode_play=lvl_tic_tac_toe level=1\n";
    EXPECT_FALSE(Play(start + "expect-event corvid_level_start level=2\n"));
    // Had an earlier click or wait failed, Last() would be about that line and the message checks
    // below would mislead, so the test stops here.
    ASSERT_NE(Last().find("FAILED line 7"), std::string::npos) << Trace();
    EXPECT_NE(Last().find("the last corvid_level_start came with level=1 mode_play=lvl_tic_tac_toe"),
              std::string::npos)
        << Last();
    // The data folder still holds the event, so the failure of the next script comes from where
    // its counting starts and not from a lost record.
    ASSERT_EQ(testsupport::BackendEvents(dataFolder(), "corvid_level_start").size(), 1u);
    // A new script does not see what came before it.
    EXPECT_FALSE(Play("expect-event corvid_level_start\n"));
    EXPECT_NE(Last().find("no corvid_level_start since the script started"), std::string::npos) << Last();
}

TEST_F(PlayScriptTest, RestartKeepsTheSavedGameAndTheDate) {
    // The saved game and the calendar date moved on carry into the next run of the app.
    ASSERT_TRUE(
        Play("set-key Script_Kept 4\n"
             "advance-days 2\n"
             "restart\n"
             "expect-key Script_Kept 4\n"
             "expect-active Canvas/UIChooseLevel\n"
             "click-tile LVL_TIC_TAC_TOE\n"
             "wait-until expect-scene Minigame_LVL_TIC_TAC_TOE 5\n"))
        << Trace();
    EXPECT_TRUE(Traced("the date is 2026-01-03"));
    // E() is asked after the restart, so this is the clock of the new run. Two days moved on give
    // day 3, counted from the first of the month.
    EXPECT_EQ(E().clock().UtcNow().Day(), 3);
    // One session start comes from SetUp and one from the restart, both recorded in the same data
    // folder.
    EXPECT_GE(testsupport::BackendEvents(dataFolder(), "corvid_session_start").size(), 2u);
}

TEST_F(PlayScriptTest, SeedSetsTheGamesRandomSource) {
    // A separate generator with the same seed must give the same first draw. No frame is run
    // between the seed line and the comparison, as the game could draw numbers in it and shift the
    // sequence.
    engine::Random fresh(99);
    ASSERT_TRUE(Play("seed 99\n"));
    EXPECT_EQ(E().random().Range(0, 1000000), fresh.Range(0, 1000000));
}

TEST_F(PlayScriptTest, BackClosesTheProfileAndTypedTextEndsInTheSavedName) {
    // The doubled backslashes reach the script as \b and \n, which type reads as backspace and
    // enter. Four backspaces cut the name down to Play, Ana is added and enter ends the entry. The
    // click on InputName has to come first, since type fails when no text field has the focus.
    ASSERT_TRUE(
        Play("click Canvas/UiTop/Band/Avatar/HolderBtnAva/BtnAvatar\n"
             "wait 1\n"
             "click Canvas/UiChooseAvatar/Window/ContentProfile/InputName\n"
             "type \\b\\b\\b\\bAna\\n\n"
             "expect-text Canvas/UiChooseAvatar/Window/ContentProfile/InputName/Text PlayAna\n"
             "expect-key nameUser PlayAna\n"
             "back\n"
             "wait 1\n"
             "expect-active Canvas/UiChooseAvatar no\n"))
        << Trace();
    // Read once more after the profile has closed, so going back must not undo the saved name.
    EXPECT_EQ(E().prefs().GetString("nameUser"), "PlayAna");
}

}  // namespace
}  // namespace headlesstest
