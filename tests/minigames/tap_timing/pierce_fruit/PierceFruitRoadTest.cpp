#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/kits/valdek/PoolType.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/tap_timing/core/AnimalRider.h"
#include "minigames/tap_timing/core/FocusObjectTut.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/WeaponOnHand.h"
#include "minigames/tap_timing/pierce_fruit/PierceFruitGameManager.h"
#include "minigames/tap_timing/pierce_fruit/PierceFruitSceneBuilder.h"
#include "minigames/tap_timing/pierce_fruit/Shark.h"
#include "tests/minigames/tap_timing/TapTimingRoadFixture.h"

namespace {

using namespace MiniGame::HorseRacing;
using MiniGame::ValdekJO::PoolType;
using RaceState = MiniGame::HorseRacing::GameState;

class PierceFruitRoadTest : public testsupport::TapTimingRoadTest {
protected:
    std::string CanvasName() const override { return "PierceFruitCanvas"; }
    PierceFruitGameManager* M() { return PierceFruitGameManager::Instance(); }
    Player* P() { return M()->playerHorse.get(); }
    WeaponOnHand* Spear() { return P()->weapon.get(); }
    int StoredLevel() { return E().prefs().GetInt(PierceFruitSceneBuilder::kLevelKey, 0); }
    std::string Word() { return Find("PlayerWord/Text")->GetComponent<engine::Text>()->text(); }
    // Opens the game on a level, past the animal chooser, and starts play.
    void Play(int level) {
        E().prefs().SetInt(PierceFruitSceneBuilder::kLevelKey, level);
        Open(LEVEL_NAME::LVL_PIERCE_FRUIT);
        ASSERT_NE(M(), nullptr);
        if (level > 0) {
            ASSERT_TRUE(SkipChooser());
        }
        ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
        RunSeconds(1.05);
        ASSERT_EQ(M()->gameState, RaceState::Playing);
    }
    // Runs until a fruit is in the player's zone at about the given distance.
    bool FruitAt(float distance) {
        return RunUntil([&] { return std::fabs(TargetDistance() - distance) < 0.1f; }, 8.0);
    }
};

TEST_F(PierceFruitRoadTest, TheTutorialRacerStabsAloneAndWinsThenAnIdleRacerLosesToTheBotsAndTheLevelIsKept) {
    StartApp();
    E().time().targetFrameRate = -1;
    Open(LEVEL_NAME::LVL_PIERCE_FRUIT);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(E().time().targetFrameRate, 60);
    ASSERT_EQ(M()->characters.size(), 1u);
    ASSERT_EQ(M()->cannon.size(), 1u);
    EXPECT_EQ(P()->niceHitRadius, 0.4f);
    EXPECT_EQ(P()->gameoffset, -1.0f);
    ASSERT_NE(Spear(), nullptr);
    EXPECT_EQ(M()->mainCamera->backgroundColor, M()->customSkybox);
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    RunSeconds(1.1);
    ASSERT_EQ(M()->gameState, RaceState::Playing);

    // The first fruit reaches the nice spot: time stops, the panel's tap stabs it onto the spear.
    ASSERT_TRUE(RunUntil([this] { return Active("TutorialPanel"); }, 4.0));
    EXPECT_LE(std::fabs(TargetDistance()), 0.4f);
    ASSERT_TRUE(Click("TutorialPanel"));
    EXPECT_EQ(P()->score, 3);
    EXPECT_EQ(Word(), "Nice!");
    EXPECT_EQ(Spear()->CurrentFruitAmount(), 1);
    ASSERT_TRUE(RunUntil([this] { return Active("FocusTut/TutText"); }, 3.0));
    ASSERT_TRUE(Click("FocusTut/Focus/BtnTut"));
    // It stays on the spear until the second wave begins (5 s after the start).
    RunSeconds(1.0);
    EXPECT_EQ(Spear()->CurrentFruitAmount(), 1);
    ASSERT_TRUE(RunUntil([this] { return M()->waveCount == 2; }, 5.0));
    EXPECT_EQ(Spear()->CurrentFruitAmount(), 0);

    // The other waves run out with nice stabs; the lone racer wins.
    TapWithin(0.2f, 30.0);
    ASSERT_EQ(M()->gameState, RaceState::End);
    EXPECT_EQ(M()->waveCount, 4);
    EXPECT_GT(P()->score, 3);
    EXPECT_TRUE(Active("FinishText"));
    EXPECT_EQ(StoredLevel(), 1);
    RunSeconds(3.1);
    EXPECT_TRUE(Active("Screens/UIGameWin"));
    ASSERT_EQ(Events("corvid_level_win").size(), 1u);
    EXPECT_EQ(Events("corvid_level_win")[0]["params"]["level"], 1);
    EXPECT_EQ(Events("corvid_level_win")[0]["params"]["mode_play"], "lvl_pierce_fruit");

    // Level 1: the chooser's catalogue animal holds a spear of its own; the bird's is put away.
    ASSERT_TRUE(ClickOn(M()->winUI->btnReplay->gameObject()));
    RunSeconds(2.5);
    ASSERT_NE(M(), nullptr);
    ASSERT_EQ(M()->characters.size(), 4u);
    ASSERT_EQ(M()->cannon.size(), 4u);
    EXPECT_FALSE(Active("FocusTut")) << "the focus overlay is the tutorial's";
    auto* chooser = E().FindObjectOfType<UIChooseSkinAll>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isFreeBtnTwo);
    engine::SceneObject* birdSpear = P()->birdObjectOnHand.get();
    ASSERT_TRUE(ClickOn(chooser->btnSkinTwo->gameObject()));
    RunSeconds(0.6);
    ASSERT_TRUE(P()->currentAnimalModel);
    EXPECT_EQ(P()->currentAnimalModel->name(),
              AnimalRiders::Name(static_cast<AnimalRider>(chooser->numThemeTwo)));
    EXPECT_FALSE(birdSpear->activeSelf());
    ASSERT_NE(Spear(), nullptr);
    EXPECT_TRUE(Spear()->gameObject()->activeInHierarchy());
    EXPECT_NE(Spear()->gameObject(), birdSpear);

