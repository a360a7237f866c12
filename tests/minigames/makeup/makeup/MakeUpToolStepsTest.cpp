#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/utilities/tutorial/UITut.h"
#include "core/utilities/tutorial/typeWriterUI.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/input/Input.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/makeup/makeup/ActionBrushHair.h"
#include "minigames/makeup/makeup/ActionCleanMask.h"
#include "minigames/makeup/makeup/ActionCutHair.h"
#include "minigames/makeup/makeup/ActionEyeDrop.h"
#include "minigames/makeup/makeup/ActionFireWarm.h"
#include "minigames/makeup/makeup/ActionIcePack.h"
#include "minigames/makeup/makeup/ActionLipo.h"
#include "minigames/makeup/makeup/ActionMask.h"
#include "minigames/makeup/makeup/ActionMedicine.h"
#include "minigames/makeup/makeup/ActionMoveEye.h"
#include "minigames/makeup/makeup/ActionMoveTongue.h"
#include "minigames/makeup/makeup/ActionMoveZip.h"
#include "minigames/makeup/makeup/ActionMultiClean.h"
#include "minigames/makeup/makeup/ActionPokeDirt.h"
#include "minigames/makeup/makeup/ActionRestore.h"
#include "minigames/makeup/makeup/ActionScar.h"
#include "minigames/makeup/makeup/ActionShampoo.h"
#include "minigames/makeup/makeup/ActionSuck.h"
#include "minigames/makeup/makeup/ActionToothMove.h"
#include "minigames/makeup/makeup/ActionWashHair.h"
#include "minigames/makeup/makeup/EventSoundCheck.h"
#include "minigames/makeup/makeup/EyeAnim.h"
#include "minigames/makeup/makeup/MakeUpLevels.h"
#include "minigames/makeup/makeup/PullOutObjectsAction.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIGameplay.h"
#include "tests/minigames/makeup/makeup/MakeUpSceneFixture.h"

namespace {

using makeuptest::MakeUpPlayer;
namespace mu = TobiRK::Minigame::MakeUpASMR;

class MakeUpToolStepsTest : public makeuptest::MakeUpSceneTest {
protected:
    // The authored level of a scene by its customer's name (0-based launch index).
    static int LevelOf(const std::vector<mu::LevelRecipe>& levels, const std::string& name) {
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i].name == name) return static_cast<int>(i);
        return -1;
    }
    void OpenFace(const std::string& name) {
        int i = LevelOf(mu::FaceLevels(), name);
        ASSERT_GE(i, 0) << name;
        Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, i);
        ASSERT_NE(Level(), nullptr);
    }
    void PlayUntilStep(MakeUpPlayer& player, int n) {
        for (int i = 0; i < 100 && Level() && Level()->numNow < n; ++i) {
            if (!player.Step()) RunSeconds(0.25);
            RunSeconds(0.1);
        }
        ASSERT_EQ(Level()->numNow, n);
    }
    void WaitUntilWorking(mu::ActionBase* step) {
        for (int i = 0; i < 300 && !step->isStartUpdate; ++i) RunFrames(1);
        ASSERT_TRUE(step->isStartUpdate);
    }
    // Stored step number n, entered again from the conversation's end.
    void Resume(int n) {
        E().prefs().SetInt("MakeUpNumNow", n);
        MakeUpUi()->uiConversation->Show(false, false);
        Level()->Enter();
        RunFrames(2);
    }
};

// Every kind of step is played by some authored level (all of which the steps test plays to a win).
TEST(MakeUpLevelsTest, EveryKindOfStepIsAuthoredInSomeLevel) {
    for (int k = 0; k <= static_cast<int>(mu::StepKind::MoveEye); ++k) {
        bool used = false;
        for (const auto* levels : {&mu::FaceLevels(), &mu::BodyLevels()})
            for (const mu::LevelRecipe& level : *levels)
                for (const mu::StepRecipe& step : level.steps)
                    used = used || static_cast<int>(step.kind) == k;
        EXPECT_TRUE(used) << "step kind " << k;
    }
}

TEST_F(MakeUpToolStepsTest, APokeCountsOnceUntilTheToolLeavesTheSpot) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);
    engine::SceneObject* spot = E().CreateObject("Spot");
    auto* poke = spot->AddComponent<mu::CheckItemPoke>();
    poke->pointCheck = spot->transform();
    for (int k = 0; k < 2; ++k) {
        auto* piece = E().CreateObject("Piece", spot->transform())->AddComponent<engine::TweenAnimation>();
        piece->autoPlay = false;
        poke->CreateBots.emplace_back(piece);
    }
    struct Case {
        float x;
        int count;
    };
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();
    // Into the spot, held near it, out past 0.1, in again, and a poke after the last piece.
    for (Case c : {Case{0.05f, 1}, Case{0.09f, 1}, Case{0.0f, 1}, Case{0.1f, 1}, Case{0.08f, 1},
                   Case{0.105f, 1}, Case{0.08f, 2}, Case{0.5f, 2}, Case{0.0f, 2}})
        EXPECT_EQ((poke->CheckFullPoints(c.x, 0.0f), poke->intCheck), c.count) << c.x;
    RunFrames(1);
    EXPECT_EQ(audio.CountStarts("AudioCutMong"), 2);  // one snip per counted poke
    // Full once the last piece's tween is over, not before.
    poke->intCheck = 1;
    poke->CheckFullDone();
    EXPECT_FALSE(poke->isFullDone);
    poke->intCheck = 2;
    poke->CheckFullDone();
    EXPECT_TRUE(poke->isFullDone);
}

