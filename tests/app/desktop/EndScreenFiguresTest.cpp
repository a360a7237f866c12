// What the end screens say and show, as the desktop front end draws them: the title tells why a level was
// lost, nothing of the game is drawn over an end screen's panel, and progress marks tell done from to-do.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/desktop/CanvasDrawList.h"
#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "minigames/challenge/cut50/Cut50Manager.h"
#include "minigames/challenge/tapcorrect/TapCorrectPart.h"
#include "minigames/challenge/tapcorrect/TapCorrectStarManager.h"
#include "minigames/challenge/tapcorrect/TapPart.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"
#include "tests/app/desktop/DesktopGameFixture.h"

namespace {

using desktop::CanvasDrawList;
using desktop::UiDrawCommand;
using engine::Rect;

// Gives the smallest upright rectangle around a command's corners, so turned pictures can be
// compared too: corners (10,0), (20,10), (10,20) and (0,10) give x 0, y 0, width 20, height 20.
Rect BoundsOf(const UiDrawCommand& c) {
    float x0 = c.corners[0].x, x1 = c.corners[0].x, y0 = c.corners[0].y, y1 = c.corners[0].y;
    for (const auto& p : c.corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Climbs the parents from the object itself, so an object counts as within itself; a null object
// gives false.
bool Within(const engine::SceneObject* o, const engine::SceneObject* ancestor) {
    for (; o; o = o->parentObject())
        if (o == ancestor) return true;
    return false;
}

// Each test gets its own game, started in SetUp, and judges the screens mostly by the draw list,
// so what counts is what reaches the picture rather than what a component holds.
class EndScreenFiguresTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name goes into the folder name, which keeps the saved games of different
        // tests apart.
        game_ = std::make_unique<testsupport::DesktopGame>(
            std::string("end_figures_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(game_->started()) << "no hub tile takes a click";
    }
    engine::Engine& E() { return game_->E(); }
    Pelican::GameManager* GM() { return Pelican::GameManager::Instance(); }

    // LevelDisplay counts from 1 while the list counts from 0, so a word found at index 4 sets it
    // to 5 before the challenge starts.
    void StartChallenge(const std::string& word) {
        for (size_t i = 0; i < GM()->listChallenge.size(); ++i)
            if (GM()->MinigameName(GM()->listChallenge[i]) == word)
                GM()->LevelDisplay = static_cast<int>(i) + 1;
        GM()->StartChallenge();
        ASSERT_TRUE(game_->RunUntil(
            [&] { return E().Find("ChallengeCanvas") && !E().Find("Canvas/LoadingCanvas"); }, 10.0))
            << word;
        game_->Run(0.5);
    }
    // The first line of the title label drawn on the end screen at the path, or "".
    std::string TitleOf(const std::string& screen) {
        engine::SceneObject* root = E().Find(screen);
        if (!root) return "";
        // A label counts only if it is drawn as text and belongs to this screen, since other
        // screens may have a "Title" as well.
        for (const UiDrawCommand& c : CanvasDrawList::Build(E()))
            if (c.kind == UiDrawCommand::Kind::Text && c.objectName == "Title" && c.source &&
                Within(c.source->gameObject(), root) && !c.lines.empty())
                return c.lines[0];
        return "";
    }
    // What the game draws over the panel of the end screen at the path (its own parts aside).
    std::vector<std::string> DrawnOverPanel(const std::string& screen) {
        engine::SceneObject* root = E().Find(screen);
        engine::SceneObject* panel = E().Find(screen + "/Panel");
        std::vector<std::string> over;
        // A missing screen or panel is returned as an entry of its own. Callers fail on each
        // entry, so an empty result means the panel was drawn and nothing covered it.
        if (!root || !panel) {
            over.push_back(screen + " is not shown");
            return over;
        }
        std::vector<UiDrawCommand> list = CanvasDrawList::Build(E());
        // The list's size stands for "not found". If the panel's object has several commands, the
        // last one is kept.
        size_t at = list.size();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].source && list[i].source->gameObject() == panel) at = i;
        if (at == list.size()) {
            over.push_back(screen + "'s panel is not drawn");
            return over;
        }
        Rect box = BoundsOf(list[at]);
        // Later commands are drawn on top of earlier ones, so only those after the panel can cover
        // it.
        for (size_t i = at + 1; i < list.size(); ++i) {
            const UiDrawCommand& c = list[i];
            const engine::SceneObject* o = c.source ? c.source->gameObject() : nullptr;
            // Skips commands without a source object, the end screen's own parts, which belong on
            // the panel, and objects of other scenes.
            if (!o || Within(o, root) || o->scene() != root->scene()) continue;
            // Bounds are compared: a panel from y 500 to 1400 is covered by a counter at y 1300 if
            // they also share some x range.
            if (BoundsOf(c).Overlaps(box))
                over.push_back(c.objectName + (c.lines.empty() ? "" : " \"" + c.lines[0] + "\""));
        }
        return over;
    }
    // Waits until the sweeping point is near the target (or far from it) and taps the world.
    void TapWhen(const std::function<engine::Vector3()>& sweep,
                 const std::function<engine::Vector3()>& target, bool onTarget) {
        // Both positions are read anew on each check because the point keeps moving. Only x
        // counts: a point at 2.0 and a target at 0.3 are 1.7 apart, enough for a miss. Distances
        // from 0.12 to 1.5 suit neither case, so no tap is made at a borderline distance.
        ASSERT_TRUE(game_->RunUntil(
            [&] {
                float dx = std::fabs(sweep().x - target().x);
                return onTarget ? dx < 0.12f : dx > 1.5f;
            },
            8.0));
        // The tap goes to the same screen point for a hit and a miss; the moment of the tap
        // decides, not its place.
        game_->Tap({540, 1100});
    }

    std::unique_ptr<testsupport::DesktopGame> game_;
};

TEST_F(EndScreenFiguresTest, AChallengeLostByAMistimedTapSaysYouLoseAndOneLostOnTimeSaysTimesUp) {
    StartChallenge("tapnail");
    auto* m = E().FindObjectOfType<Challenge::TapCorrect::TapCorrectStarManager>();
    ASSERT_NE(m, nullptr);
    TapWhen([&] { return m->pointMoveUp->transform()->position(); },
            [&] { return m->pointCheck->transform()->position(); }, false);
    ASSERT_TRUE(game_->RunUntil([&] { return E().Find("ChallengeCanvas/UIGameLose"); }, 4.0));
    EXPECT_EQ(TitleOf("ChallengeCanvas/UIGameLose"), "YOU LOSE") << "the clock had not run out";
    // Played again and left alone until the countdown runs out.
    GM()->LoadHome();
    // Waits for the hub to be the one scene left, so the second round cannot find the first
    // round's canvas.
    ASSERT_TRUE(game_->RunUntil([&] { return E().scenes().sceneCount() == 1; }, 5.0));
    StartChallenge("tapnail");
    // A lose screen left from the first round would end the next wait at once and give its title
    // to the wrong round.
    ASSERT_FALSE(E().Find("ChallengeCanvas/UIGameLose"));
    // No tap is sent during this wait, so the countdown is what ends the round.
    ASSERT_TRUE(game_->RunUntil([&] { return E().Find("ChallengeCanvas/UIGameLose") != nullptr; }, 90.0));
    EXPECT_EQ(TitleOf("ChallengeCanvas/UIGameLose"), "TIME'S UP!");
}

TEST_F(EndScreenFiguresTest, FiveNailsTicksOnlyTheNailedStagesAndNothingCoversItsLoseScreen) {
    ASSERT_TRUE(game_->Open("Minigame_tappart"));
    game_->Run(1.0);
    auto* m = E().FindObjectOfType<Challenge::TapCorrect::TapCorrectPart>();
    ASSERT_NE(m, nullptr);
    // Counts the drawn marks whose object name begins with "Tick" and that have a picture; a mark
    // drawn without a picture is a stage still to do.
    auto ticked = [&] {
        int n = 0;
        for (const UiDrawCommand& c : CanvasDrawList::Build(E()))
            if (c.objectName.rfind("Tick", 0) == 0 && !c.picture.empty()) ++n;
        return n;
    };
    EXPECT_EQ(ticked(), 0) << "no stage is nailed yet";
    // Both go through tapPartNow on every call, so they follow whichever part is current instead
    // of holding on to the first one.
    auto sweep = [&] { return m->tapPartNow->pointMoveUp->transform()->position(); };
    auto target = [&] { return m->tapPartNow->pointCheck->transform()->position(); };
    TapWhen(sweep, target, true);
    game_->Run(2.0);
    // Makes sure the tap counted as a nailed stage before the marks are judged by it.
    ASSERT_EQ(m->numPartNow, 1);
    EXPECT_EQ(ticked(), 1);
    TapWhen(sweep, target, false);
    ASSERT_TRUE(game_->RunUntil([&] { return E().Find("ChallengeCanvas/UILoseNormal"); }, 4.0));
    game_->Run(0.5);
    EXPECT_EQ(TitleOf("ChallengeCanvas/UILoseNormal"), "YOU LOSE");
    for (const std::string& o : DrawnOverPanel("ChallengeCanvas/UILoseNormal"))
        ADD_FAILURE() << o << " over YOU LOSE";
}

TEST_F(EndScreenFiguresTest, NoCounterIsDrawnOverTheChallengeGamesEndScreens) {
    struct Case {
        const char* scene;
        const char* shown;  // what the game shows that lies where the panel will be
    };
    for (Case k : {Case{"Minigame_chopscrew", "ChallengeCanvas/MissionCount"},
                   Case{"Minigame_greenred", "ChallengeCanvas/TrafficLight"}}) {
        ASSERT_TRUE(game_->Open(k.scene)) << k.scene;
        game_->Run(1.0);
        // The counter or light must be showing beforehand, or finding nothing over the panel later
        // would prove nothing.
        ASSERT_NE(E().Find(k.shown), nullptr) << k.shown;
        engine::SceneObject* lose = nullptr;
        // The lose screen is not active yet, so it is reached from the scene's root object through
        // its transform.
        for (auto* o : E().scenes().GetSceneByName(k.scene)->GetRootGameObjects())
            if (o->name() == "ChallengeCanvas") lose = o->transform()->Find("UILoseNormal")->gameObject();
        ASSERT_NE(lose, nullptr);
        // Switches the screen on directly, without playing to a loss, so the check covers what
        // becomes of the counter when the screen appears.
        lose->SetActive(true);
        game_->Run(0.5);
        for (const std::string& o : DrawnOverPanel("ChallengeCanvas/UILoseNormal"))
            ADD_FAILURE() << k.scene << ": " << o << " over YOU LOSE";
        // Both scenes name their root ChallengeCanvas, so the first must be gone before the next
        // case looks up the same paths.
        ASSERT_TRUE(game_->Home(k.scene));
    }
}

TEST_F(EndScreenFiguresTest, SoccersPlayBarGivesWayToTheWinScreen) {
    ASSERT_TRUE(game_->Open("Minigame_LVL_SOCCER_WC"));
    game_->Run(1.0);
    ASSERT_TRUE(game_->Click("SoccerCanvas/MainMenu/BtnCampaign"));
    game_->Run(2.0);
    ASSERT_TRUE(game_->Click("SoccerCanvas/UiChooseTeam/Panel/BtnNoThanks"));
    game_->Run(2.0);
    ASSERT_NE(E().Find("SoccerCanvas/UiSingleInGame/Top/TxtPower"), nullptr) << "the level's bar is up";
    auto* win = E().FindObjectOfType<UIGameWin>(true);
    ASSERT_NE(win, nullptr);
    // Calls up the win screen over the running level, with its bar just seen on screen, instead of
    // playing a match to its end.
    win->Show(true, true);
    game_->Run(1.0);
    EXPECT_EQ(TitleOf("SoccerCanvas/Screens/UIGameWin"), "YOU WIN!");
    for (const std::string& o : DrawnOverPanel("SoccerCanvas/Screens/UIGameWin"))
        ADD_FAILURE() << o << " over YOU WIN!";
}

TEST_F(EndScreenFiguresTest, TheBridgeGamesBackButtonGoesWithItsWin) {
    ASSERT_TRUE(game_->Open("Minigame_STICK_BRIDGES"));
    game_->Run(1.0);
    ASSERT_TRUE(game_->Click("StickBridgeCanvas/UiChooseControl/BtnTap"));
    game_->Run(2.0);
    ASSERT_NE(E().Find("StickBridgeCanvas/UiIngame/BtnBack"), nullptr) << "the level's BACK is shown";
    auto* level = Quillo::Minigame::StickBridge::SBridge_LevelManager::Instance;
    ASSERT_NE(level, nullptr);
    // Ends the level through its manager rather than showing the win screen directly, so whatever
    // the manager does at the end of a level is part of the test.
    level->Endgame(LevelResult::Win);
    game_->Run(2.5);
    EXPECT_EQ(TitleOf("StickBridgeCanvas/UIGameWin"), "YOU WIN!");
    // Checked apart from the panel test below, which would not notice a button left beside the
    // panel.
    EXPECT_EQ(E().Find("StickBridgeCanvas/UiIngame/BtnBack"), nullptr) << "BACK peeks over the win panel";
    for (const std::string& o : DrawnOverPanel("StickBridgeCanvas/UIGameWin"))
        ADD_FAILURE() << o << " over YOU WIN!";
}

TEST_F(EndScreenFiguresTest, CutInHalfShowsBothSharesOnScreenAddingUpToAHundred) {
    ASSERT_TRUE(game_->Open("Minigame_cut50"));
    game_->Run(1.0);
    // The knife far to one side: the bigger piece lies down across the screen's edge.
    engine::SceneObject* knife = E().Find("Knife");
    ASSERT_NE(knife, nullptr);
    engine::Vector3 at = knife->transform()->position();
    // Moves the knife along x alone, keeping its height and depth, so the cut gives two clearly
    // unequal pieces.
    knife->transform()->setPosition({-1.8f, at.y, at.z});
    ASSERT_TRUE(game_->Click("ChallengeCanvas/BtnCut"));
    game_->Run(4.0);
    auto* m = Challenge::Cut50::Cut50Manager::Ins.get();
    ASSERT_NE(m, nullptr);
    int sum = 0;
    for (engine::TextMeshWorld* label : {m->txt1.get(), m->txt2.get()}) {
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->gameObject()->activeInHierarchy());
        ASSERT_FALSE(label->text.empty());
        // stoi reads the leading digits and ignores what follows, so a label such as "37%" adds
        // 37.
        sum += std::stoi(label->text);
        engine::Vector2 s =
            engine::Camera::main(E())->WorldToScreenPoint(label->transform()->position()).xy();
        // The limits keep each label's position 60 pixels inside either edge of a screen 1080
        // wide: 0 + 60 and 1080 - 60.
        EXPECT_GT(s.x, 60.0f) << label->text << " lies off the screen";
        EXPECT_LT(s.x, 1020.0f) << label->text << " lies off the screen";
    }
    // Shares rounded separately could miss this: 36.5 and 63.5 would become 37 and 64, which make
    // 101.
    EXPECT_EQ(sum, 100);
}

}  // namespace
