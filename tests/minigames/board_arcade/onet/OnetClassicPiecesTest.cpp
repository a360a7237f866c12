/*
 * Checks parts of the classic scene that its normal flow hardly touches: the extra-time popup and
 * its arrow, the menu's scene change and the level-won screen. Every test starts from a running
 * level through Open, then activates the part by hand or calls its method. Timing is the core of
 * these tests: the waits are chosen to fall just before or just after a delay, so changing a delay
 * in the game means changing the waits here.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/UiRevive.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "minigames/board_arcade/onet/MainMenu.h"
#include "minigames/board_arcade/onet/classic/ArrowAnimation.h"
#include "minigames/board_arcade/onet/classic/BuyItemPopup.h"
#include "minigames/board_arcade/onet/classic/GameManager.h"
#include "minigames/board_arcade/onet/classic/GameUI.h"
#include "minigames/board_arcade/onet/classic/OnetClassicSceneBuilder.h"
#include "minigames/board_arcade/onet/classic/Timer.h"
#include "minigames/board_arcade/onet/classic/WinScreen.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneFind.h"

namespace {

using OnetPuzzleClassic::SamoLD::GameManager;

class OnetClassicPiecesTest : public testsupport::EngineTest {
protected:
    // Goes further than building the scene: it also presses play and waits until the level runs,
    // so tests can use the clock at once. A failed ASSERT leaves only this helper.
    void Open() {
        LoadScene("OnetClassic", OnetPuzzleClassic::SamoLD::OnetClassicSceneBuilder::Build);
        RunFrames(2);
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(driver().Click("OnetCanvas/Menu/BtnPlay"));
        RunSeconds(0.7);
        ASSERT_EQ(gm->gameState, Onet::GameState::Playing);
    }
    // A new driver is made for each call, so nothing is carried over between clicks.
    engine::UiDriver driver() { return engine::UiDriver(E()); }
    static constexpr const char* kPopup = "OnetCanvas/BuyItemPopup";
    // A path under the popup.
    static std::string InPopup(const char* rest) {
        std::string path(kPopup);
        path += rest;
        return path;
    }
    // Borrowed from the scene and set by Open. It must not be used once that scene has been
    // unloaded.
    GameManager* gm = nullptr;
};

TEST_F(OnetClassicPiecesTest, TheBuyItemPopupAddsTheBoostersSecondsOnlyOnceTheClockHasRunOut) {
    Open();
    EXPECT_FALSE(driver().IsVisible(kPopup)) << "nothing in the classic flow opens it";
    engine::SceneObject* popup = testsupport::FindIncludingHidden(E(), kPopup);
    ASSERT_NE(popup->GetComponent<OnetPuzzleClassic::SamoLD::BuyItemPopup>(), nullptr);
    auto* timer = gm->ClassicTimer();
    // Kept for the last check, which shows that the popup's seconds do not come out of the
    // player's stock.
    const int stock = gm->remainedExtraTime;

    // While the clock runs, confirming adds nothing.
    popup->SetActive(true);
    RunFrames(1);
    // The clock can only fall between here and the check, so a value above this one would mean
    // that the confirm had added time.
    const float running = timer->remainedTime;
    ASSERT_TRUE(driver().Click(InPopup("/Panel/BtnConfirm")));
    EXPECT_LE(timer->remainedTime, running);

    // Out of time: the revive offer comes first; with it put away, the popup's confirm adds 30 s.
    popup->SetActive(false);
    // Brings the clock close to its end instead of playing it down: a Seconds() of 40.0 passes
    // -39. The wait that follows carries it past zero.
    timer->ExtraTime(-static_cast<int>(timer->Seconds()) + 1);
    RunSeconds(1.5);
    ASSERT_TRUE(timer->timerFinished);
    gm->uiRevive->Show(false, false);
    RunSeconds(0.5);
    popup->SetActive(true);
    RunSeconds(1.2);  // past the booster's one-second guard
    ASSERT_TRUE(driver().Click(InPopup("/Panel/BtnConfirm")));
    EXPECT_NEAR(timer->remainedTime, 30.0f, 0.5f);
    EXPECT_FALSE(timer->timerFinished) << "the bar runs again";
    EXPECT_EQ(gm->remainedExtraTime, stock) << "no booster count is used";
}

TEST_F(OnetClassicPiecesTest, ThePopupsArrowPulsesWhileShownAndComesBackToItsSizeWhenHidden) {
    Open();
    engine::SceneObject* popup = testsupport::FindIncludingHidden(E(), kPopup);
    engine::SceneObject* arrow = testsupport::FindIncludingHidden(E(), InPopup("/Panel/Arrow"));
    ASSERT_NE(arrow->GetComponent<OnetPuzzleClassic::SamoLD::ArrowAnimation>(), nullptr);
    // Taken before the popup is shown, while the arrow still has its resting size.
    const float base = arrow->transform()->localScale().x;
    popup->SetActive(true);
    // One pulse lasts a second, half growing and half shrinking. With a base of 1.0 the arrow is
    // near 1.2 after 0.5 s and near 1.0 after 1.0 s; at 1.25 s it is growing again, so it must be
    // above 1.05.
    RunSeconds(0.5);
    EXPECT_NEAR(arrow->transform()->localScale().x, base * 1.2f, 0.02f);
    RunSeconds(0.5);
    EXPECT_NEAR(arrow->transform()->localScale().x, base, 0.02f);
    RunSeconds(0.25);
    EXPECT_GT(arrow->transform()->localScale().x, base * 1.05f) << "the pulse goes on";
    popup->SetActive(false);
    // The arrow was hidden in mid-pulse and no frame has run since, so the size has to be restored
    // by the deactivation itself.
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().x, base);
    EXPECT_FLOAT_EQ(arrow->transform()->localScale().y, base);
}

TEST_F(OnetClassicPiecesTest, TheMenusPlayLoadsTheNextSceneOfTheListAsTheOnlyScene) {
    Open();
    // Registered after the classic scene, which gives the menu a next entry to load.
    E().sceneBuilders().Register("AfterOnet", [](engine::Scene& scene) { scene.CreateObject("Marker"); });
    auto* menu = testsupport::FindIncludingHidden(E(), "OnetCanvas/Menu")->GetComponent<Onet::MainMenu>();
    ASSERT_NE(menu, nullptr);
    menu->PlayGame();
    RunFrames(3);
    // A count of one shows that the new scene replaced the old one and was not added beside it.
    ASSERT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(E().scenes().GetActiveScene()->name(), "AfterOnet");
    EXPECT_EQ(GameManager::Instance(), nullptr) << "the tile-matching scene is gone";
}

TEST_F(OnetClassicPiecesTest, TheLevelWonScreenOpensHalfASecondLaterAndItsNextButtonWaitsASecond) {
    Open();
    engine::SceneObject* screen = testsupport::FindIncludingHidden(E(), "OnetCanvas/Game/WinScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->activeSelf()) << "nothing in the classic flow opens it";
    auto* ui = gm->GetComponent<OnetPuzzleClassic::SamoLD::GameUI>();
    ASSERT_NE(ui, nullptr);
    ui->ShowWinScreen();
    // The two waits, 0.4 s and then 0.15 s, end on either side of the half-second delay.
    RunSeconds(0.4);
    EXPECT_FALSE(screen->activeSelf());
    RunSeconds(0.15);
    ASSERT_TRUE(screen->activeSelf());
    auto* win = screen->GetComponent<OnetPuzzleClassic::SamoLD::WinScreen>();
    EXPECT_FALSE(win->nextLevelButton->interactable());
    // A press while the button waits does nothing.
    win->NextLevel();
    // NextLevel was called directly, past the disabled button, so the method itself has to refuse
    // the early press.
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(gm->gameState, Onet::GameState::Playing);
    RunSeconds(1.05);
    EXPECT_TRUE(win->nextLevelButton->interactable());
    ASSERT_TRUE(driver().Click("OnetCanvas/Game/WinScreen/BtnNextLevel"));
    // Checked without running a frame: the click itself starts the reshuffle and closes the
    // screen.
    EXPECT_EQ(gm->gameState, Onet::GameState::Shuffling);
    EXPECT_FALSE(screen->activeSelf());
}

}  // namespace