TEST_F(MakeUpToolStepsTest, ACaughtItemFollowsTheToolAtTwentyUnitsASecondOnlyWhileItWorks) {
    OpenFace("Frost");
    MakeUpPlayer player(E());
    PlayUntilStep(player, 2);
    auto* suck = dynamic_cast<mu::ActionSuck*>(Level()->CurrentStep());
    ASSERT_NE(suck, nullptr);
    WaitUntilWorking(suck);
    mu::CheckSuck* check = suck->checkSuck.get();
    engine::Transform* item = check->CreateBots[0].get();
    engine::Vector3 start = item->position();
    // Caught at the edge of reach, then the pointer lets go: it stops where it got to.
    player.Scrub(suck, {{start.x + 0.55f, start.y, 0}});
    ASSERT_TRUE(check->isCheckDone[0]);
    engine::Vector3 stopped = item->position();
    EXPECT_GT(stopped.x, start.x);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(item->position().x, stopped.x);
    // One working frame moves it at most 20 / 60 units on each axis.
    engine::Vector2 tip = suck->WorkPoint();
    RunFrames(1);
    check->CheckFullPoints(tip.x + 5.0f, tip.y);
    EXPECT_NEAR(item->position().x - stopped.x, 20.0f / 60.0f, 1e-3f);
    ASSERT_TRUE(player.PlayToWin());
}

TEST_F(MakeUpToolStepsTest, TheFlameMeltsTheIceOnlyWhileHeldWithOneLoop) {
    OpenFace("Frost");
    MakeUpPlayer player(E());
    PlayUntilStep(player, 1);
    auto* fire = dynamic_cast<mu::ActionFireWarm*>(Level()->CurrentStep());
    ASSERT_NE(fire, nullptr);
    WaitUntilWorking(fire);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();
    player.Scrub(fire, {fire->spriteIce->transform()->position()}, 1.0);
    float alpha = fire->spriteIce->color.a;
    // Held for the press, 8 frames of moving and 1 s: 0.25 of alpha a second.
    EXPECT_NEAR(alpha, 1.0f - 0.25f * (1.0f + 9.0f / 60.0f), 0.01f);
    EXPECT_EQ(audio.CountStarts("AudioFire"), 1);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(fire->spriteIce->color.a, alpha);
    EXPECT_FALSE(mu::SoundManager::Instance()->isPlayFootStep);
    player.Scrub(fire, {fire->spriteIce->transform()->position()}, 3.5);
    RunSeconds(0.2);
    EXPECT_FALSE(fire->spriteIce->gameObject()->activeSelf());
    RunSeconds(1.6);
    EXPECT_EQ(Level()->numNow, 2);
}

// The multi-layer scrub's tool has its own animation events: the intro's end starts the work, a drop plays
// its clip and buzzes 35 ms.
TEST_F(MakeUpToolStepsTest, TheMultiLayerScrubsToolStartsTheWorkAtItsIntrosEndAndDripsWithABuzz) {
    OpenFace("Grace");
    MakeUpPlayer player(E());
    PlayUntilStep(player, 1);
    auto* multi = dynamic_cast<mu::ActionMultiClean*>(Level()->CurrentStep());
    ASSERT_NE(multi, nullptr);
    auto* events = multi->ObjectUpdate->gameObject()->GetComponent<mu::CheckAnimMultiClean>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->actionMultiClean.get(), multi);
    WaitUntilWorking(multi);
    auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(
        &E().System<engine::PlatformServices>().device());
    ASSERT_NE(device, nullptr);
    size_t buzz = device->Vibrations().size();
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();
    events->NhoGiot();
    EXPECT_EQ(audio.CountStarts("AudioNhoGiot"), 1);
    ASSERT_EQ(device->Vibrations().size(), buzz + 1);
    EXPECT_EQ(device->Vibrations().back(), 35);
}

TEST_F(MakeUpToolStepsTest, AResumedLevelShowsItsFinishedToolStepsDone) {
    OpenFace("Rose");  // a mask, a fringe cut, a poke
    auto* mask = dynamic_cast<mu::ActionCleanMask*>(Level()->levelSteps[0].get());
    auto* cut = dynamic_cast<mu::ActionCutHair*>(Level()->levelSteps[1].get());
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(cut, nullptr);
    Resume(3);
    EXPECT_FALSE(mask->ScratchCardManager->gameObject()->activeSelf());
    EXPECT_FALSE(cut->ScratchCardManager->gameObject()->activeSelf());
    EXPECT_EQ(Level()->CurrentStep(), Level()->levelSteps[2].get());

    // A hair piece sold for a video shows on resume only when its slot says it was taken.
    for (int stored : {0, 1}) {
        OpenFace("Frost");
        auto* hair = dynamic_cast<mu::ActionMoveHair*>(Level()->levelSteps[2].get());
        ASSERT_NE(hair, nullptr);
        E().prefs().SetInt("MakeUpNumChoose0", stored);
        Resume(4);
        EXPECT_EQ(hair->objOn->activeSelf(), stored == 0) << stored;
        EXPECT_EQ(Level()->isWatchVideo, stored == 0);
    }
}