    // An idle racer is outscored.
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    ASSERT_TRUE(RunUntil([this] { return M()->gameState == RaceState::End; }, 30.0));
    EXPECT_EQ(P()->score, 0);
    // The racers turn round to the camera.
    for (auto& c : M()->characters) EXPECT_EQ(c->transform()->rotation(), engine::Quaternion::identity());
    RunSeconds(3.1);
    EXPECT_TRUE(Active("Screens/UILoseNormal"));
    ExpectLostToBot(2);
    EXPECT_EQ(StoredLevel(), 1);

    RunSeconds(1.0);
    ASSERT_TRUE(ClickOn(M()->loseUI->btnNoThanks->gameObject()));
    RunSeconds(2.0);
    ASSERT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    EXPECT_EQ(StoredLevel(), 1);
    Open(LEVEL_NAME::LVL_PIERCE_FRUIT);
    EXPECT_EQ(Find("LobbyUI/TxtLevel")->GetComponent<engine::Text>()->text(), "LEVEL 2");
    HomeFromBar();
}

TEST_F(PierceFruitRoadTest, AnEarlyStabScoresOneAndStillTakesTheFruitAndAFullSpearTakesNoMore) {
    StartApp();
    Play(3);
    // An early stab: the fruit is still on its way.
    ASSERT_TRUE(FruitAt(0.6f));
    engine::SceneObject* fruit = P()->targetRingTrigger.get();
    engine::Transform* spear = Spear()->transform();
    const engine::Vector3 rest = spear->localPosition();
    Tap();
    // The stab thrusts the spear forward and back within its 0.32 s.
    RunSeconds(0.08);
    EXPECT_GT(spear->localPosition().z, rest.z + 0.3f);
    RunSeconds(0.25);
    EXPECT_NEAR(spear->localPosition().z, rest.z, 1e-3f);
    EXPECT_EQ(Word(), "Early!");
    EXPECT_EQ(P()->score, 1);
    EXPECT_EQ(Spear()->CurrentFruitAmount(), 1);
    EXPECT_FALSE(fruit->activeSelf()) << "the stabbed fruit goes back to its pool";

    // The spear has three places; a full spear refuses a fourth fruit, and the stabbed one is gone all the
    // same.
    EXPECT_TRUE(Spear()->SpawnFruitOnWeapon(PoolType::Lemon));
    EXPECT_TRUE(Spear()->SpawnFruitOnWeapon(PoolType::Coconut));
    EXPECT_FALSE(Spear()->SpawnFruitOnWeapon(PoolType::Orange));
    ASSERT_TRUE(FruitAt(0.0f));
    fruit = P()->targetRingTrigger.get();
    const int before = P()->score;
    Tap();
    EXPECT_EQ(P()->score, before + 3);
    EXPECT_EQ(Spear()->CurrentFruitAmount(), 3);
    EXPECT_FALSE(fruit->activeSelf());
    // A fruit type the spear has no look for is refused too.
    Spear()->ClearFruitList();
    EXPECT_FALSE(Spear()->SpawnFruitOnWeapon(PoolType::Coin));
    EXPECT_EQ(Spear()->CurrentFruitAmount(), 0);
}

