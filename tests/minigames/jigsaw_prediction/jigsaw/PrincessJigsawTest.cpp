#include <gtest/gtest.h>

#include "core/ui/UIGameWin.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawBoosters.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceCells.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"
#include "minigames/jigsaw_prediction/jigsaw/TessarineSceneBuilder.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace tj = Minigame::Tessarine;

namespace {

// The princess jigsaw from its own hub tile: the same game in its own mode.
class PrincessJigsawTest : public testsupport::ChallengeTileTest {
protected:
    static tj::PieceManager* M() { return tj::PieceManager::Instance(); }
    static tj::UiBrain* Brain() { return tj::UiBrain::Instance(); }
    engine::Vector2 SlotOnScreen(int slot) {
        engine::Vector3 w = M()->GetParentAtSlot(slot)->transform()->position();
        return {540.0f + w.x * 120.0f, 960.0f + w.y * 120.0f};
    }
};

TEST_F(PrincessJigsawTest, ItsTutorialIsWonByADragItsProgressIsItsOwnAndTheBoostersAreShared) {
    StartApp();
    E().prefs().SetInt("Tessaro_QuantityBoosterSwapTruePosition", 1);
    ClickTile(tj::TessarineSceneBuilder::kPrincessWord, tj::TessarineSceneBuilder::kPrincessTitle);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->GetTypeModeJig(), tj::PieceManager::TypeModeJig::PRINCESS);
    EXPECT_TRUE(M()->tutorial);
    EXPECT_EQ(M()->swapTruePosition->stock.quantity, 1);  // the normal mode's stock
    ASSERT_TRUE(RunUntil([] { return M()->flagStartTutorial; }, 5.0));
    engine::UiDriver driver(E());
    driver.DragScreen(SlotOnScreen(2), SlotOnScreen(1), 12);
    ASSERT_TRUE(RunUntil([] { return Brain()->uiGameWin->IsShow(); }, 3.0));
    EXPECT_EQ(E().prefs().GetInt("Tessaro_Level_PRINCESS", 0), 2);
    EXPECT_EQ(E().prefs().GetInt("IsFirstOpenTessaro_PRINCESS", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("Tessaro_Level", 0), 0);  // the normal jigsaw is untouched
    EXPECT_EQ(E().prefs().GetInt("IsFirstOpenTessaro", 0), 0);
    ExpectOneEvent("corvid_level_win", 1);

    // Home and back through the tile: this mode always continues its level, even at a chapter start.
    RunSeconds(1.0);
    // The home button, where the win screen has moved it beside the banner.
    ASSERT_TRUE(ClickObject(driver, Brain()->uiGameWin->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    ClickTile(tj::TessarineSceneBuilder::kPrincessWord, tj::TessarineSceneBuilder::kPrincessTitle);
    ASSERT_NE(M(), nullptr);
    RunSeconds(2.0);
    EXPECT_FALSE(Brain()->uiMainMenu->IsShow());
    EXPECT_EQ(Brain()->uiIngame->textLevel->text(), "LEVEL 2");
    EXPECT_FALSE(M()->tutorial);

    // The next run of the app goes on at the second level from the tile, without the tutorial.
    RestartApp();
    StartApp();
    ClickTile(tj::TessarineSceneBuilder::kPrincessWord, tj::TessarineSceneBuilder::kPrincessTitle);
    ASSERT_NE(M(), nullptr);
    RunSeconds(2.0);
    EXPECT_EQ(Brain()->uiIngame->textLevel->text(), "LEVEL 2");
    EXPECT_FALSE(M()->tutorial);
    EXPECT_EQ(E().prefs().GetInt("Tessaro_Level_PRINCESS", 0), 2);
}

}  // namespace