TEST_F(MakeUpToolStepsTest, ASutureLineCountsOnlyWhenOneStrokeCoversItWhole) {
    OpenFace("Scout");  // two suture lines, then a face mask
    MakeUpPlayer player(E());
    PlayUntilStep(player, 1);
    auto* scar = dynamic_cast<mu::ActionScar*>(Level()->CurrentStep());
    ASSERT_NE(scar, nullptr);
    // The tutorial box asks for the suture, and the step's arrows show.
    Pelican::UITut* tut = MakeUpUi()->uiTut.get();
    EXPECT_TRUE(tut->gameObject()->activeInHierarchy());
    EXPECT_EQ(tut->textTut->writer, "MOVE HAND TO SUTURE!");
    for (auto& arrow : scar->tutObjs) EXPECT_TRUE(arrow->activeInHierarchy());
    auto line = [&](size_t i) {
        std::vector<engine::Vector3> points;
        for (const auto& p : scar->checkPoints[i]->pointsCheck) points.push_back(p->position());
        return points;
    };
    // The first line whole and the second in part: only the first is stitched.
    std::vector<engine::Vector3> stroke = line(0);
    stroke.push_back(line(1)[0]);
    engine::Input& in = engine::Input::Of(E());
    in.InjectPointerDown(0, player.Screen(stroke.front()));
    RunFrames(1);
    for (size_t k = 1; k < stroke.size(); ++k)
        for (int i = 1; i <= 8; ++i) {
            float t = static_cast<float>(i) / 8.0f;
            const engine::Vector3& a = stroke[k - 1];
            const engine::Vector3& b = stroke[k];
            in.InjectPointerMove(0, player.Screen({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0}));
            RunFrames(1);
        }
    // Holding still adds no points to the drawn line.
    int drawn = scar->currentLineRenderer->Count();
    RunFrames(5);
    EXPECT_EQ(scar->currentLineRenderer->Count(), drawn);
    in.InjectPointerUp(0, player.Screen(stroke.back()));
    RunFrames(1);
    EXPECT_EQ(scar->brushInstance.get(), nullptr);
    EXPECT_TRUE(scar->isCheckBools[0]);
    EXPECT_FALSE(scar->objTurnOff[0]->activeSelf());
    EXPECT_TRUE(scar->objTurnOn[0]->activeSelf());
    EXPECT_FALSE(scar->isCheckBools[1]);
    EXPECT_EQ(scar->checkPoints[1]->intCheck, 0);  // starts over
    // The rest of the second line alone does not do; the whole of it does.
    player.PointerPass({line(1)[1], line(1)[2]});
    EXPECT_FALSE(scar->isCheckBools[1]);
    player.PointerPass(line(1));
    EXPECT_TRUE(scar->isCheckBools[1]);
    RunFrames(2);
    EXPECT_EQ(Level()->numNow, 2);
}

TEST_F(MakeUpToolStepsTest, TheMaskPauseLastsThreePointOneSecondsOfGameTime) {
    OpenFace("Scout");
    MakeUpPlayer player(E());
    PlayUntilStep(player, 2);
    auto* mask = dynamic_cast<mu::ActionMask*>(Level()->CurrentStep());
    ASSERT_NE(mask, nullptr);
    WaitUntilWorking(mask);
    EXPECT_TRUE(mask->ScratchCardManager->gameObject()->activeSelf());
    player.Scrub(mask, MakeUpPlayer::Unmarked(mask->checkPoints.get()));
    // Spread: the slices go on, and their tween's end starts the pause.
    for (int i = 0; i < 120 && !mask->isStartUI; ++i) RunFrames(1);
    ASSERT_TRUE(mask->isStartUI);
    engine::SceneObject* overlay = MakeUpUi()->uiGameplay->objMask.get();
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_FALSE(mask->objOff[0]->activeSelf());
    RunSeconds(3.0);
    EXPECT_TRUE(mask->isStartUI);
    EXPECT_TRUE(overlay->activeSelf());
    RunSeconds(0.15);
    EXPECT_FALSE(mask->isStartUI);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(Level()->numNow, 2);  // the mask comes off first
    RunSeconds(1.0);
    EXPECT_FALSE(mask->ScratchCardManager->gameObject()->activeSelf());
    EXPECT_GE(Level()->numNow, 3);
}

