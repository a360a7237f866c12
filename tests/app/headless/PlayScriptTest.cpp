#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/PlayScript.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

class PlayScriptTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        StartApp();
    }
    // Runs the script text; the trace lines land in trace_.
    bool Play(const std::string& text) {
        trace_.clear();
        app::PlayScript script(
            E(), [this](const std::string& line) { trace_.push_back(line); }, kFrame);
        std::istringstream in(text);
        return script.Run(in);
    }
    std::string Last() const { return trace_.empty() ? "" : trace_.back(); }
    bool Traced(const std::string& fragment) const {
        for (const std::string& l : trace_)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> trace_;
};

TEST_F(PlayScriptTest, BadLinesStopTheRunWithTheLineAndWhatWasWrong) {
    struct Case {
        const char* line;
        const char* says;
    };
    for (Case k :
         {Case{"wait abc", "usage: wait SECONDS"}, Case{"wait -1", "usage: wait"},
          Case{"frames 2.5", "usage: frames N"}, Case{"load-minigame 99", "no minigame 99"},
          Case{"load-minigame LVL_NOPE", "no minigame LVL_NOPE"}, Case{"tap 10", "usage: tap X Y"},
          Case{"release", "no pointer is pressed"}, Case{"expect-active Nowhere/At/All", "no object at"},
          Case{"expect-scene Elsewhere", "loaded: "}, Case{"jump 3", "unknown command jump"},
          Case{"expect-key NoSuchKey 1", "is not saved"}}) {
        std::string script = std::string("frames 1\n") + k.line + "\nframes 1\n";
        EXPECT_FALSE(Play(script)) << k.line;
        EXPECT_NE(Last().find("FAILED line 2 (" + std::string(k.line) + ")"), std::string::npos) << Last();
        EXPECT_NE(Last().find(k.says), std::string::npos) << Last();
    }
    // Comments and blank lines are passed over.
    EXPECT_TRUE(Play("# a comment\n\nframes 2\n"));
}

TEST_F(PlayScriptTest, ChecksReportWhatTheyFoundAndDumpsListTheScreen) {
    E().prefs().SetInt("ScriptKey", 7);
    E().prefs().SetString("ScriptName", "two words");
    EXPECT_TRUE(Play("expect-key ScriptKey 7\nexpect-key ScriptName two words\n"));
    EXPECT_FALSE(Play("expect-key ScriptKey 8\n"));
    EXPECT_NE(Last().find("holds 7"), std::string::npos) << Last();
    // The hub's top bar shows the player's level.
    EXPECT_TRUE(Play("expect-text Canvas/UiTop/Band/Avatar/TxtLvl LEVEL 1\n"));
    EXPECT_FALSE(Play("expect-text Canvas/UiTop/Band/Avatar/TxtLvl LEVEL 2\n"));
    EXPECT_NE(Last().find("the label shows \"LEVEL 1\""), std::string::npos) << Last();
    EXPECT_TRUE(Play("dump-ui\ndump-world 540 960\n"));
    EXPECT_TRUE(Traced("TxtLvl \"LEVEL 1\""));
    EXPECT_TRUE(Traced("world at 540, 960:"));
}

TEST_F(PlayScriptTest, TheReadmeScriptPlaysTicTacToeToAWinFromTheHubTile) {
    std::ifstream file(std::string(MG_SOURCE_DIR) + "/scripts/play/tictactoe-win.txt");
    ASSERT_TRUE(file) << "scripts/play/tictactoe-win.txt";
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_TRUE(Play(text.str())) << Last();
    // The board's taps reached the board (the hub list did not stay over it) and the win was saved.
    EXPECT_TRUE(Traced("ok: TicTacToe_Level = 1"));
    EXPECT_TRUE(Traced("ok: TicTacToeCanvas is not active"));
}

}  // namespace

#include "app/headless/MinigameList.h"
#include "core/LevelName.h"

