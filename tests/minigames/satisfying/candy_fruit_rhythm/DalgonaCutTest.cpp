#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UILoseNormal.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDriver.h"
#include "minigames/satisfying/candy_fruit_rhythm/CandyPrefab.h"
#include "minigames/satisfying/candy_fruit_rhythm/CandyShapes.h"
#include "minigames/satisfying/candy_fruit_rhythm/DalgonaManager.h"
#include "minigames/satisfying/candy_fruit_rhythm/DrawLine.h"
#include "minigames/satisfying/candy_fruit_rhythm/UiChooseMode.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace dg = Parvand::Game2;

namespace {

class DalgonaCutTest : public testsupport::MasterSceneTest {
protected:
    dg::DalgonaManager* Open(int level) {
        E().prefs().SetInt(dg::DalgonaManager::kLevelKey, level);
        E().prefs().SetInt(dg::DalgonaManager::kTutKey, 1);
        StartApp();
        // As on a replay, the mode is already chosen.
        GM()->MINIGAME_CURRENT_MODE = dg::UiChooseMode::kModeClassic;
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_DALGONA));
        RunSeconds(2.0);
        dg::DalgonaManager* m = dg::DalgonaManager::Instance;
        if (m && m->changeTheme && m->changeTheme->uIChooseSkinAll &&
            m->changeTheme->uIChooseSkinAll->gameObject()->activeSelf())
            m->changeTheme->ChangeNoThank();
        RunSeconds(1.0);
        return m;
    }
    void Pass(dg::DalgonaManager* m, int checkpoint) {
        m->drawLine->NeedleTriggerEnter(m->changeTheme->candyPrefab->fragmentCheckPoint[checkpoint].get());
    }
};

// Each outer piece needs both of its bounding checkpoints, in either order; the last piece closes the ring
// with checkpoint 0, and a checkpoint passed again changes nothing.
TEST_F(DalgonaCutTest, APieceBreaksOffOnlyBetweenTwoPassedCheckpoints) {
    dg::DalgonaManager* m = Open(0);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->changeTheme->candyPrefab->fragmentCheckPoint.size(), 6u);
    // The needle starts on checkpoint 0, which the tip passes as the cut begins.
    EXPECT_TRUE(m->drawLine->isCheckPoint[0]);
    struct Step {
        int checkpoint;
        std::vector<bool> broken;
    };
    const Step steps[] = {
        {3, {false, false, false, false, false, false}},
        {2, {false, false, true, false, false, false}},  // the earlier checkpoint second
        {2, {false, false, true, false, false, false}},  // again: deactivated, no effect
        {5, {false, false, true, false, false, true}},   // the last piece closes with checkpoint 0
        {1, {true, true, true, false, false, true}},
    };
    for (const Step& s : steps) {
        Pass(m, s.checkpoint);
        EXPECT_EQ(m->drawLine->isFragmentMove, s.broken) << "after checkpoint " << s.checkpoint;
    }
    EXPECT_FALSE(m->changeTheme->candyPrefab->fragmentCheckPoint[2]->activeSelf());
    EXPECT_FALSE(m->isDoneGame);
    Pass(m, 4);
    EXPECT_TRUE(m->isDoneGame);
    EXPECT_EQ(E().prefs().GetInt(dg::DalgonaManager::kLevelKey, 0), 1);
}

// A danger mark shatters the candy at once; the loss runs once.
TEST_F(DalgonaCutTest, ADangerMarkShattersTheCandy) {
    dg::DalgonaManager* m = Open(1);
    ASSERT_NE(m, nullptr);
    dg::CandyPrefab* candy = m->changeTheme->candyPrefab.get();
    ASSERT_FALSE(candy->fragmentDanger.empty());
    m->drawLine->NeedleTriggerEnter(candy->fragmentDanger[0].get());
    EXPECT_TRUE(m->isDoneGame);
    // The needle may start on a checkpoint; one it has not passed stays unpassed after the end.
    size_t open = 0;
    while (open < m->drawLine->isCheckPoint.size() && m->drawLine->isCheckPoint[open]) ++open;
    ASSERT_LT(open, m->drawLine->isCheckPoint.size());
    Pass(m, static_cast<int>(open));
    EXPECT_FALSE(m->drawLine->isCheckPoint[open]) << "no cutting after the end";
    RunSeconds(1.5);
    EXPECT_TRUE(m->uILoseNormal->gameObject()->activeSelf());
    // Every outer piece has flown off and faded.
    for (auto& piece : candy->listFragmentOut) EXPECT_LT(piece->color.a, 0.5f);
}