TEST_F(MakeUpToolStepsTest, TheCombEndsWhenItsLastTweenIsOverAndTakesTheShampooFoamSpotForSpot) {
    OpenFace("Willow");  // shampoo, comb, shower
    MakeUpPlayer player(E());
    PlayUntilStep(player, 2);
    auto* comb = dynamic_cast<mu::ActionBrushHair*>(Level()->CurrentStep());
    ASSERT_NE(comb, nullptr);
    WaitUntilWorking(comb);
    mu::CheckBrushHair* check = comb->checkBrushHair.get();
    ASSERT_NE(check->checkItemShampoo.get(), nullptr);
    EXPECT_TRUE(check->checkItemShampoo->CreateBots[0]->gameObject()->activeSelf());  // the foam is up
    std::vector<engine::Vector3> targets;
    for (auto& t : check->CreateBots) targets.push_back(t->transform()->position());
    player.Scrub(comb, targets);
    // Every bristle reached, the foam gone with it, but the step waits for the tweens.
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_TRUE(check->isCheckDone[i]);
        EXPECT_FALSE(check->checkItemShampoo->CreateBots[i]->gameObject()->activeSelf());
    }
    EXPECT_FALSE(check->isFullDone);
    RunSeconds(0.5);
    EXPECT_TRUE(check->isFullDone);
    RunSeconds(2.0);
    EXPECT_EQ(Level()->numNow, 3);

    // The shower counts a bubble at once; the bubble drifts off and is gone after 1.5 s.
    auto* shower = dynamic_cast<mu::ActionWashHair*>(Level()->CurrentStep());
    ASSERT_NE(shower, nullptr);
    WaitUntilWorking(shower);
    mu::CheckWashHair* bubbles = shower->checkWashHair.get();
    engine::Vector3 at = bubbles->CreateBots[0]->transform()->position();
    player.Scrub(shower, {at});
    EXPECT_EQ(bubbles->intCheck, 1);
    EXPECT_TRUE(bubbles->CreateBots[0]->gameObject()->activeSelf());
    RunSeconds(1.6);
    EXPECT_FALSE(bubbles->CreateBots[0]->gameObject()->activeSelf());
    EXPECT_NEAR(bubbles->CreateBots[0]->transform()->position().x, at.x - 1.0f, 1e-3f);
    ASSERT_TRUE(player.PlayToWin());
}

// A repainting step's panel offers its one option, and its Next runs only this step's handler: the
// handlers of steps answered before it are taken off the button.
TEST_F(MakeUpToolStepsTest, ARestoreStepsPanelOffersItsOptionAndItsNextRunsOnlyItsOwnHandler) {
    OpenFace("Rose");  // mask, fringe, poke, both brows, lips for a video, swap
    auto* lips = dynamic_cast<mu::ActionRestore*>(Level()->levelSteps[4].get());
    ASSERT_NE(lips, nullptr);
    mu::UIGameplay* panel = MakeUpUi()->uiGameplay.get();
    panel->AddNextAction([] {});  // a handler left by an earlier step
    MakeUpPlayer player(E());
    PlayUntilStep(player, 5);
    RunFrames(2);
    EXPECT_TRUE(panel->UIChoose->activeSelf());
    EXPECT_TRUE(panel->Option(0)->gameObject()->activeSelf());
    EXPECT_FALSE(panel->Option(1)->gameObject()->activeSelf());
    EXPECT_TRUE(panel->btnNext->gameObject()->activeSelf());
    EXPECT_EQ(panel->btnNext->onClick.listenerCount(), 1);
    EXPECT_EQ(lips->currentPhase, mu::ActionPhase::Final);
}

TEST_F(MakeUpToolStepsTest, OnResumeBothBrowsShowAndTheLipsOnlyWhenTheirVideoOptionWasTaken) {
    for (int stored : {0, 1}) {
        OpenFace("Rose");  // mask, fringe, poke, both brows, lips for a video, swap
        auto* brows = dynamic_cast<mu::ActionMultiRestore*>(Level()->levelSteps[3].get());
        auto* lips = dynamic_cast<mu::ActionRestore*>(Level()->levelSteps[4].get());
        ASSERT_NE(brows, nullptr);
        ASSERT_NE(lips, nullptr);
        E().prefs().SetInt("MakeUpNumChoose0", stored);
        Resume(6);
        for (auto& holder : brows->scratchCardManagers) EXPECT_FLOAT_EQ(holder->Card->RevealedRatio(), 1.0f);
        EXPECT_FLOAT_EQ(lips->ScratchCardManager->Card->RevealedRatio(), stored == 0 ? 1.0f : 0.0f) << stored;
        EXPECT_EQ(Level()->sttChoose, 1);
    }
}

TEST_F(MakeUpToolStepsTest, AThornLetGoShortOfItsThresholdSpringsBackAndOnePulledFarEnoughFliesOff) {
    int rex = LevelOf(mu::BodyLevels(), "Rex");  // bug spray, leeches, thorns
    ASSERT_GE(rex, 0);
    Open(LEVEL_NAME::LVL_MAKE_UP_BODY, rex);
    MakeUpPlayer player(E());
    PlayUntilStep(player, 3);
    auto* pull = dynamic_cast<mu::PullOutObjectsAction*>(Level()->CurrentStep());
    ASSERT_NE(pull, nullptr);
    EXPECT_TRUE(pull->objTutFinger->activeSelf());
    engine::Transform* thorn = pull->draggableObjects[0].get();
    engine::Vector3 start = thorn->position();
    player.PointerPass({start, {start.x, start.y + 1.49f, 0}});
    EXPECT_FALSE(pull->isCompleted[0]);
    RunSeconds(0.3);
    EXPECT_NEAR(thorn->position().y, start.y, 1e-3f);
    // Released exactly at the threshold, it counts as pulled out.
    const engine::Vector3 from = pull->initialPositions[0];
    thorn->setPosition({from.x, from.y + 1.5f, from.z});
    ASSERT_EQ(std::hypot(thorn->position().x - from.x, thorn->position().y - from.y), 1.5f);
    pull->HandleObjectRelease(0);
    EXPECT_TRUE(pull->isCompleted[0]);
    EXPECT_FALSE(pull->objTutFinger->activeSelf());
    RunSeconds(0.5);
    EXPECT_FALSE(thorn->gameObject()->activeSelf());
    EXPECT_NEAR(thorn->position().x, start.x + 5.0f, 1e-3f);
    EXPECT_EQ(Level()->numNow, 3);  // two more to go
    ASSERT_TRUE(player.PlayToWin());
}

