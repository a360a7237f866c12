/*
 * Plays the chicken road game through the running app: the fixture opens it from its hub tile, and
 * the tests then steer with injected pointer events or call the chicken's callbacks directly.
 * Input and traffic reach the chicken, its events reach the game manager, and the manager's state
 * decides wins, losses, reported events and the stored level. The first state to end a round
 * holds, so later hits or finishes must not count. Tests that need a quiet road switch the
 * spawners off first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/ControllerColliderHit.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/chicken_road/ChickenController.h"
#include "minigames/brainrot_voice/chicken_road/GameManager.h"
#include "minigames/brainrot_voice/chicken_road/RagdollController.h"
#include "minigames/brainrot_voice/chicken_road/UIController.h"
#include "minigames/brainrot_voice/chicken_road/VehicleMover.h"
#include "minigames/brainrot_voice/chicken_road/VehicleSpawner.h"
#include "tests/support/game/HubRoadFixture.h"

namespace cr = TobiRK::Minigame::ChickenRoad;

namespace {

// Points on either side of x = 540, the middle of the screen; the chicken walks towards the half
// that is pressed.
constexpr engine::Vector2 kRight{800, 900};
constexpr engine::Vector2 kLeft{200, 900};

class ChickenRoadRoadTest : public testsupport::HubRoadTest {
protected:
    // Searches anew on each call, because replaying a level brings a new manager and a kept
    // pointer would go stale. It gives null while no game is open, so Chicken and X may be used
    // only once one is.
    cr::GameManager* M() {
        auto found = E().FindObjectsOfType<cr::GameManager>();
        return found.empty() ? nullptr : found.front();
    }
    cr::ChickenController* Chicken() { return M()->chicken.get(); }
    float X() { return Chicken()->transform()->position().x; }
    // Goes through the hub as a player would: tile, unlock by videos, then a wait for the game's
    // scene, which is loaded at index 1 beside the hub. A failed ASSERT here leaves this helper
    // and not the test that called it.
    void OpenFromTile(engine::UiDriver& driver) {
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_CHICKEN_ROAD));
        RunSeconds(0.5);
        ASSERT_TRUE(UnlockByVideos(driver));
        RunSeconds(2.0);
        ASSERT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_CHICKEN_ROAD");
        ASSERT_NE(M(), nullptr);
    }
    std::vector<float> Lanes() {
        std::vector<float> lanes;
        // Being active in the hierarchy also depends on the parents, so a spawner under a map that
        // is switched off adds no lane.
        for (auto& spawner : M()->vehicleSpawners)
            if (spawner && spawner->gameObject()->activeInHierarchy())
                lanes.push_back(spawner->transform()->position().x);
        std::sort(lanes.begin(), lanes.end());
        return lanes;
    }
    // No vehicle of the lane is near the chicken's path between `from` and `to` seconds from now.
    bool Clear(float lane, float from, float to) {
        // Looks at the vehicles present now and extends their straight motion; one that spawns
        // later is not foreseen.
        for (auto* car : E().FindObjectsOfType<cr::VehicleMover>()) {
            engine::Vector3 p = car->transform()->position();
            // A vehicle more than 0.1 away in x drives in another lane.
            if (std::fabs(p.x - lane) > 0.1f) continue;
            // Samples the time window every 0.05 seconds, taking the chicken's path to lie at z =
            // 0. A car at z = 10 driving towards it at speed 5 is at z = 3 after 1.4 seconds,
            // which is inside 3.2 and blocks the lane if that moment falls in the window.
            for (float t = from; t <= to; t += 0.05f)
                if (std::fabs(p.z + car->moveDirection.z * car->speed * t) < 3.2f) return false;
        }
        return true;
    }
    // Crosses lane by lane with the pointer held on the right half, waiting between lanes for a gap.
    void CrossToTheFinish() {
        engine::Input& input = engine::Input::Of(E());
        bool held = false;
        std::vector<float> lanes = Lanes();
        // Gives up after 120 seconds of frames and also stops on a loss, so the caller has to
        // check the state for a win.
        for (int frame = 0; frame < 60 * 120 && M()->State == cr::GameState::Playing; ++frame) {
            // The first lane not crossed yet; once the chicken is on it, it walks on.
            float x = X();
            float next = 1e9f;
            // A lane counts as crossed once the chicken is 1.5 beyond it: the lane at 4 stays the
            // next one until x reaches 5.5. With no lane left, next keeps its huge start value.
            for (float lane : lanes)
                if (lane + 1.5f > x && lane < next) next = lane;
            // Walks on when no lane is left, when it is already closer than 1.4 to the lane, where
            // stopping would leave it in the traffic, or when the lane stays clear while it
            // crosses. The times assume 2 units a second: from x = 8 to a lane at 10 the window
            // runs from 0.25 to 2.05 seconds, including 0.3 to spare.
            bool go = next > 1e8f || x > next - 1.4f ||
                      Clear(next, std::max(0.0f, (next - 1.5f - x) / 2.0f), (next + 1.5f - x) / 2.0f + 0.3f);
            // Events are sent only when the decision changes, so one press stays held over many
            // frames.
            if (go && !held) input.InjectPointerDown(0, kRight);
            if (!go && held) input.InjectPointerUp(0, kRight);
            held = go;
            RunFrames(1);
        }
        // The round can end with the pointer still down; releasing it and running a frame keeps
        // the press out of what the test does next.
        if (held) input.InjectPointerUp(0, kRight);
        RunFrames(1);
    }
};

TEST_F(ChickenRoadRoadTest, FromTheTileAcrossTheLanesToAWinThenAHitOnMapTwoHomeAndRestart) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    // Level 1: the first map with both hints.
    EXPECT_TRUE(M()->objMap1->activeSelf());
    EXPECT_FALSE(M()->objMap2->activeSelf());
    EXPECT_FALSE(M()->objAdsInGame->activeSelf());
    EXPECT_TRUE(M()->uiController->objTutFinger->activeSelf());
    EXPECT_EQ(M()->uiController->txtLevel->text(), "Level 1");
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);

    CrossToTheFinish();
    ASSERT_EQ(M()->State, cr::GameState::Win) << X();
    EXPECT_EQ(E().System<engine::AudioSystem>().CountStarts("ChickenRoad_Win"), 1);
    EXPECT_FALSE(Chicken()->objTutMove->activeSelf());  // the hand mark was passed
    // The next level is stored at the win itself, before the win screen is checked two seconds
    // later.
    EXPECT_EQ(E().prefs().GetInt("Level_", 1), 2);
    ExpectOneEvent("corvid_level_win", 1);
    for (auto& spawner : M()->vehicleSpawners) EXPECT_FALSE(spawner->IsSpawning());
    RunSeconds(2.0);
    ASSERT_TRUE(M()->uiController->uIGameWin->IsShow());

    // Level 2 plays the second map, with the advertisement and without hints.
    RunSeconds(1.0);
    ASSERT_TRUE(ClickObject(driver, M()->uiController->uIGameWin->btnReplay->gameObject()));
    RunSeconds(2.5);
    // Replaying brings in a new manager, so from here the checks read the second round through a
    // fresh lookup.
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(M()->objMap1->activeSelf());
    EXPECT_TRUE(M()->objMap2->activeSelf());
    EXPECT_TRUE(M()->objAdsInGame->activeSelf());
    EXPECT_FALSE(M()->uiController->objTutFinger->activeSelf());
    EXPECT_EQ(M()->uiController->txtLevel->text(), "Level 2");

    // Standing in the first lane: the traffic hits it once, the level stays.
    engine::Input& input = engine::Input::Of(E());
    input.InjectPointerDown(0, kRight);
    // Walks until x reaches 3 and then lets go, with a limit of 600 frames in case the chicken
    // gets stuck. The next loop gives the traffic up to 20 seconds to hit it.
    for (int i = 0; i < 600 && X() < 3.0f; ++i) RunFrames(1);
    input.InjectPointerUp(0, kRight);
    for (int i = 0; i < 60 * 20 && M()->State == cr::GameState::Playing; ++i) RunFrames(1);
    ASSERT_EQ(M()->State, cr::GameState::Lose);
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    // The fallbacks 0 and an empty text make a missing key show up as a failed comparison instead
    // of an exception.
    EXPECT_EQ(loses[0]["params"].value("level", 0), 2);
    EXPECT_EQ(loses[0]["params"].value("reason", ""), "stuck_level") << loses[0].dump();
    EXPECT_EQ(E().prefs().GetInt("Level_", 1), 2);
    RunSeconds(2.0);
    ASSERT_TRUE(M()->uiController->uILoseNormal->gameObject()->activeInHierarchy());
    ASSERT_TRUE(ClickObject(driver, M()->uiController->uILoseNormal->btnNoThanks->gameObject()));
    RunSeconds(2.0);
    // Declining the offer closes the game's scene and leaves the hub as the one scene loaded.
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    // Read after a restart, so the level reached by the win must have been saved and the loss must
    // not have lowered it.
    EXPECT_EQ(E().prefs().GetInt("Level_", 1), 2);
}

TEST_F(ChickenRoadRoadTest, PointerHalvesAPressOverUiAndASecondHitThatChangesNothing) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    // Without new traffic the round stays in play while the directions are tried.
    for (auto& spawner : M()->vehicleSpawners) spawner->SetActive(false);
    engine::Input& input = engine::Input::Of(E());
    struct Case {
        engine::Vector2 at;
        float direction;
    };
    // Exactly half the width walks right.
    for (Case c : {Case{kLeft, -1}, Case{kRight, 1}, Case{{540, 900}, 1}}) {
        input.InjectPointerDown(0, c.at);
        RunFrames(3);
        EXPECT_EQ(Chicken()->moveDirection, c.direction) << c.at.x;
        // It faces the way it walks (yaw 90 right, -90 left), and the camera when it stands.
        EXPECT_NEAR(Chicken()->transform()->right().z, c.direction > 0 ? -1.0f : 1.0f, 1e-3f) << c.at.x;
        input.InjectPointerUp(0, c.at);
        RunFrames(2);
        EXPECT_EQ(Chicken()->moveDirection, 0.0f);
        EXPECT_NEAR(Chicken()->transform()->forward().z, -1.0f, 1e-3f);
    }
    // A hit and a finish after it are one loss.
    Chicken()->OnHitByVehicle.Invoke();
    Chicken()->OnHitByVehicle.Invoke();
    Chicken()->OnReachedFinish.Invoke();
    EXPECT_EQ(M()->State, cr::GameState::Lose);
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
    EXPECT_TRUE(Events("corvid_level_win").empty());
    EXPECT_EQ(E().prefs().GetInt("Level_", 1), 1);
}

TEST_F(ChickenRoadRoadTest, SpawnersKeepTheirRhythmAndVehiclesLeaveAtTheirDistance) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    for (auto& spawner : M()->vehicleSpawners) spawner->SetActive(false);
    cr::VehicleSpawner* spawner = M()->vehicleSpawners[0].get();
    // Equal limits take the randomness out of the delay, leaving exactly one second.
    spawner->minSpawnDelay = spawner->maxSpawnDelay = 1.0f;
    auto count = [this] { return static_cast<int>(E().FindObjectsOfType<cr::VehicleMover>().size()); };
    // Vehicles from before the spawners were switched off would spoil the count; the frame after
    // this lets their removal take effect.
    for (auto* car : E().FindObjectsOfType<cr::VehicleMover>()) E().Destroy(car->gameObject());
    RunFrames(1);
    // A parked vehicle does not cover its distance and so does not leave, which means that the
    // count changes through spawning alone.
    spawner->vehicleSpeed = 0.0f;  // parked where they appear
    spawner->SetActive(true);
    RunSeconds(1.0);
    EXPECT_EQ(count(), 1);  // the first one within a second
    RunSeconds(3.0);
    EXPECT_EQ(count(), 4);  // then one a second
    spawner->SetActive(false);
    // At one vehicle a second this wait would have added two if the spawner were still running.
    RunSeconds(2.0);
    EXPECT_EQ(count(), 4);

    // A vehicle is gone on the first frame it is more than its distance from where it appeared.
    auto cars = E().FindObjectsOfType<cr::VehicleMover>();
    ASSERT_FALSE(cars.empty());
    cr::VehicleMover* car = cars.front();
    // The direction has length 2 but counts as a unit vector: at speed 10 the car covers 4.5 in
    // 0.45 seconds, under its limit of 5, and 5.5 after another 0.1. Unscaled, it would have been
    // gone at the first check. The other three stay parked.
    car->Initialize({0, 0, 2}, 10.0f, 5.0f);
    RunSeconds(0.45);
    EXPECT_EQ(count(), 4);
    RunSeconds(0.1);
    EXPECT_EQ(count(), 3);
}

TEST_F(ChickenRoadRoadTest, AVehicleHitThrowsTheRagdollAwayFromItAndATrapTriggerSquashes) {
    StartApp();
    engine::UiDriver driver(E());
    OpenFromTile(driver);
    for (auto& spawner : M()->vehicleSpawners) spawner->SetActive(false);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(
        &E().System<engine::PlatformServices>().device());
    ASSERT_NE(device, nullptr);
    // Taken before the hit, so that vibrations from opening the game do not count.
    size_t buzz = device->Vibrations().size();
    RagdollController* ragdoll = Chicken()->ragdollController.get();
    ASSERT_NE(ragdoll, nullptr);
    ASSERT_FALSE(ragdoll->ragdollBodies.empty());
    // Kinematic bodies ignore forces, so until a hit the ragdoll does not disturb the animated
    // chicken.
    for (auto& body : ragdoll->ragdollBodies) EXPECT_TRUE(body->isKinematic());

    // A vehicle to the right runs into the chicken: the ragdoll takes over and flies left, up and back.
    engine::SceneObject* car = E().scenes().GetSceneAt(1)->CreateObject("Car");
    car->setTag("Trap");
    // One unit towards +x, so a push away from the car has to give a negative x velocity.
    car->transform()->setPosition(Chicken()->transform()->position() + engine::Vector3{1, 0, 0});
    // The hit is filled in by hand and passed straight to the callback, which fixes its direction
    // without driving a car into the chicken.
    engine::ControllerColliderHit hit;
    hit.gameObject = car;
    hit.transform = car->transform();
    hit.collider = car->AddComponent<engine::BoxCollider>();
    Chicken()->OnControllerColliderHit(hit);
    RunFrames(1);  // the push acts at the next physics step
    EXPECT_EQ(M()->State, cr::GameState::Lose);
    // Controller and animator have to be off, or they would keep moving the same body parts that
    // physics now drives.
    EXPECT_FALSE(Chicken()->controller->enabled());
    EXPECT_FALSE(ragdoll->animator->enabled());
    for (auto& body : ragdoll->ragdollBodies) {
        EXPECT_FALSE(body->isKinematic());
        EXPECT_LT(body->velocity().x, 0.0f);
        EXPECT_GT(body->velocity().y, 0.0f);
        EXPECT_LT(body->velocity().z, 0.0f);
    }
    for (auto& collider : ragdoll->ragdollColliders) EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(audio.CountStarts("ChickenRoad_Lose"), 1);
    ASSERT_EQ(device->Vibrations().size(), buzz + 1);
    EXPECT_EQ(device->Vibrations().back(), 60);

    // A trap's trigger squashes the chicken flat; the loss is not counted again.
    Chicken()->OnTriggerEnter(car->GetComponent<engine::BoxCollider>());
    engine::Vector3 scale = Chicken()->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    EXPECT_FLOAT_EQ(scale.y, 0.1f);
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
    EXPECT_EQ(Events("corvid_level_lose").size(), 1u);
    EXPECT_EQ(audio.CountStarts("ChickenRoad_Lose"), 1);
}

}  // namespace