// From the second level the chooser offers shapes: a taken one replaces the level's candy and the lid
// opens on it.
TEST_F(DalgonaCutTest, AShapeTakenInTheChooserIsTheOneCut) {
    E().prefs().SetInt(dg::DalgonaManager::kLevelKey, 1);
    StartApp();
    GM()->MINIGAME_CURRENT_MODE = dg::UiChooseMode::kModeClassic;
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_DALGONA));
    RunSeconds(2.0);
    dg::DalgonaManager* m = dg::DalgonaManager::Instance;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->changeTheme->candyPrefab->gameObject()->name(), "Candy_Triangle");
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("DalgonaCanvas/Screens/UIChooseSkinAll/BtnSkinOne"));
    RunSeconds(1.0);
    int chosen = m->changeTheme->uIChooseSkinAll->numChooseFinal;
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(m->changeTheme->candyPrefab->gameObject()->name(),
              std::string("Candy_").append(dg::CandyShapes()[static_cast<size_t>(chosen)].name));
    EXPECT_FALSE(m->drawLine->isStopTouch) << "the lid is open";
    EXPECT_FALSE(m->objTut->activeSelf() && chosen != 0);
}

// The authored shapes: each is playable, its checkpoints lie on its outline and its danger marks off it.
TEST(DalgonaShapes, EveryShapeIsPlayable) {
    ASSERT_EQ(dg::CandyShapes().size(), 5u);
    for (const dg::CandyShape& s : dg::CandyShapes()) {
        EXPECT_GE(s.checkpoints.size(), 3u) << s.name;
        EXPECT_FALSE(s.starts.empty()) << s.name;
        for (engine::Vector2 d : s.dangers) EXPECT_GT(dg::DistanceToOutline(s.outline, d), 0.5f) << s.name;
        for (size_t i = 1; i < s.checkpoints.size(); ++i)
            EXPECT_LT(s.checkpoints[i - 1], s.checkpoints[i]) << s.name;
    }
}

// The authoring search: named marks anywhere under the candy, inactive ones too, and nothing else.
TEST_F(DalgonaCutTest, TheAuthoringSearchFindsTheNamedDangerMarksAndStartPoints) {
    LoadScene("Candy", [](engine::Scene&) {});
    engine::SceneObject* tin = E().CreateObject("Tin");
    dg::CandyPrefab* candy = dg::CandyPrefab::Create(tin, dg::CandyShapes()[0]);
    engine::SceneObject* nested =
        candy->gameObject()->CreateChild("Group")->CreateChild("Danger Point Extra");
    nested->SetActive(false);
    candy->gameObject()->CreateChild("Old Point First")->SetActive(false);
    candy->gameObject()->CreateChild("Danger");  // not the name searched for
    const size_t dangers = dg::CandyShapes()[0].dangers.size(), starts = dg::CandyShapes()[0].starts.size();
    candy->fragmentDanger.clear();
    candy->pointNeedles.clear();
    candy->AutoFindDangerAndPoints();
    ASSERT_EQ(candy->fragmentDanger.size(), dangers + 1);
    EXPECT_EQ(candy->fragmentDanger.back().get(), nested);
    ASSERT_EQ(candy->pointNeedles.size(), starts + 1);
    EXPECT_EQ(candy->pointNeedles.back()->name(), "Old Point First");
    for (auto& d : candy->fragmentDanger) EXPECT_NE(d->name().find("Danger Point"), std::string::npos);
}

}  // namespace