namespace {

TEST(MinigameListTest, OneTabSeparatedLinePerMinigameWithItsTitleAndState) {
    std::vector<std::string> lines = app::MinigameListLines();
    ASSERT_GE(lines.size(), static_cast<size_t>(kLevelNameCount));
    auto lineOf = [&](const std::string& name) -> std::string {
        for (const std::string& l : lines)
            if (l.rfind(name + "\t", 0) == 0) return l;
        return "";
    };
    for (const std::string& l : lines) EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 2) << l;
    std::string ttt = lineOf("LVL_TIC_TAC_TOE");
    ASSERT_FALSE(ttt.empty());
    EXPECT_TRUE(ttt.ends_with("\tbuilt")) << ttt;
    EXPECT_EQ(ttt.find("\t-\t"), std::string::npos) << ttt;  // it has a hub title
    std::string tailor = lineOf("LVL_MASTER_TAILOR");
    EXPECT_TRUE(tailor.ends_with("\tplaceholder")) << tailor;
}

}  // namespace

namespace {

class ArcadePlayScriptTest : public PlayScriptTest, public ::testing::WithParamInterface<const char*> {};

// The arcade minigames' scripts in scripts/play each end on their own checks of the saved result.
TEST_P(ArcadePlayScriptTest, TheScriptPlaysToItsEnd) {
    std::string path = std::string(MG_SOURCE_DIR) + "/scripts/play/" + GetParam();
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_TRUE(Play(text.str())) << Last();
    EXPECT_TRUE(Traced("ok: ")) << Last();
    EXPECT_FALSE(Traced("FAILED")) << Last();
}

INSTANTIATE_TEST_SUITE_P(Scripts, ArcadePlayScriptTest,
                         ::testing::Values("knifehit-run.txt", "taptoshoot-win.txt", "speedtap-lose.txt",
                                           "flappydunk-run.txt", "ludo-computers.txt",
                                           "soccer-campaign-win.txt", "soccer-pvp-win.txt",
                                           "ropepuzzle-win.txt"));

}  // namespace

