/*
 * Plays the minigame inside the running app and checks its rules on lines, bees, hazards, wins and
 * losses. The road tests share one path: start the app, open the game from its hub tile, put away
 * the skin chooser if it is in the way, draw a stroke with injected pointer input, then run frames
 * until the outcome shows. State is read back through the game's singletons, the captured
 * analytics events, the sound start counts and the recorded vibrations. The saved level index
 * decides which map loads, so tests that need a later map write it before the app starts. One
 * plain data test needs no app at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/save_doge/ActorSave.h"
#include "minigames/brainrot_voice/save_doge/BeeMove.h"
#include "minigames/brainrot_voice/save_doge/DrawLine.h"
#include "minigames/brainrot_voice/save_doge/LavaFx.h"
#include "minigames/brainrot_voice/save_doge/LevelSaveDogeData.h"
#include "minigames/brainrot_voice/save_doge/MapSaveDoge.h"
#include "minigames/brainrot_voice/save_doge/NestManager.h"
#include "minigames/brainrot_voice/save_doge/Poison.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeMaps.h"
#include "minigames/brainrot_voice/save_doge/UILose.h"
#include "minigames/brainrot_voice/save_doge/UiGameplay.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/HubRoadFixture.h"

namespace sd = TobiRK::SaveDoge;

namespace {

using engine::Vector2;

// The accessors look the singletons up on each call instead of holding pointers, because a replay
// loads the level again and an earlier manager or map pointer must not be used after that.
class SaveDogeRoadTest : public testsupport::HubRoadTest {
protected:
    sd::SaveDogeManager* M() { return sd::SaveDogeManager::Ins; }
    sd::DrawLine* Line() { return sd::DrawLine::Ins; }
    // Dereferences the manager, so it may only be called while the minigame is open. OpenFromTile
    // checks the manager before it calls this.
    sd::MapSaveDoge* Map() { return M()->mapSaveDogeNow.get(); }
    // The stored index counts from 0 and reads 0 when nothing is saved; the label and the events
    // count from 1. A stored 0 is therefore shown as "LEVEL 1".
    int Level() { return E().prefs().GetInt(sd::SaveDogeManager::kLevelKey, 0); }
    // Returns void because the ASSERT macros leave the function they stand in with a plain return.
    // The waits give the hub and then the minigame scene time to come up before they are looked
    // at.
    void OpenFromTile(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SAVE_DOGE));
        RunSeconds(0.5);
        ASSERT_TRUE(UnlockByVideos(driver));
        RunSeconds(2.0);
        // The minigame is loaded over the scene already there, so it sits at index 1; leaving it
        // brings the scene count back to 1.
        ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_SAVE_DOGE");
        ASSERT_NE(M(), nullptr);
        ASSERT_NE(Map(), nullptr);
    }
    // The skin chooser may open over a level; its close button puts it away.
    bool CloseSkinChooserIfShown(engine::UiDriver& driver) {
        // True both when the chooser is not up and when the click on its close button landed, so
        // callers can assert the result without knowing whether the chooser opened.
        return !M()->uIChooseSkinAll->IsShow() ||
               ClickObject(driver, M()->uIChooseSkinAll->btnClose->gameObject());
    }
    Vector2 Screen(Vector2 world) {
        // Uses the camera that the line drawing itself holds, so an injected screen position
        // stands for the world point the test meant.
        engine::Vector3 s = Line()->mainCamera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // Presses on the first world point, moves through the others in steps of at most 0.2 units, one a
    // frame, and releases on the last.
    void Stroke(const std::vector<Vector2>& path) {
        // The path needs at least one point, since its front and back are read. A single point is
        // a press and a release with no move between them.
        engine::Input& input = engine::Input::Of(E());
        input.InjectMouseDown(0, Screen(path.front()));
        RunFrames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            Vector2 a = path[i - 1], b = path[i];
            // A leg from (-4, 5.5) to (-3, 5.5) is 1 unit long and gives 5 steps of 0.2. A
            // repeated point has length 0, which the lower bound lifts to one step, so it still
            // sends a move and takes a frame.
            int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / 0.2f)));
            for (int s = 1; s <= steps; ++s) {
                // At the last step t is 1, so a leg ends on its target and the next one starts
                // from there without a gap.
                float t = static_cast<float>(s) / static_cast<float>(steps);
                input.InjectMouseMove(Screen({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}));
                RunFrames(1);
            }
        }
        input.InjectMouseUp(0, Screen(path.back()));
        RunFrames(1);
    }
    int Bees() { return static_cast<int>(E().FindObjectsOfType<sd::BeeMove>().size()); }
    int Effects(const std::string& name) {
        int n = 0;
        // The comparison adds 1 for an exact name match and 0 otherwise.
        for (auto* ps : E().FindObjectsOfType<engine::ParticleSystem>())
            n += ps->gameObject()->name() == name;
        return n;
    }
    // Distance from a point to the guide stroke of a map.
    static float ToGuide(const std::vector<Vector2>& guide, engine::Vector3 p) {
        // Stays at this huge value if the guide has fewer than two points, which makes any
        // closeness check fail.
        float best = 1e9f;
        for (size_t i = 1; i < guide.size(); ++i) {
            Vector2 a = guide[i - 1], b = guide[i];
            Vector2 ab{b.x - a.x, b.y - a.y};
            // Projects the point onto the segment and clamps to its ends. For a segment from (0,
            // 0) to (2, 0) and the point (3, 1), the raw value 6 / 4 = 1.5 becomes 1, so the
            // distance is taken to (2, 0) and is about 1.41. Neighbouring guide points must
            // differ, because the squared length is the divisor.
            float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y),
                                 0.0f, 1.0f);
            best = std::min(best, std::hypot(a.x + ab.x * t - p.x, a.y + ab.y * t - p.y));
        }
        return best;
    }
};

TEST_F(SaveDogeRoadTest, FromTheTileARoofWinsAnOpenDogLosesThenHomeAndRestart) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    // The first level: its tutorial guide, no hint video, no skin chooser.
    EXPECT_EQ(Map()->gameObject()->name(), "MapSaveDoge_1");
    EXPECT_TRUE(Map()->objectTut->activeSelf());
    EXPECT_FALSE(M()->btnTutVideo->gameObject()->activeSelf());
    EXPECT_FALSE(M()->uIChooseSkinAll->IsShow());
    EXPECT_EQ(M()->levelControl->levelText->text(), "LEVEL 1");
    auto starts = Events("corvid_level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"].value("level", 0), 1);

    // The hand traces the guide stroke; the dog waits still until the line is drawn.
    engine::Transform* hand = Map()->objectTut->transform()->Find("Hand");
    ASSERT_NE(hand, nullptr);
    RunSeconds(1.5);
    const auto& guide = sd::SaveDogeMaps()[0].guide;
    // Being over 0.5 from the start shows that the hand has moved; being within 0.05 of the guide
    // shows that it kept to the stroke.
    EXPECT_GT(std::hypot(hand->position().x - guide[0].x, hand->position().y - guide[0].y), 0.5f);
    EXPECT_LT(ToGuide(guide, hand->position()), 0.05f);
    EXPECT_NE(Map()->Doge[0]->animation, sd::LevelSaveDogeData::Default().ingameAnim);
    engine::Transform* pose = Map()->Doge[0]->skeletonActor->transform();
    float restHeight = pose->localScale().y;
    // Two samples of the height 0.3 seconds apart must match while the dog is idle. The same wait
    // after the line is drawn must show growth.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(pose->localScale().y, restHeight);

    // The guide's roof: the countdown starts, the bees come out and bounce off it.
    auto& audio = E().System<engine::AudioSystem>();
    Stroke(guide);
    ASSERT_TRUE(Line()->isDrawDone);
    EXPECT_EQ(Line()->currentLine->tag(), "VatChan");
    // The stroke loops the drawing sound; the finished line switches the loop to the buzz.
    EXPECT_EQ(audio.CountStarts("SaveDoge_Draw"), 1);
    EXPECT_EQ(audio.CountStarts("SaveDoge_Buzz"), 1);
    // The dog wakes into its in-game pose with the line: its look starts breathing.
    EXPECT_EQ(Map()->Doge[0]->animation, sd::LevelSaveDogeData::Default().ingameAnim);
    RunSeconds(0.3);
    EXPECT_GT(pose->localScale().y, restHeight + 0.01f);
    EXPECT_FALSE(Map()->objectTut->activeSelf());
    EXPECT_TRUE(M()->textTimeSave->gameObject()->activeSelf());
    EXPECT_TRUE(M()->uiGameplay->animClock->gameObject()->activeSelf());
    RunFrames(1);
    EXPECT_EQ(M()->textTimeSave->text(), "8");  // the whole seconds left
    RunSeconds(3.0);
    // The nest's count is of bees still to be sent out, so 0 here goes together with live bees in
    // the scene.
    EXPECT_EQ(Map()->nestManagers[0]->numBee, 0);
    EXPECT_GE(Bees(), 1);
    // With the earlier waits this makes a little over 10 seconds since the release, more than the
    // countdown needs after it read 8 at about 0.3 seconds.
    RunSeconds(7.0);
    ASSERT_TRUE(M()->isWin);
    EXPECT_EQ(Bees(), 0);  // the bees die with the win, each in a burst
    EXPECT_GE(Effects("FxDeadBee"), 1);
    EXPECT_EQ(Map()->Doge[0]->animation, sd::LevelSaveDogeData::Default().winAnim);
    RunSeconds(1.0);
    ASSERT_TRUE(M()->uIWin->IsShow());
    // The win itself moves the saved index from 0 to 1, before the player presses anything. That
    // is why the win panel's replay button below opens the second map.
    EXPECT_EQ(Level(), 1);
    ExpectOneEvent("corvid_level_win", 1);

    // The next level plays the lava map after the skin chooser; a chosen look dresses the dog.
    RunSeconds(1.0);
    ASSERT_TRUE(ClickObject(driver, M()->uIWin->btnReplay->gameObject()));
    RunSeconds(2.5);
    // The level was loaded again, so the manager is checked anew before anything is read through
    // it.
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(Map()->gameObject()->name(), "MapSaveDoge_2");
    EXPECT_EQ(Map()->typeMap, sd::TypeMap::Lava);
    // Bubbles rise over the lava pool.
    RunSeconds(1.0);
    ASSERT_EQ(Map()->gameObject()->GetComponentsInChildren<sd::LavaFx>().size(), 1u);
    EXPECT_GE(Map()->GetComponentInChildren<sd::LavaFx>()->transform()->childCount(), 1);
    EXPECT_TRUE(M()->btnTutVideo->gameObject()->activeSelf());
    ASSERT_TRUE(M()->uIChooseSkinAll->IsShow());
    ASSERT_TRUE(ClickObject(driver, M()->uIChooseSkinAll->btnSkinOne->gameObject()));
    RunSeconds(1.0);
    int chosen = M()->uIChooseSkinAll->numChooseFinal;
    ASSERT_GE(chosen, 0);
    auto* look = Map()->Doge[0]->gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    EXPECT_EQ(look->color, M()->skeletonsCharacter[static_cast<size_t>(chosen)]);
    // The list's size is the first index beyond its end and -1 the first below its start. Neither
    // may change the colour that the chosen skin gave.
    M()->ChangeAnimal(static_cast<int>(M()->skeletonsCharacter.size()));  // past the list: ignored
    M()->ChangeAnimal(-1);
    EXPECT_EQ(look->color, M()->skeletonsCharacter[static_cast<size_t>(chosen)]);

    // A stroke far from the dog: a bee reaches it and the level is lost, once.
    ASSERT_TRUE(CloseSkinChooserIfShown(driver));
    Stroke({{-4.0f, 5.5f}, {-3.0f, 5.5f}});
    ASSERT_TRUE(Line()->isDrawDone);
    // Runs at most 720 frames, 12 seconds' worth at 60 a second, and stops at the first frame that
    // ends the game.
    for (int i = 0; i < 60 * 12 && !M()->isGameOver; ++i) RunFrames(1);
    ASSERT_TRUE(M()->isGameOver);
    EXPECT_FALSE(M()->isWin);
    EXPECT_EQ(Map()->Doge[0]->animation, sd::LevelSaveDogeData::Default().loseAnim);
    // A second loss call must not send another event; the count of one below covers it.
    M()->GameLose();  // later hurts only vibrate
    RunSeconds(2.5);
    ASSERT_TRUE(M()->uILose->gameObject()->activeInHierarchy());
    EXPECT_TRUE(M()->uILose->btnSkipLevel->gameObject()->activeSelf());
    EXPECT_FALSE(Map()->gameObject()->activeSelf());
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    // The event counts from 1, so the saved index 1 is reported as level 2. Unlike a win, the loss
    // leaves the saved index where it was.
    EXPECT_EQ(loses[0]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level");
    EXPECT_EQ(Level(), 1);

    ASSERT_TRUE(ClickObject(driver, M()->uILose->btnNoThanks->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    // The saved index has to outlive the running app, so it is read again after a full restart.
    RestartApp();
    StartApp();
    EXPECT_EQ(Level(), 1);
}

TEST_F(SaveDogeRoadTest, ADogInTheLavaEndsInItsBurstAndPoisonBubblesKeepApart) {
    E().prefs().SetInt(sd::SaveDogeManager::kLevelKey, 1);  // the lava map
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_EQ(Map()->typeMap, sd::TypeMap::Lava);
    ASSERT_TRUE(CloseSkinChooserIfShown(driver));
    RunSeconds(0.5);
    Stroke({{-4.0f, 5.5f}, {-3.0f, 5.5f}});
    ASSERT_TRUE(Line()->isDrawDone);
    // The right nest's bees fly out turned to the left, their looks upright.
    sd::NestManager* leftNest = nullptr;
    // The flag tells which way a nest's bees face, not where the nest stands: the nest it marks is
    // on the right.
    for (auto& nest : Map()->nestManagers)
        if (nest && nest->isLeft) leftNest = nest.get();
    ASSERT_NE(leftNest, nullptr);
    // The bound of 40 frames is longer than the 30 that lie between two bees of a nest.
    for (int i = 0; i < 40 && !leftNest->GetComponentInChildren<sd::BeeMove>(); ++i) RunFrames(1);
    sd::BeeMove* bee = leftNest->GetComponentInChildren<sd::BeeMove>();
    ASSERT_NE(bee, nullptr);
    ASSERT_NE(bee->skeletonAnimation, nullptr);
    // The bee's right axis must point left to within about 26 degrees, as the cosine of 26 degrees
    // is about 0.9. Its look hangs on a child whose up axis must still point up, so the turn does
    // not leave the bee upside down.
    EXPECT_LT(bee->transform()->right().x, -0.9f);
    EXPECT_GT(bee->skeletonAnimation->transform()->up().y, 0.9f);
    // The dog is dropped into the pool.
    sd::ActorSave* dog = Map()->Doge[0].get();
    // Moves the body rather than the transform, then gives the physics up to 180 frames to find
    // the contact with the pool.
    dog->GetComponent<engine::Rigidbody2D>()->setPosition({-3.0f, -4.5f});
    for (int i = 0; i < 180 && !M()->isGameOver; ++i) RunFrames(1);
    ASSERT_TRUE(M()->isGameOver);
    EXPECT_FALSE(dog->gameObject()->activeSelf());
    // The burst depends on the hazard, so the lava effect must appear once and the poison effect
    // not at all.
    EXPECT_EQ(Effects("FxDeadLava"), 1);
    EXPECT_EQ(Effects("FxDeadPoison"), 0);
    RunSeconds(2.5);
    EXPECT_TRUE(M()->uILose->gameObject()->activeInHierarchy());
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);

    // The game's own small lose panel loads the level again.
    auto panels = E().FindObjectsOfType<sd::UILose>(true);
    ASSERT_EQ(panels.size(), 1u);
    panels[0]->gameObject()->SetActive(true);
    RunFrames(1);
    // Earlier openings have already sent start events, so the reload is measured as one more than
    // the count taken here.
    size_t starts = Events("corvid_level_start").size();
    ASSERT_TRUE(ClickObject(driver, panels[0]->btnNext->gameObject()));
    RunSeconds(2.5);
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(M()->isGameOver);
    EXPECT_TRUE(Map()->Doge[0]->gameObject()->activeSelf());
    EXPECT_EQ(Map()->typeMap, sd::TypeMap::Lava);  // the same level
    EXPECT_EQ(Events("corvid_level_start").size(), starts + 1);

    // Poison bubbles: within the band, and away from the last ten while there is room.
    engine::SceneObject* pool = E().CreateObject("PoisonProbe");
    // Derives from the bubble source so that the test can call NextX directly and look at single
    // draws instead of waiting for bubbles.
    struct Probe : sd::Poison {
        float Next() { return NextX(); }
    };
    auto* poison = pool->AddComponent<Probe>();
    poison->x = 3.0f;
    // Forty draws fill the list of recent positions and go well past its limit of ten, so later
    // draws must push entries out. The newest position is kept at the back.
    for (int i = 0; i < 40; ++i) {
        float next = poison->Next();
        EXPECT_LE(std::fabs(next), 3.0f);
        EXPECT_LE(poison->recentXPositions.size(), 10u);
        EXPECT_FLOAT_EQ(poison->recentXPositions.back(), next);
    }
    poison->x = 0.2f;  // no room: the last draw is taken anyway
    // Ten remembered positions at 0 leave no free spot in so narrow a band. The draw must still
    // return a value inside it, and the list must stay at ten entries.
    poison->recentXPositions.assign(10, 0.0f);
    EXPECT_LE(std::fabs(poison->Next()), 0.2f);
    EXPECT_EQ(poison->recentXPositions.size(), 10u);
}

TEST_F(SaveDogeRoadTest,
       ANestSendsABeeEveryThirtyFramesTheLastStrongAndTheLineBouncesThemUntilTheCountdownWins) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    RunSeconds(0.5);
    Stroke(sd::SaveDogeMaps()[0].guide);
    ASSERT_TRUE(Line()->isDrawDone);

    // Three bees, thirty frames apart; the last one out is the strong one and the nest's front goes behind.
    sd::NestManager* nest = Map()->nestManagers[0].get();
    ASSERT_EQ(nest->numBee, 3);
    // Holds the frame number at which the nest's count dropped. Only the differences are compared,
    // so it does not matter how long the first bee takes.
    std::vector<int> released;
    std::vector<std::string> labels;
    for (int i = 0; i < 120 && nest->numBee > 0; ++i) {
        int before = nest->numBee;
        RunFrames(1);
        if (nest->numBee < before) released.push_back(E().time().frameCount);
    }
    ASSERT_EQ(released.size(), 3u);
    EXPECT_EQ(released[1] - released[0], 30);
    EXPECT_EQ(released[2] - released[1], 30);
    // Released bees are children of their nest, in the order they came out, so the back of the
    // list is the last one released.
    auto bees = nest->gameObject()->GetComponentsInChildren<sd::BeeMove>();
    ASSERT_EQ(bees.size(), 3u);
    int strong = 0;
    for (auto* bee : bees) strong += bee->isPowerBee;
    EXPECT_EQ(strong, 1);
    EXPECT_TRUE(bees.back()->isPowerBee);
    EXPECT_EQ(nest->spriteNestOut->sortingOrder, -1);

    // A bee at speed that meets the line is thrown back at -10 and is at full speed 4 a quarter second on.
    sd::BeeMove* bee = bees.front();
    for (int i = 0; i < 120 && bee->Speed <= 0.0f; ++i) RunFrames(1);
    ASSERT_GT(bee->Speed, 0.0f);
    // The contact is built by hand and passed straight to the handler, so the bounce is checked
    // without waiting for the physics to bring bee and line together.
    engine::Collision2D contact;
    contact.gameObject = Line()->currentLine.get();
    bee->OnCollisionEnter2D(contact);
    EXPECT_FLOAT_EQ(bee->Speed, -10.0f);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(bee->Speed, 4.0f);

    // The countdown reads down to 0 under the roof, and the win follows at once.
    for (int i = 0; i < 60 * 12 && !M()->isWin; ++i) {
        RunFrames(1);
        const std::string& now = M()->textTimeSave->text();
        if (labels.empty() || labels.back() != now) labels.push_back(now);
    }
    ASSERT_TRUE(M()->isWin);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), "0");
    // Only the last six labels are compared, because the bee checks above have already used up
    // part of the countdown. The minimum keeps the start of the range inside the list when fewer
    // were seen.
    std::vector<std::string> tail(labels.end() - std::min<size_t>(labels.size(), 6), labels.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
}

TEST_F(SaveDogeRoadTest, TheHintVideoShowsTheGuideAndHidesItsButton) {
    E().prefs().SetInt(sd::SaveDogeManager::kLevelKey, 1);
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_TRUE(CloseSkinChooserIfShown(driver));
    RunSeconds(0.5);
    ASSERT_FALSE(Map()->objectTut->activeSelf());
    ASSERT_TRUE(ClickObject(driver, M()->btnTutVideo->gameObject()));
    // Leaves time for the hint video to run and close before its result is checked.
    RunSeconds(7.0);
    EXPECT_TRUE(Map()->objectTut->activeSelf());
    EXPECT_FALSE(M()->btnTutVideo->gameObject()->activeSelf());
    int videos = 0;
    // Counts shown ads whose placement starts with the hint prefix: rfind from position 0 can
    // match only at the very start. The presence of "params" is tested first because indexing a
    // constant JSON object needs the key to exist.
    for (const auto& e : BackendEvents())
        if (e.value("name", "") == "ad_impression" && e.contains("params") &&
            e["params"].value("placement", "").rfind("video_save_doge_hint_", 0) == 0)
            ++videos;
    EXPECT_EQ(videos, 1);
}

TEST_F(SaveDogeRoadTest, TheLineDropsTheCrateTheWinFreezesItAndAWallHurtsADogOnceWithEveryHurtBuzzing) {
    E().prefs().SetInt(sd::SaveDogeManager::kLevelKey, 2);  // two dogs under a falling crate
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    ASSERT_TRUE(CloseSkinChooserIfShown(driver));
    RunSeconds(0.5);
    ASSERT_EQ(Map()->listObstacleNonKinematic.size(), 1u);
    engine::Rigidbody2D* crate = Map()->listObstacleNonKinematic[0].get();
    // Before the line is drawn the crate is kinematic and hangs in place, so the players can draw
    // without it falling on the dogs.
    EXPECT_EQ(crate->bodyType(), engine::RigidbodyType2D::Kinematic);
    // The platform services hand out the general device interface, while the list of vibrations
    // belongs to the simulated one. The cast gives null for any other kind of device.
    auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(
        &E().System<engine::PlatformServices>().device());
    ASSERT_NE(device, nullptr);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();

    // The line drops the crate; the win plays its sound, buzzes 40 ms and freezes the crate where it is.
    Stroke(sd::SaveDogeMaps()[2].guide);
    ASSERT_TRUE(Line()->isDrawDone);
    // No extra frames are run after the stroke, so the crate must already have been let go when
    // the line was finished.
    EXPECT_EQ(crate->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(crate->gravityScale(), 0.4f);
    // Ends with the game or after 720 frames; the win flag then tells a win from a loss.
    for (int i = 0; i < 60 * 12 && !M()->isGameOver; ++i) RunFrames(1);
    ASSERT_TRUE(M()->isWin);
    EXPECT_EQ(crate->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    EXPECT_EQ(audio.CountStarts("SaveDoge_Win"), 1);
    ASSERT_FALSE(device->Vibrations().empty());
    EXPECT_EQ(device->Vibrations().back(), 40);
    RunSeconds(2.0);
    ASSERT_TRUE(M()->uIWin->IsShow());

    // Next level's run: a dog thrown against a wall is hurt and loses the level; every later hurt buzzes
    // 50 ms and changes nothing.
    RunSeconds(1.0);
    ASSERT_TRUE(ClickObject(driver, M()->uIWin->btnReplay->gameObject()));
    RunSeconds(2.5);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(CloseSkinChooserIfShown(driver));
    RunSeconds(0.5);
    // Vibrations from the won level are already recorded, so the two hurts are expected at this
    // index and the one after it.
    size_t buzz = device->Vibrations().size();
    // Created in the minigame's own scene and given nothing but the tag, which is enough for the
    // dog's contact handler to treat it as a wall.
    engine::SceneObject* wall = E().scenes().GetSceneAt(1)->CreateObject("Wall");
    wall->setTag("Wall");
    engine::Collision2D contact;
    contact.gameObject = wall;
    sd::ActorSave* dog = Map()->Doge[0].get();
    dog->OnCollisionEnter2D(contact);
    EXPECT_TRUE(M()->isGameOver);
    EXPECT_EQ(dog->animation, sd::LevelSaveDogeData::Default().loseAnim);
    EXPECT_EQ(audio.CountStarts("SaveDoge_Hurt"), 1);
    // The second contact vibrates again, but the hurt sound count was already checked at one and
    // the lose event must still be single at the end.
    dog->OnCollisionEnter2D(contact);
    ASSERT_EQ(device->Vibrations().size(), buzz + 2);
    EXPECT_EQ(device->Vibrations()[buzz], 50);
    EXPECT_EQ(device->Vibrations()[buzz + 1], 50);
    RunSeconds(2.5);
    EXPECT_TRUE(M()->uILose->gameObject()->activeInHierarchy());
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
}

TEST(SaveDogeDataTest, AThemeWithoutABeeLookAnswersNoneWithAWarning) {
    sd::LevelSaveDogeData data;
    // Two entries share a theme on purpose: the first one wins, so the lookup answers "lava" and
    // not "second". A theme that is not listed answers null, which callers have to check for.
    data.skeletonsBeeEntries = {{sd::TypeMap::Lava, "lava"}, {sd::TypeMap::Lava, "second"}};
    testsupport::LogCapture log;
    ASSERT_NE(data.GetSkeletonsBee(sd::TypeMap::Lava), nullptr);
    EXPECT_EQ(*data.GetSkeletonsBee(sd::TypeMap::Lava), "lava");
    EXPECT_EQ(data.GetSkeletonsBee(sd::TypeMap::Snow), nullptr);
    EXPECT_TRUE(log.Contains("No SkeletonsBee found for TypeMap: Snow"));
}

TEST_F(SaveDogeRoadTest, PointRuleObstaclesAndTheLengthLimit) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    sd::DrawLine* line = Line();
    // Spacing and the refused turn window, from a first segment along +x.
    auto turn = [](float degrees, float length) {
        float r = degrees * 3.14159265f / 180.0f;
        return Vector2{1.0f + length * std::cos(r), 1.0f + length * std::sin(r)};
    };
    struct Case {
        Vector2 q;
        bool accepted;
        const char* what;
    };
    // Seven and ten degrees pass while eight does not, so the refused turns form a narrow window
    // and not a plain minimum. The last case is 0.9 from the newest point but only 0.1 from the
    // one before it, which shows that both distances count.
    for (Case c : {Case{{1.15f, 1.0f}, false, "closer than 0.2"}, Case{turn(8, 0.5f), false, "8 degrees"},
                   Case{turn(7, 0.5f), true, "7 degrees"}, Case{turn(10, 0.5f), true, "10 degrees"},
                   Case{turn(180, 0.5f), true, "straight back"},
                   Case{{0.1f, 1.0f}, false, "closer than 0.2 to the point before the last"}}) {
        // Set afresh for each case, so that an accepted point cannot become the base of the next
        // case.
        line->listPoint = {{0, 1}, {1, 1}};
        EXPECT_EQ(line->TryAddPoint(c.q), c.accepted) << c.what;
    }
    // The cases above worked on the live line, so its points, length, drawn shape and collider
    // boxes are cleared together. The frame run afterwards lets the destroyed boxes go before
    // boxes are counted below.
    line->listPoint.clear();
    line->lengthLineRenderer = 0;
    line->polyline->ClearPoints();
    for (auto* box : line->currentLine->GetComponentsInChildren<engine::BoxCollider2D>(true))
        E().Destroy(box->gameObject());
    RunFrames(1);

    // A stroke cannot start inside the floor; one across its edge stops 0.05 off it and shows the preview.
    Line()->DrawStep({0, -4.0f});
    EXPECT_TRUE(line->listPoint.empty());
    line->DrawStep({-3.0f, -2.0f});
    line->DrawStep({-3.0f, -2.5f});
    // The step from -2.5 to -4.2 crosses the floor's top at -3.5, so the point that is kept lies
    // at -3.45 and not where the pointer is.
    line->DrawStep({-3.0f, -4.2f});
    ASSERT_EQ(line->listPoint.size(), 3u);
    EXPECT_NEAR(line->listPoint.back().y, -3.5f + 0.05f, 1e-3f);
    EXPECT_TRUE(line->isOverLap);
    ASSERT_TRUE(line->lineOverLap);
    ASSERT_NE(line->lineOverLap->sharedMaterial, nullptr);
    EXPECT_EQ(line->lineOverLap->sharedMaterial->name, "SaveDoge_LineOverLap");
    EXPECT_EQ(line->currentBoxCollider2D->gameObject(), line->currentColliderObject.get());
    line->DrawStep({-2.0f, -4.2f});
    EXPECT_TRUE(line->isOverLap) << "still inside";
    // Moving back into the open ends the preview, yet the list stays at three points. Three points
    // make two segments, with one collider box each.
    line->DrawStep({-3.0f, -2.0f});
    EXPECT_FALSE(line->isOverLap);
    EXPECT_EQ(line->listPoint.size(), 3u);
    EXPECT_EQ(line->currentLine->GetComponentsInChildren<engine::BoxCollider2D>(true).size(), 2u);

    // Held down past 30 units the line finishes without a release.
    engine::Input& input = engine::Input::Of(E());
    // Clearing the points and the drawing flag lets the next press begin a new stroke.
    line->listPoint.clear();
    line->isDrawing = false;
    input.InjectMouseDown(0, Screen({-4.5f, 6.0f}));
    RunFrames(1);
    for (int i = 0; i < 400 && !line->isDrawDone; ++i) {
        // The pointer sweeps in rows of 30 steps, every second row mirrored, each row 0.4 lower.
        // Step 29 is at (4.2, 6.0) and step 30 at (4.5, 5.6), so the path turns without a jump. A
        // row with its link is about 9.2 units long, so 30 units are passed in the fourth row,
        // well before 400 frames.
        float x = -4.5f + 0.3f * static_cast<float>(i % 30);
        float y = 6.0f - 0.4f * static_cast<float>(i / 30);
        input.InjectMouseMove(Screen({(i / 30) % 2 ? -x : x, y}));
        RunFrames(1);
    }
    EXPECT_TRUE(line->isDrawDone);
    EXPECT_GE(line->lengthLineRenderer, 30.0f);
    EXPECT_TRUE(M()->isDefending);
    // The bar empties at no more than 5 a second towards what is left.
    EXPECT_LT(line->lengthFill, 1.0f);
    // The late release reaches a line that is already finished. At 5 a second a full bar needs 0.2
    // seconds to empty, so 0.3 is enough for it to read exactly 0.
    input.InjectMouseUp(0, Screen({0, 0}));
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(M()->imgDisLine->fillAmount(), 0.0f);
}

}  // namespace
