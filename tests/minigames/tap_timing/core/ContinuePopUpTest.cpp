/*
 * Checks two separate things: the hidden continue popup of three tap timing games, and the trigger
 * handling of TestAnim. The popup test takes its level and names from a Game row, opens the level,
 * shows the popup by hand, presses continue and follows the reload back to the lobby. The
 * animation test needs no game, so it wires a small controller in an otherwise empty scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "minigames/tap_timing/core/PopUp.h"
#include "minigames/tap_timing/core/TapTimingManager.h"
#include "minigames/tap_timing/core/TestAnim.h"
#include "tests/minigames/tap_timing/TapTimingRoadFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace MiniGame::HorseRacing;

// One row of the suite: the level to open, the canvas name handed to the fixture by CanvasName(),
// and the name the reloaded scene must bear.
struct Game {
    LEVEL_NAME level;
    const char* canvas;
    const char* scene;
};

// The continue popup sits hidden in the horse race, the beat jump and pierce fruit (nothing in the games
// opens it). Its continue button reloads the game over the master scene through the game's strategy.
class ContinuePopUpTest : public testsupport::TapTimingRoadTest, public ::testing::WithParamInterface<Game> {
protected:
    std::string CanvasName() const override { return GetParam().canvas; }
};

TEST_P(ContinuePopUpTest, ItsContinueButtonReloadsTheGameAndKeepsTheMasterScene) {
    StartApp();
    Open(GetParam().level);
    engine::SceneObject* popup = Find("Screens/PopUp");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->activeSelf());
    popup->SetActive(true);
    RunFrames(2);
    // Held as a Ref because it turns false once the old manager is destroyed. Instance() is
    // non-null before and after the reload, so it alone could not show that the manager was
    // replaced.
    engine::Ref<TapTimingManager> before = TapTimingManager::Instance();
    ASSERT_TRUE(before);

    ASSERT_TRUE(Click("Screens/PopUp/Window/BtnContinue"));
    EXPECT_TRUE(Active("Screens/LoadingPanel"));
    RunSeconds(3.0);
    EXPECT_FALSE(before);  // the old scene is gone
    ASSERT_NE(TapTimingManager::Instance(), nullptr);
    EXPECT_EQ(TapTimingManager::Instance()->gameState, GameState::Lobby);
    EXPECT_FALSE(Active("Screens/LoadingPanel"));
    EXPECT_FALSE(Active("Screens/PopUp"));
    // Two scenes mean the reloaded game took the old one's place beside the master scene; a
    // leftover copy would make three.
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(
    TapTimingGames, ContinuePopUpTest,
    ::testing::Values(Game{LEVEL_NAME::LVL_HORSE_RACING, "HorseRacingCanvas", "Minigame_LVL_HORSE_RACING"},
                      Game{LEVEL_NAME::LVL_JUMPING_MYSTERY, "BeatJumpingCanvas",
                           "Minigame_LVL_JUMPING_MYSTERY"},
                      Game{LEVEL_NAME::LVL_PIERCE_FRUIT, "PierceFruitCanvas", "Minigame_LVL_PIERCE_FRUIT"}));

class TestAnimTest : public testsupport::EngineTest {};

TEST_F(TestAnimTest, ANewNameFiresItsTriggerOnceAndTheSameNameAgainDoesNothing) {
    LoadScene("Anim", [](engine::Scene&) {});
    engine::SceneObject* o = E().CreateObject("Launcher");
    auto* animator = o->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>("Launcher");
    controller->AddTrigger("Attack").AddTrigger("Idle");
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Attack", 1.0f, true);
    controller->AddTransition("Idle", "Attack").When("Attack");
    controller->AddTransition("Attack", "Idle").When("Idle");
    animator->setRuntimeAnimatorController(controller);
    auto* tester = o->AddComponent<TestAnim>();
    tester->animator = animator;
    RunFrames(2);

    tester->ChangeAnim("Attack");
    RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // Play moves the animator back to Idle without telling TestAnim, whose currentAnimName stays
    // "Attack". If the second call set the trigger again, the Idle to Attack transition would show
    // it.
    animator->Play("Idle");
    tester->ChangeAnim("Attack");  // the same name: no new trigger
    RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(tester->currentAnimName, "Attack");
}

}  // namespace