TEST_F(MakeUpToolStepsTest, TheIcePackFadesEverySpotItCoversAtOnceAndEndsAfterTheLastFade) {
    int bruno = LevelOf(mu::BodyLevels(), "Bruno");  // wax, shave, poke, ice pack
    ASSERT_GE(bruno, 0);
    Open(LEVEL_NAME::LVL_MAKE_UP_BODY, bruno);
    MakeUpPlayer player(E());
    PlayUntilStep(player, 4);
    auto* ice = dynamic_cast<mu::ActionIcePack*>(Level()->CurrentStep());
    ASSERT_NE(ice, nullptr);
    WaitUntilWorking(ice);
    mu::IcePackManager* spots = ice->icePackManager.get();
    // A reach over two spots takes both in one call.
    spots->distanceCheck = 100.0f;
    engine::Vector3 p = spots->pointsCheck[0]->position();
    spots->CheckObject(p.x, p.y);
    EXPECT_TRUE(spots->isCheckDone[0]);
    EXPECT_TRUE(spots->isCheckDone[1]);
    EXPECT_EQ(spots->intCheck, 0);  // counted when the fades are over
    RunSeconds(1.1);
    EXPECT_EQ(spots->intCheck, static_cast<int>(spots->spriteBotox.size()));
    EXPECT_FALSE(spots->spriteBotox[0]->gameObject()->activeSelf());
    RunSeconds(1.6);
    EXPECT_EQ(Level()->numNow, 5);
}

TEST_F(MakeUpToolStepsTest, TheCannulaDocksOnceAndTheFatFadesIntoTheSlimLook) {
    int ben = LevelOf(mu::BodyLevels(), "Ben");  // shave, sponge choice, liposuction
    ASSERT_GE(ben, 0);
    Open(LEVEL_NAME::LVL_MAKE_UP_BODY, ben);
    MakeUpPlayer player(E());
    PlayUntilStep(player, 3);
    auto* lipo = dynamic_cast<mu::ActionLipo*>(Level()->CurrentStep());
    ASSERT_NE(lipo, nullptr);
    WaitUntilWorking(lipo);
    mu::LipoManager* fat = lipo->lipoManager.get();
    EXPECT_TRUE(lipo->tutMove->activeSelf());
    engine::Vector3 spot = fat->pointsCheck->position();
    player.Scrub(lipo, {spot});
    EXPECT_TRUE(fat->isCheckDone);
    EXPECT_FALSE(lipo->isStartUpdate);  // docked: the drag stops
    EXPECT_FALSE(lipo->tutMove->activeSelf());
    RunSeconds(1.1);
    EXPECT_NEAR(lipo->ObjectUpdate->position().y, fat->posMove->position().y, 1e-3f);
    EXPECT_TRUE(fat->spriteBotox->gameObject()->activeSelf());
    RunSeconds(2.0);  // the push, then the fade
    EXPECT_FALSE(fat->spriteBotox->gameObject()->activeSelf());
    EXPECT_TRUE(fat->objTurnOn[0]->activeSelf());
    EXPECT_FALSE(lipo->ObjectUpdate->gameObject()->activeSelf());  // hidden, not slid out
    ASSERT_TRUE(player.PlayToWin());
}

TEST_F(MakeUpToolStepsTest, TheCreamHealsOneWoundAFrameAndEndsAfterTheLastBlob) {
    int nora = LevelOf(mu::BodyLevels(), "Nora");  // sutures, mask, cream
    ASSERT_GE(nora, 0);
    Open(LEVEL_NAME::LVL_MAKE_UP_BODY, nora);
    MakeUpPlayer player(E());
    PlayUntilStep(player, 3);
    auto* cream = dynamic_cast<mu::ActionMedicine*>(Level()->CurrentStep());
    ASSERT_NE(cream, nullptr);
    EXPECT_FALSE(cream->isStartUpdate);  // the jar opens first
    WaitUntilWorking(cream);
    mu::MedicineManager* wounds = cream->medicineManager.get();
    // A reach over every wound still takes only the first one.
    wounds->distanceCheck = 100.0f;
    engine::Vector3 p = wounds->pointsCheck[1]->position();
    wounds->CheckObject(p.x, p.y);
    EXPECT_TRUE(wounds->isCheckDone[0]);
    EXPECT_FALSE(wounds->isCheckDone[1]);
    EXPECT_TRUE(wounds->CleanDone[0]->gameObject()->activeSelf());
    EXPECT_EQ(wounds->intCheck, 0);  // counted at the blob's tween end
    RunSeconds(1.3);
    EXPECT_EQ(wounds->intCheck, 1);
    EXPECT_FALSE(wounds->Hurts[0]->activeSelf());
    for (size_t k = 1; k < wounds->Hurts.size(); ++k) wounds->CheckObject(p.x, p.y);
    RunSeconds(1.3);
    EXPECT_EQ(wounds->intCheck, static_cast<int>(wounds->Hurts.size()));
    EXPECT_FALSE(cream->isStartUpdate);
    RunSeconds(1.8);  // the slide out
    EXPECT_EQ(Level()->numNow, 4);
}

