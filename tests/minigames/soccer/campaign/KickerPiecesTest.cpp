// The kicker's dots and arrow come from the core pool: taken when the kicker starts, shown while aiming,
// handed back when its level goes and taken again, the same objects, by the next level's kicker.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/kits/SimplePool.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDriver.h"
#include "minigames/soccer/campaign/AimingDisplayer.h"
#include "minigames/soccer/campaign/LevelKit.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoccerPieces.h"
#include "tests/minigames/soccer/SoccerSceneFixture.h"

namespace {

using Pelican::VintorSoccer::AimingDisplayer;

class KickerPiecesTest : public soccertest::SoccerSceneTest {
protected:
    // Every pooled piece the kicker holds: its trajectory dots, its aiming dots and its arrow.
    static std::set<engine::SceneObject*> Pieces(Player* kicker) {
        std::set<engine::SceneObject*> out;
        for (const auto& dot : kicker->listSprite) out.insert(dot.get());
        AimingDisplayer* aim = kicker->AimingDisplayer();
        for (const auto& dot : aim->listDot) out.insert(dot.get());
        out.insert(aim->currentArrow.get());
        return out;
    }
    static int Parked() {
        return SimplePool::GetStackCount(SoccerPieces::kTrajectoryDotTemplate) +
               SimplePool::GetStackCount(SoccerLevelKit::kAimDotTemplate) +
               SimplePool::GetStackCount(SoccerLevelKit::kAimArrowTemplate);
    }
    // Presses, pulls back far enough to preview a shot and holds.
    void Aim() {
        engine::Input& in = engine::Input::Of(E());
        in.InjectPointerDown(0, {540, 900});
        RunFrames(1);
        in.InjectPointerMove(0, {300, 800});
        RunFrames(2);
    }
};

TEST_F(KickerPiecesTest, ThePiecesShownAtAimGoBackToThePoolWithTheLevelAndTheNextKickerTakesTheSameOnes) {
    engine::UiDriver driver(E());
    SingleLobbyManager* level = PlayCampaign();
    ASSERT_NE(level, nullptr);
    Player* kicker = level->player.get();
    engine::Ref<Player> firstKicker = kicker;
    ASSERT_EQ(kicker->listSprite.size(), 4u);
    ASSERT_EQ(kicker->AimingDisplayer()->listDot.size(), 8u);
    std::set<engine::SceneObject*> first = Pieces(kicker);
    ASSERT_EQ(first.size(), 13u);
    ASSERT_EQ(first.count(nullptr), 0u);
    EXPECT_EQ(Parked(), 0);
    Aim();
    EXPECT_TRUE(kicker->listSprite.front()->activeSelf());
    EXPECT_TRUE(kicker->AimingDisplayer()->currentArrow->activeSelf());
    // Out of the kicker's level, so that its unloading cannot take them.
    for (engine::SceneObject* piece : first) EXPECT_NE(piece->scene(), level->gameObject()->scene());

    // The level goes in the middle of the aim: every piece is parked, none is lost.
    ASSERT_TRUE(driver.Click("SoccerCanvas/UiSingleInGame/BtnHome"));
    RunSeconds(1.0);
    ASSERT_EQ(SingleLobbyManager::Instance(), nullptr);
    ASSERT_EQ(firstKicker.get(), nullptr);
    EXPECT_EQ(SimplePool::GetStackCount(SoccerPieces::kTrajectoryDotTemplate), 4);
    EXPECT_EQ(SimplePool::GetStackCount(SoccerLevelKit::kAimDotTemplate), 8);
    EXPECT_EQ(SimplePool::GetStackCount(SoccerLevelKit::kAimArrowTemplate), 1);
    for (engine::SceneObject* piece : first) EXPECT_FALSE(piece->activeSelf());

    // The next level's kicker makes none: it takes the parked ones, and they show its aim.
    engine::Input::Of(E()).InjectPointerUp(0, {300, 800});
    ASSERT_TRUE(driver.Click("SoccerCanvas/MainMenu/BtnCampaign"));
    RunSeconds(3.0);
    SimpleLevelMenuManager::Instance()->uiChooseSkinObject->Show(false, false);
    driver.Click("SoccerCanvas/UiChooseTeam/Panel/BtnNoThanks");
    RunSeconds(0.5);
    level = SingleLobbyManager::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Pieces(level->player.get()), first);
    EXPECT_EQ(Parked(), 0);
    Aim();
    EXPECT_TRUE(level->player->listSprite.front()->activeSelf());
}

}  // namespace
