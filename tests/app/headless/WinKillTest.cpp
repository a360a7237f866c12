#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/PlayScript.h"
#include "tests/support/TestData.h"
#include "tests/support/game/AllOrNothingFixture.h"

namespace headlesstest {
namespace {

// A win or a free reward played by script from a started app, killed after each store write of its last
// part: the records it keeps are all saved or none are.
struct WinFlow {
    std::string name;
    std::string open;  // from the hub to just before the win (not counted)
    std::string play;  // the taps that win and the frames the win needs
    std::vector<std::string> keys;
    // Or the opening of a shipped play script, up to its first line that starts with `marker`.
    std::string script = {};
    std::string marker = {};
};

void PrintTo(const WinFlow& flow, std::ostream* out) {
    *out << flow.name;
}

class WinKillTest : public testsupport::AllOrNothingTest, public ::testing::WithParamInterface<WinFlow> {
protected:
    bool Play(const std::string& text) {
        app::PlayScript script(
            E(), [](const std::string&) {}, kFrame,
            [this]() -> engine::Engine& {
                RestartApp();
                return E();
            });
        std::istringstream in(text);
        return script.Run(in);
    }
};

// A shipped play script's lines up to the first line that starts with `marker` (the start-up wait left out:
// the test makes its own).
std::string ScriptBefore(const std::string& script, const std::string& marker) {
    std::ifstream file(testsupport::SourcePath("scripts/play/" + script));
    std::string line, text;
    bool first = true;
    while (std::getline(file, line)) {
        if (line.rfind(marker, 0) == 0) return text;
        if (first && line == "wait 8") {
            first = false;
            continue;
        }
        first = false;
        text += line + "\n";
    }
    ADD_FAILURE() << script << " has no line starting with " << marker;
    return text;
}

TEST_P(WinKillTest, AWinKeepsAllItsRecordsOrNone) {
    const WinFlow& flow = GetParam();
    // As a shipped script does, the hub settles first (its start-up popups and first-day grants).
    const std::string open =
        "wait 8\n" + (flow.script.empty() ? flow.open : ScriptBefore(flow.script, flow.marker));
    ExpectAllOrNothing({flow.name, [&] { return Play(open); }, [&] { return Play(flow.play); }, flow.keys});
}

// The three shapes of kneading's first tray, dragged into their holes.
const char* const kKneadingShapes = R"(
press 300 510
frames 2
move 540 860
frames 2
move 780 1210
frames 2
release
frames 2
press 540 510
frames 2
move 300 860
frames 2
move 300 1210
frames 2
release
frames 2
press 780 510
frames 2
move 660 860
frames 2
move 540 1210
frames 2
release
frames 2
expect-active Tray/Full
wait 1.2
)";

// One held finger over the tray's six bubbles.
const char* const kKneadingBubbles = R"(
press 390 1285
frames 2
move 540 1285
frames 2
move 690 1285
frames 2
move 690 1135
frames 2
move 540 1135
frames 2
move 390 1135
frames 2
release
)";

const WinFlow kFlows[] = {
    {"challenge_needle",
     "start-challenge tapneedle\nwait 2\nexpect-scene Minigame_tapneedle\n",
     "wait 0.85\npress 540 1100\nrelease\nwait-until expect-active ChallengeCanvas/UIGameWin 5\n",
     {"WinLvlNeedle", "currentLevelLvlNeedle", "LevelDisplay", "winNormal", "NumberGamesPlayed"}},
    {"challenge_kneading",
     std::string("start-challenge kneading\nwait 2\nexpect-scene Minigame_kneading\n") + kKneadingShapes,
     std::string(kKneadingBubbles) + "wait-until expect-active ChallengeCanvas/UIGameWin 3\n",
     {"currentLevelPan", "LevelDisplay", "winNormal", "NumberGamesPlayed"}},
    {"kneading_tray_pays_stars",
     std::string("click-tile kneading\nwait 2\nexpect-scene Minigame_kneading\n") + kKneadingShapes,
     std::string(kKneadingBubbles) + "wait 2\n",
     {"_STAR_AMOUNT", "StampCollectV2", "TotalStampEarn"}},
    {"soccer_campaign",
     "click-tile LVL_SOCCER_WC\nwait 2\nclick SoccerCanvas/MainMenu/BtnCampaign\nwait 3\n"
     "click SoccerCanvas/UiChooseTeam/Panel/BtnNoThanks\nwait 0.6\n",
     "drag-screen 540 900 60 660 8\nwait-until expect-active SoccerCanvas/Screens/UIGameWin 6\n",
     {"Soccer_CampaignLevel", "DataLevel", "winNormal", "NumberGamesPlayed"}},
    {"make_up",
     "",
     "click MakeUpCanvas/UIEnd/BtnCamera\nwait 1\n",
     {"MakeUpLevelBonus 2", "winNormal", "NumberGamesPlayed"},
     "makeup-win.txt",
     "click MakeUpCanvas/UIEnd/BtnCamera"},
    {"face_puzzle",
     "click-tile FACE_PUZZLE\nwait 2\nclick FacePuzzleCanvas/Screens/ModeSelect/BtnClassic\nwait 0.5\n"
     "click FacePuzzleCanvas/BtnPlay\nwait 2\npress 540 1700\nrelease\nwait 2\npress 540 1700\nrelease\n"
     "wait 1.64\npress 540 1700\nrelease\nwait 2.01\n",
     "press 540 1700\nrelease\nwait 2\n",
     {"FacePuzzleLevel", "FacePuzzleDisplay", "FPuzzleDiff", "FPuzzleTut"}},
    {"jigsaw",
     "",
     "drag-screen 884 1340 540 1340 20\nwait 3\n",
     {"Tessaro_Level", "Tessaro_Continue_Level"},
     "tessarine-win.txt",
     "drag-screen"},
    {"toilet_picking",
     "click-tile toiletpicking\nwait 2\nclick ToiletCanvas/UiLobby/BtnPlay\nwait 0.5\n"
     "drag-screen 156 408 366 1080 8\nwait 0.5\n",
     "drag-screen 348 408 714 1080 8\nwait 2.5\n",
     {"_TOILETPICKING_DISPLAY_LEVEL"}},
    {"one_stroke",
     "click-tile ONE_LINE\nwait 2\nclick OneLineCanvas/GW_LEVEL_PACK/PackBeginner/Button\nwait 1\n",
     "press 220 1280\nmove 540 1280\nmove 860 1280\nmove 860 960\nmove 540 960\nmove 220 960\n"
     "move 220 640\nmove 540 640\nmove 860 640\nrelease\nwait 4\n",
     {"levelBeginner", "OneLine"}},
    {"doremi_3d",
     "",
     "hold 540 900 7\nwait 2\n",
     {"TutDoReMi", "level_doremi", "winNormal", "NumberGamesPlayed"},
     "doremi3d-tap-win.txt",
     "hold 540 900 7"}};

INSTANTIATE_TEST_SUITE_P(Flows, WinKillTest, ::testing::ValuesIn(kFlows),
                         [](const ::testing::TestParamInfo<WinFlow>& param) { return param.param.name; });

}  // namespace
}  // namespace headlesstest