TEST_F(MakeUpToolStepsTest, TheTongsPullTheTongueDownAndStayOnItAlsoOnResume) {
    int tom = LevelOf(mu::BodyLevels(), "Tom");  // teeth, lipstick, tongue
    ASSERT_GE(tom, 0);
    Open(LEVEL_NAME::LVL_MAKE_UP_BODY, tom);
    MakeUpPlayer player(E());
    PlayUntilStep(player, 3);
    auto* pull = dynamic_cast<mu::ActionMoveTongue*>(Level()->CurrentStep());
    ASSERT_NE(pull, nullptr);
    WaitUntilWorking(pull);
    mu::CheckMoveTongue* check = pull->checkMoveTongue.get();
    engine::Transform* tongue = pull->MoveTougeDown->transform();
    player.Scrub(pull, {check->pointsCheck->position()});
    EXPECT_TRUE(check->isCheckDone);
    RunFrames(2);
    EXPECT_FALSE(pull->isStartUpdate);
    RunSeconds(1.5);  // the dock, then the tongue's slide
    EXPECT_NEAR(tongue->position().y, pull->pointDown->position().y, 1e-3f);
    EXPECT_TRUE(pull->isNextLevel);
    EXPECT_TRUE(pull->ObjectUpdate->gameObject()->activeSelf());
    ASSERT_TRUE(player.PlayToWin());

    // Entered again past the step: the tongue is down and the tongs on it.
    Open(LEVEL_NAME::LVL_MAKE_UP_BODY, tom);
    Resume(4);
    pull = dynamic_cast<mu::ActionMoveTongue*>(Level()->levelSteps[2].get());
    ASSERT_NE(pull, nullptr);
    EXPECT_NEAR(pull->MoveTougeDown->transform()->position().y, pull->pointDown->position().y, 1e-3f);
    EXPECT_NEAR(pull->ObjectUpdate->position().y, pull->checkMoveTongue->pointsMove->position().y, 1e-3f);
}

TEST_F(MakeUpToolStepsTest, TheTongsHideWhileAWormWrigglesOutAndStayHiddenAfterTheLast) {
    int leo = LevelOf(mu::BodyLevels(), "Leo");  // swab choice, injections, worms, swap
    ASSERT_GE(leo, 0);
    Open(LEVEL_NAME::LVL_MAKE_UP_BODY, leo);
    MakeUpPlayer player(E());
    PlayUntilStep(player, 3);
    auto* pull = dynamic_cast<mu::ActionMoveZip*>(Level()->CurrentStep());
    ASSERT_NE(pull, nullptr);
    WaitUntilWorking(pull);
    mu::WormZip* worms = pull->wormZip.get();
    engine::SceneObject* tongs = pull->ObjectUpdate->gameObject();
    size_t n = worms->pointsCheck.size();
    for (size_t k = 0; k < n; ++k) {
        player.Scrub(pull, {worms->pointsCheck[k]->position()});
        EXPECT_TRUE(worms->isCheckDone[k]) << k;
        EXPECT_EQ(worms->intCheck, static_cast<int>(k + 1));  // counted at the dock
        RunSeconds(1.2);                                      // the dock, then the wriggle starts
        EXPECT_FALSE(tongs->activeSelf()) << k;
        RunSeconds(0.8);
        EXPECT_FALSE(worms->wormsSpine[k]->gameObject()->activeSelf()) << k;
        EXPECT_EQ(tongs->activeSelf(), k + 1 < n) << k;
    }
    EXPECT_TRUE(pull->isNextLevel);
    RunFrames(3);
    EXPECT_FALSE(tongs->activeSelf());
    ASSERT_TRUE(player.PlayToWin());
}