namespace {

// The challenge scripts: a free-play win and a CHALLENGE time-out of the X-ray scanner, a red-light win
// and loss, a glass-bridge time-out, a walled-in sheep, three slices of the radish chef, a toy dropped
// through the gap, a bomb kept too long and too few pins in the post.
INSTANTIATE_TEST_SUITE_P(ChallengeScripts, ArcadePlayScriptTest,
                         ::testing::Values("xray-win.txt", "xray-challenge-lose.txt", "redlight-win.txt",
                                           "redlight-lose.txt", "glass-timeout.txt", "stackmoor-lose.txt",
                                           "radishchef-shake.txt", "droptoy-timeout.txt",
                                           "bomb-hold-lose.txt", "pinwood-timeout.txt"));

// The tap-timing games: free-play hits of the nail, a CHALLENGE miss of the drill, a defused bomb.
INSTANTIATE_TEST_SUITE_P(TapCorrectScripts, ArcadePlayScriptTest,
                         ::testing::Values("tapnail-hit.txt", "tapdrill-challenge-lose.txt",
                                           "tapbomb-challenge-win.txt", "tappart-miss.txt",
                                           "tapneedle-challenge-lose.txt"));

// The hammer games: a CHALLENGE won by blows, a free-play plank of nails that runs out of time.
INSTANTIATE_TEST_SUITE_P(ChopScripts, ArcadePlayScriptTest,
                         ::testing::Values("chopwood-challenge-win.txt", "chopscrew-lose.txt"));

// The rhythm game: the tutorial pause, then every note missed.
INSTANTIATE_TEST_SUITE_P(CatRotateScripts, ArcadePlayScriptTest, ::testing::Values("catrotate-lose.txt"));

// The hop game: one hop, then the fall out of the view ends the free-play run.
INSTANTIATE_TEST_SUITE_P(StrikingScripts, ArcadePlayScriptTest, ::testing::Values("striking-fall.txt"));

// The barking contest: the tutorial dog's one bark, then the player's barks win the bar.
INSTANTIATE_TEST_SUITE_P(DogWoofScripts, ArcadePlayScriptTest, ::testing::Values("dogwoof-bark-win.txt"));

// The spinner: one flick, three counted turns.
INSTANTIATE_TEST_SUITE_P(SpinnerScripts, ArcadePlayScriptTest, ::testing::Values("spinner-flick.txt"));

// The petal game: a free-play daisy tapped bare, a CHALLENGE countdown that runs out.
INSTANTIATE_TEST_SUITE_P(FlowerScripts, ArcadePlayScriptTest,
                         ::testing::Values("flower-win.txt", "flower-challenge-lose.txt"));

// The tooth press: the tutorial play won by the good teeth, a CHALLENGE snap on the decayed tooth.
INSTANTIATE_TEST_SUITE_P(ToothScripts, ArcadePlayScriptTest,
                         ::testing::Values("tooth-win.txt", "tooth-challenge-snap.txt"));

// The egg balance: a free-play fall after a jerk of the spoon, a first CHALLENGE outlasted.
INSTANTIATE_TEST_SUITE_P(EggScripts, ArcadePlayScriptTest,
                         ::testing::Values("egg-fall.txt", "egg-challenge-win.txt"));

// The hydraulic press: free play with taps and a row choice, a CHALLENGE left to the press's own cycle.
INSTANTIATE_TEST_SUITE_P(HydraScripts, ArcadePlayScriptTest,
                         ::testing::Values("hydra-free-play.txt", "hydra-challenge-lose.txt"));

// The phone charging puzzle: four phones charged down a chain of strips, a CHALLENGE that times out.
INSTANTIATE_TEST_SUITE_P(PhoneScripts, ArcadePlayScriptTest,
                         ::testing::Values("phone-charge-four.txt", "phone-challenge-timeout.txt"));

// The falling test tubes: a held finger that never closes the hand, a CHALLENGE tap before the first fall.
INSTANTIATE_TEST_SUITE_P(TestTubeScripts, ArcadePlayScriptTest,
                         ::testing::Values("testtube-hold.txt", "testtube-challenge-tap.txt"));

// Shape fitting and pop-it: a free-play tray fitted and popped, a CHALLENGE shape on the wrong hole until
// time runs out.
INSTANTIATE_TEST_SUITE_P(KneadingScripts, ArcadePlayScriptTest,
                         ::testing::Values("kneading-fit-pop.txt", "kneading-challenge-timeout.txt"));

// The elastic runner: a quiet car flat under the first beam to the finish, a silent animal knocked back.
INSTANTIATE_TEST_SUITE_P(ElasticScripts, ArcadePlayScriptTest,
                         ::testing::Values("elastic-flat-win.txt", "elastic-animal-crash.txt"));

// The circle length: a CHALLENGE bar of the circle's length wins, a free-play bar of half of it loses.
INSTANTIATE_TEST_SUITE_P(DrawLineScripts, ArcadePlayScriptTest,
                         ::testing::Values("drawline-challenge-win.txt", "drawline-short.txt"));

// The odd-one-out games: the colour game's free-play board, an icon CHALLENGE whose countdown runs out.
INSTANTIATE_TEST_SUITE_P(GuessScripts, ArcadePlayScriptTest,
                         ::testing::Values("guesscolor-open.txt", "guessicon-challenge-timeout.txt"));

// The candy catch: a free-play countdown run out untouched, a CHALLENGE box left in the middle.
INSTANTIATE_TEST_SUITE_P(CatchCandyScripts, ArcadePlayScriptTest,
                         ::testing::Values("catchcandy-timeout.txt", "catchcandy-challenge-still.txt"));

// The slicing toy: free-play cuts and a vegetable change, a CHALLENGE countdown that runs out.
INSTANTIATE_TEST_SUITE_P(RadishTapScripts, ArcadePlayScriptTest,
                         ::testing::Values("radishtap-slice.txt", "radishtap-challenge-timeout.txt"));

// The cutting game: a CHALLENGE half cut never made, a free-play meat sliver far under the target.
INSTANTIATE_TEST_SUITE_P(Cut50Scripts, ArcadePlayScriptTest,
                         ::testing::Values("cut50-timeout.txt", "cutmeat-edge.txt"));

// The candy shooter: a free-play zombie left to reach the cat, a CHALLENGE won by quick taps.
INSTANTIATE_TEST_SUITE_P(CatZombieScripts, ArcadePlayScriptTest,
                         ::testing::Values("catzombie-walk.txt", "catzombie-challenge-shots.txt"));

// The push spring: a full squeeze wins the first level.
INSTANTIATE_TEST_SUITE_P(PushSpringScripts, ArcadePlayScriptTest, ::testing::Values("pushspring-win.txt"));

// The gun toy: three taps, three counted shots.
INSTANTIATE_TEST_SUITE_P(GunBangScripts, ArcadePlayScriptTest, ::testing::Values("gunbang-shots.txt"));

}  // namespace

