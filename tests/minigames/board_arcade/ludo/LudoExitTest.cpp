/*
 * Loads the Ludo level and checks two methods of its UI manager: the play routine is a bare timed
 * wait, and the exit method raises the engine's quit request.
 */
#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"
#include "minigames/board_arcade/ludo/UIManager.h"
#include "tests/support/game/HubRoadFixture.h"

namespace ld = Ludo::SamoLD;

namespace {

class LudoExitTest : public testsupport::HubRoadTest {
protected:
    ld::UIManager* Open() {
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_LUDO));
        RunSeconds(2.0);
        return ld::UIManager::Instance.get();
    }
};

TEST_F(LudoExitTest, PlayGameOnlyWaitsHalfASecondAndExitGameClosesTheApplication) {
    StartApp();
    ld::UIManager* ui = Open();
    ASSERT_NE(ui, nullptr);
    engine::RoutineHandle wait = ui->StartCoroutine(ui->PlayGame());
    // 0.4 s, then 0.6 s in total, fall on either side of the half-second wait, with a tenth of a
    // second to spare each way.
    RunSeconds(0.4);
    EXPECT_TRUE(E().routines().IsRunning(wait));
    EXPECT_TRUE(ui->MenuPanel->IsShow()) << "nothing else happens: the seat menu stays";
    RunSeconds(0.2);
    EXPECT_FALSE(E().routines().IsRunning(wait));
    EXPECT_TRUE(ui->MenuPanel->IsShow());

    EXPECT_FALSE(E().quitRequested());
    ui->ExitGame();
    EXPECT_TRUE(E().quitRequested());
}

}  // namespace