TEST_F(PierceFruitRoadTest,
       OnLevelTwoTheSpearsAreClearedAtEachOfTheSevenWaveBoundariesAndTwoSecondsBeforeTheEnd) {
    StartApp();
    E().prefs().SetInt(PierceFruitSceneBuilder::kLevelKey, 2);
    Open(LEVEL_NAME::LVL_PIERCE_FRUIT);
    EXPECT_EQ(M()->MaxWaves(), 8);
    ASSERT_TRUE(SkipChooser());
    // Fruit held before the first wave stays: nothing is cleared as play begins.
    ASSERT_TRUE(Spear()->SpawnFruitOnWeapon(PoolType::Apple));
    ASSERT_TRUE(Click("LobbyUI/BtnTapToPlay"));
    RunSeconds(1.5);
    EXPECT_EQ(M()->waveCount, 1);
    EXPECT_EQ(Spear()->CurrentFruitAmount(), 1);
    // Each later wave starts with an empty spear, and the last is cleared 2 s before the end.
    int clears = 0;
    for (int wave = 2; wave <= 9; ++wave) {
        ASSERT_TRUE(Spear()->SpawnFruitOnWeapon(PoolType::Pear));
        ASSERT_TRUE(RunUntil([&] { return Spear()->CurrentFruitAmount() == 0; }, 5.5)) << "wave " << wave;
        ++clears;
        if (wave == 2) {
            // The clearing wiggles the spear for its 0.6 s and leaves it as it was.
            engine::Transform* spear = Spear()->transform();
            float swung = 0.0f;
            for (int frame = 0; frame < 40; ++frame) {
                RunFrames(1);
                swung =
                    std::max(swung, std::fabs(engine::Mathf::DeltaAngle(0.0f, spear->localEulerAngles().z)));
            }
            EXPECT_GT(swung, 20.0f);
            EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(0.0f, spear->localEulerAngles().z)), 0.5f);
        }
        if (wave <= 8)
            EXPECT_EQ(M()->waveCount, wave);
        else
            EXPECT_EQ(M()->gameState, RaceState::Playing);
    }
    EXPECT_EQ(clears, 8);
    ASSERT_TRUE(RunUntil([this] { return M()->gameState == RaceState::End; }, 2.1));
}

TEST_F(PierceFruitRoadTest, TheSharkCirclesFacingTheWayItSwims) {
    StartApp();
    Open(LEVEL_NAME::LVL_PIERCE_FRUIT);
    auto* shark = E().FindObjectOfType<Shark>();
    ASSERT_NE(shark, nullptr);
    const float y = shark->transform()->position().y;
    for (int i = 0; i < 3; ++i) {
        engine::Vector3 before = shark->transform()->position();
        RunSeconds(0.5);
        engine::Vector3 p = shark->transform()->position();
        engine::Vector3 r = p - shark->center;
        EXPECT_NEAR(std::sqrt(r.x * r.x + r.z * r.z), shark->radius, 1e-3f);
        EXPECT_FLOAT_EQ(p.y, y);
        engine::Vector3 travel = p - before;
        engine::Vector3 forward = shark->transform()->forward();
        EXPECT_GT(engine::Vector3::Dot(forward, travel.normalized()), 0.95f);
    }
}

}  // namespace