namespace {

// Tile matching: the first level won pair by pair, and a classic run ended by its clock.
INSTANTIATE_TEST_SUITE_P(BoardScripts, ArcadePlayScriptTest,
                         ::testing::Values("onet-puzzle-win.txt", "onet-classic-timeout.txt"));

}  // namespace

namespace {

// The brainrot family's scripts: the fruit merge's drops, booster and saved board; the brainrot merge
// lobby; two brainrot mix merges and the book; the host's ranking and quiz; the 3D runner's tap-hold level
// and the 2D runner's sung level; the chicken road's hit in the first lane; save the doge's roof win and
// open-dog loss.
INSTANTIATE_TEST_SUITE_P(MergeScripts, ArcadePlayScriptTest,
                         ::testing::Values("merge-fruit-run.txt", "brainrot-merge-lobby.txt",
                                           "brainrot-mix-merge.txt", "brainrot-host-ranking-quiz.txt",
                                           "doremi3d-tap-win.txt", "doremi2d-sing-win.txt",
                                           "chickenroad-hit.txt", "savedoge-roof-win.txt",
                                           "savedoge-stroke-lose.txt"));

}  // namespace

namespace {

// The fashion dress-up: the wardrobe to the photo's finish, a won dress-up level.
INSTANTIATE_TEST_SUITE_P(FashionScripts, ArcadePlayScriptTest, ::testing::Values("fashion-dress-up-win.txt"));

// The candy cut out by one stroke around the circle.
INSTANTIATE_TEST_SUITE_P(CandyScripts, ArcadePlayScriptTest, ::testing::Values("dalgona-win.txt"));

// The cat kept safe by the comb held still above it.
INSTANTIATE_TEST_SUITE_P(SaveCatScripts, ArcadePlayScriptTest, ::testing::Values("save-cat-win.txt"));
INSTANTIATE_TEST_SUITE_P(BrushingCatScripts, ArcadePlayScriptTest, ::testing::Values("brushing-cat-run.txt"));
INSTANTIATE_TEST_SUITE_P(BubbleTeaScripts, ArcadePlayScriptTest,
                         ::testing::Values("bubble-tea-time-out.txt"));
INSTANTIATE_TEST_SUITE_P(AnimalVoiceScripts, ArcadePlayScriptTest, ::testing::Values("animal-voice-win.txt"));

// The fruit stacks: two runs dropped together merge into the new best fruit.
INSTANTIATE_TEST_SUITE_P(FruitStacksScripts, ArcadePlayScriptTest,
                         ::testing::Values("fruitstacks-merge.txt"));

// Toilet picking: two guests dragged onto the end toilets of the first level's row win it.
INSTANTIATE_TEST_SUITE_P(ToiletPickingScripts, ArcadePlayScriptTest,
                         ::testing::Values("toiletpicking-win.txt"));

// The rhythm box: taps and a held pad, then a song played by itself.
INSTANTIATE_TEST_SUITE_P(RythmBoxScripts, ArcadePlayScriptTest, ::testing::Values("rhythmbox-taps.txt"));

// Crazy toilet: the stream kept in the toilet by a tap a second until the meter is full.
INSTANTIATE_TEST_SUITE_P(CrazyToiletScripts, ArcadePlayScriptTest, ::testing::Values("crazytoilet-win.txt"));

// The music box: a kick dragged onto a character plays its loop.
INSTANTIATE_TEST_SUITE_P(MusicBoxScripts, ArcadePlayScriptTest, ::testing::Values("musicbox-drag.txt"));

// The voice runner: the first level sung wall by wall to its win.
INSTANTIATE_TEST_SUITE_P(VoiceRunnerScripts, ArcadePlayScriptTest,
                         ::testing::Values("voicerunner-sing-win.txt"));

// The face puzzle: classic level 1 built part by part with taps.
INSTANTIATE_TEST_SUITE_P(FacePuzzleScripts, ArcadePlayScriptTest,
                         ::testing::Values("facepuzzle-classic-win.txt"));

}  // namespace