TEST_F(MakeUpToolStepsTest, EachEyeDropFlipsTheDropParameterAndTheStepEndsAfterTheLastRedEye) {
    int ivy = LevelOf(mu::BodyLevels(), "Ivy");  // injections, shadow, concealer, eye drops (offered)
    ASSERT_GE(ivy, 0);
    Open(LEVEL_NAME::LVL_MAKE_UP_BODY, ivy);
    MakeUpPlayer player(E());
    PlayUntilStep(player, 4);
    auto* drops = dynamic_cast<mu::ActionEyeDrop*>(Level()->CurrentStep());
    ASSERT_NE(drops, nullptr);
    for (int i = 0; i < 10 && !drops->isStartUpdate; ++i) {
        player.Step();  // the offered dropper is taken
        RunSeconds(0.3);
    }
    WaitUntilWorking(drops);
    mu::EyeChecks* eyes = drops->eyeChecks.get();
    std::vector<bool> seen;
    for (size_t k = 0; k < eyes->pointsCheck.size(); ++k) {
        // A reach over both eyes takes one dock a call.
        eyes->distanceCheck = 100.0f;
        player.Scrub(drops, {eyes->pointsCheck[k]->position()});
        EXPECT_EQ(eyes->intCheck, static_cast<int>(k + 1));
        EXPECT_EQ(eyes->numCheckNow, static_cast<int>(k));
        RunSeconds(1.05);
        seen.push_back(eyes->isDropFirst);
        RunSeconds(1.0);
        EXPECT_FALSE(eyes->eyesRed[k]->gameObject()->activeSelf()) << k;
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(eyes->isFullDone);
    RunSeconds(2.0);
    EXPECT_EQ(Level()->numNow, 5);
    ASSERT_TRUE(player.PlayToWin());

    // Entered again past the step: the red eyes stay gone.
    Open(LEVEL_NAME::LVL_MAKE_UP_BODY, ivy);
    Resume(5);
    drops = dynamic_cast<mu::ActionEyeDrop*>(Level()->levelSteps[3].get());
    ASSERT_NE(drops, nullptr);
    for (auto& red : drops->eyeChecks->eyesRed) EXPECT_FALSE(red->gameObject()->activeSelf());
}

TEST_F(MakeUpToolStepsTest, AnimationSoundCuesPlayTheirClipsAndTheLoopCuesShareOneChannel) {
    OpenFace("Frost");
    auto* cues = E().CreateObject("Cues")->AddComponent<mu::EventSoundCheck>();
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    struct Cue {
        void (mu::EventSoundCheck::*hook)();
        const char* clip;
    };
    for (Cue c :
         {Cue{&mu::EventSoundCheck::ChocKim, "AudioChocKim"},
          Cue{&mu::EventSoundCheck::PhutMunTo, "AudioPhut"}, Cue{&mu::EventSoundCheck::BatNap, "AudioBatNap"},
          Cue{&mu::EventSoundCheck::MunPhut1, "AudioNanMun1"},
          Cue{&mu::EventSoundCheck::MunPhut2, "AudioNanMun2"},
          Cue{&mu::EventSoundCheck::BrushTeeth, "AudioBrushTeeth"},
          Cue{&mu::EventSoundCheck::BoiKem, "AudioBoiKem"},
          Cue{&mu::EventSoundCheck::OpenMascara, "AudioMoNap"},
          Cue{&mu::EventSoundCheck::RachMoi, "AudioRachMoi"},
          Cue{&mu::EventSoundCheck::ZipBee, "AudioZipBee"}, Cue{&mu::EventSoundCheck::Pull, "AudioTiemPull"},
          Cue{&mu::EventSoundCheck::Push, "AudioTiemPush"},
          Cue{&mu::EventSoundCheck::OpenEye, "AudioOpenEye"},
          Cue{&mu::EventSoundCheck::TiengNguay, "AudioNguay"},
          Cue{&mu::EventSoundCheck::OpenLighter, "AudioLighterOpen"},
          Cue{&mu::EventSoundCheck::SoundCut, "AudioCutMong"}}) {
        audio.ClearLog();
        (cues->*c.hook)();
        RunFrames(1);
        EXPECT_EQ(audio.CountStarts(c.clip), 1) << c.clip;
    }
    // The dabbing noise starts the loop channel once; the stop cue ends it.
    mu::SoundManager* sound = mu::SoundManager::Instance();
    audio.ClearLog();
    cues->StartDap();
    RunFrames(1);
    cues->StartDap();
    RunFrames(1);
    EXPECT_EQ(audio.CountStarts("AudioDanhMa"), 1);
    EXPECT_TRUE(sound->isPlayFootStep);
    cues->StopSound();
    EXPECT_FALSE(sound->isPlayFootStep);
    // Each cleaning kind loops its own noise on that channel; the teeth keep whatever it held last.
    using Clean = mu::TypeActionClean;
    struct Kind {
        Clean type;
        const char* clip;
    };
    for (Kind k : {Kind{Clean::LOP_BAN, "AudioClean"}, Kind{Clean::SHAVE, "AudioCaoRau"},
                   Kind{Clean::CHE_KHUYET_DIEM, "AudioBoiMask"}, Kind{Clean::MOI_KHO, "AudioSonMoi"},
                   Kind{Clean::TEETH, "AudioSonMoi"}, Kind{Clean::HAIR, "AudioChaiToc"},
                   Kind{Clean::SCAR, "AudioScar"}, Kind{Clean::FOOT_RUNG, "AudioMayRung"},
                   Kind{Clean::FOOT_GIUA, "AudioGiuaMong"}}) {
        audio.ClearLog();
        sound->PlaySoundClean(k.type);
        RunFrames(1);
        EXPECT_EQ(audio.CountStarts(k.clip), 1) << static_cast<int>(k.type);
        sound->StopFootStep();
    }
}

TEST_F(MakeUpToolStepsTest, TheEyesFollowTheToolWithinTheirReachOrWanderNearTheirRest) {
    OpenFace("Rose");
    mu::EyeAnim* eyes = Level()->eyeAnim.get();
    ASSERT_NE(eyes, nullptr);
    RunFrames(2);
    engine::Vector2 rest = eyes->v2Begin;
    engine::SceneObject* tool = E().CreateObject("FarTool");
    eyes->toolFollow = tool->transform();
    struct Case {
        engine::Vector3 tool;
        float dx, dy;
    };
    // Far right, far left, far above, far below: the eyes settle at the edge of their reach.
    for (Case c : {Case{{50, 0.6f, 0}, 0.1f, 0.0f}, Case{{-50, 0.6f, 0}, -0.1f, 0.0f},
                   Case{{0, 50, 0}, 0.0f, 0.1f}, Case{{0, -50, 0}, 0.0f, -0.05f}}) {
        tool->transform()->setPosition(c.tool);
        for (int i = 0; i < 600; ++i) {
            eyes->typeRandom = 0;  // keep looking at the tool
            eyes->timeRdType = 1.0f;
            eyes->UpdateInGame();
            RunFrames(1);
        }
        engine::Vector3 p = eyes->transform()->position();
        EXPECT_NEAR(p.x, rest.x + c.dx, 2e-3f) << c.tool.x << "," << c.tool.y;
        if (c.dx == 0.0f) {
            EXPECT_NEAR(p.y, rest.y + c.dy, 2e-3f) << c.tool.y;
        }
    }
    // Left to itself for a while (wandering and looking by turns) it never leaves its box.
    for (int i = 0; i < 1200; ++i) {
        RunFrames(1);
        engine::Vector3 p = eyes->transform()->position();
        ASSERT_LE(std::abs(p.x - rest.x), 0.1f + 1e-4f);
        ASSERT_GE(p.y - rest.y, -0.05f - 1e-4f);
        ASSERT_LE(p.y - rest.y, 0.1f + 1e-4f);
    }
}

TEST_F(MakeUpToolStepsTest, ANewEyeDraggedOntoAnOldOneReplacesItAndTheTraySlidesOutAfterTheLast) {
    OpenFace("Opal");  // a scrub, then the eye swap (offered), then the finished look
    MakeUpPlayer player(E());
    PlayUntilStep(player, 2);
    auto* swap = dynamic_cast<mu::ActionMoveEye*>(Level()->CurrentStep());
    ASSERT_NE(swap, nullptr);
    for (int i = 0; i < 10 && !swap->isStartUpdate; ++i) {
        player.Step();  // the offered eyes are taken
        RunSeconds(0.3);
    }
    WaitUntilWorking(swap);
    mu::CheckMoveEye* check = swap->checkMoveEye.get();
    ASSERT_EQ(check->eyeOlds.size(), 2u);
    ASSERT_EQ(swap->eyesFake.size(), 3u);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();

    // A press beside the tray picks nothing.
    player.PointerPass({{6.0f, 5.0f, 0.0f}});
    EXPECT_FALSE(swap->ObjectUpdate);

    // The first new eye, dragged onto the first old eye: both hide, the customer looked after it.
    engine::Transform* first = swap->eyesFake[0]->transform();
    player.PointerPass({first->position(), check->pointsCheck[0]->position()});
    EXPECT_EQ(swap->ObjectUpdate.get(), first);
    EXPECT_EQ(swap->tranformCheck.get(), first);
    EXPECT_EQ(Level()->eyeAnim->toolFollow.get(), first);
    EXPECT_EQ(check->intCheck, 1);
    EXPECT_FALSE(check->eyeOlds[0]->activeSelf());
    EXPECT_TRUE(check->eyeOlds[1]->activeSelf());
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(audio.CountStarts("AudioMoney"), 1);

    // A press on empty space keeps the hidden eye as the tool, and a hidden eye checks nothing.
    player.PointerPass({{6.0f, 5.0f, 0.0f}, check->pointsCheck[1]->position()});
    EXPECT_EQ(swap->ObjectUpdate.get(), first);
    EXPECT_EQ(check->intCheck, 1);
    EXPECT_TRUE(check->eyeOlds[1]->activeSelf());

    // The second eye replaces the last old eye; the tray with the spare eye slides out, then the level
    // moves on.
    engine::Transform* second = swap->eyesFake[1]->transform();
    player.PointerPass({second->position(), check->pointsCheck[1]->position()});
    EXPECT_TRUE(check->isFullDone);
    RunFrames(2);
    engine::SceneObject* tray = swap->ObjectTweenFirst->gameObject();
    RunSeconds(1.0);
    EXPECT_GT(tray->transform()->position().x, 0.5f);
    EXPECT_EQ(Level()->numNow, 2);
    RunSeconds(0.6);
    EXPECT_GT(Level()->numNow, 2);
    EXPECT_FALSE(tray->activeSelf());
    ASSERT_TRUE(player.PlayToWin());

    // Entered again past the step: the old eyes stay gone.
    OpenFace("Opal");
    Resume(3);
    swap = dynamic_cast<mu::ActionMoveEye*>(Level()->levelSteps[1].get());
    ASSERT_NE(swap, nullptr);
    for (auto& old : swap->checkMoveEye->eyeOlds) EXPECT_FALSE(old->activeSelf());
}

TEST_F(MakeUpToolStepsTest, ANewEyeDroppedWhereTwoOldEyesReachReplacesBothAtOnce) {
    OpenFace("Opal");
    MakeUpPlayer player(E());
    PlayUntilStep(player, 2);
    auto* swap = dynamic_cast<mu::ActionMoveEye*>(Level()->CurrentStep());
    ASSERT_NE(swap, nullptr);
    for (int i = 0; i < 10 && !swap->isStartUpdate; ++i) {
        player.Step();
        RunSeconds(0.3);
    }
    WaitUntilWorking(swap);
    mu::CheckMoveEye* check = swap->checkMoveEye.get();
    check->distanceCheck = 100.0f;
    engine::Vector3 at = swap->eyesFake[2]->transform()->position();
    player.PointerPass({at, {at.x, at.y + 0.5f, 0.0f}});
    EXPECT_EQ(check->intCheck, 2);
    EXPECT_TRUE(check->isFullDone);
    for (auto& old : check->eyeOlds) EXPECT_FALSE(old->activeSelf());
    RunSeconds(2.0);
    EXPECT_GT(Level()->numNow, 2);
}

}  // namespace