namespace {

// The make-up salon: level 1 from the list to its photo.
INSTANTIATE_TEST_SUITE_P(MakeUpScripts, ArcadePlayScriptTest, ::testing::Values("makeup-win.txt"));

}  // namespace

namespace {

// Cut the dress, tap to wake up and draw a line: level 1 of each to its win; the keyboard toy typed on and
// left; a flappy run to its fall and restart.
INSTANTIATE_TEST_SUITE_P(StylingScripts, ArcadePlayScriptTest,
                         ::testing::Values("cutdress-win.txt", "wakeup-win.txt", "keyboard-typing.txt",
                                           "drawpuzzle-win.txt", "flappy-run.txt"));

INSTANTIATE_TEST_SUITE_P(MoravindScripts, ArcadePlayScriptTest,
                         ::testing::Values("moravind-window-win.txt", "moravind-timeout.txt"));

}  // namespace

namespace {

// The scream-chicken family: the bridge game's tap and voice level 1 to their wins, the platformer's first
// tap level held through to its goal, a chicken fly flight to its score.
INSTANTIATE_TEST_SUITE_P(ScreamChickenScripts, ArcadePlayScriptTest,
                         ::testing::Values("stickbridges-tap-win.txt", "stickbridges-voice-win.txt",
                                           "screamchicken-tap-win.txt", "chickenfly-flight.txt"));

// Rush Home: the tutorial character's path drawn up into its house, then the walk home to the win screen.
INSTANTIATE_TEST_SUITE_P(RushHomeScripts, ArcadePlayScriptTest, ::testing::Values("rushhome-win.txt"));

// The swap jigsaw: the first-time deal's swapped card dragged back into place, to the win screen.
INSTANTIATE_TEST_SUITE_P(TessarineScripts, ArcadePlayScriptTest,
                         ::testing::Values("tessarine-tutorial-win.txt"));

}  // namespace

namespace {

// The prediction toys: the blessing cards from the chooser to their win, then replay on to the months; the
// bouncing ball dropped into its cup.
INSTANTIATE_TEST_SUITE_P(PredictionScripts, ArcadePlayScriptTest,
                         ::testing::Values("prediction-cards-months.txt", "prediction-ball-drop.txt"));

// The tap-timing games: the horse race's, beat jumping's, baseball's and pierce fruit's tutorial levels to
// their wins.
INSTANTIATE_TEST_SUITE_P(TapTimingScripts, ArcadePlayScriptTest,
                         ::testing::Values("horseracing-tutorial-win.txt", "beatjumping-tutorial-win.txt",
                                           "baseball-tutorial-win.txt", "piercefruit-tutorial-win.txt"));

// The one-stroke puzzle: Beginner level 1 drawn in one drag, won and followed by level 2; back to the packs.
INSTANTIATE_TEST_SUITE_P(OneStrokeScripts, ArcadePlayScriptTest,
                         ::testing::Values("oneline-beginner-win.txt"));

}  // namespace

namespace {

// The ball-throwing contest: the first level's tutorial closed, then a match left to the computer throwers.
INSTANTIATE_TEST_SUITE_P(ThrowingScripts, ArcadePlayScriptTest, ::testing::Values("throwing-idle-lose.txt"));

// Mouse smash: the tutorial's first mouse smashed from the panel, then the waves played alone to the win.
INSTANTIATE_TEST_SUITE_P(MouseSmashScripts, ArcadePlayScriptTest,
                         ::testing::Values("mousesmash-tutorial-win.txt"));

}  // namespace
