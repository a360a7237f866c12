/*
 * Opens chosen levels of the chicken platformer and checks how the things on its maps behave, from
 * platforms, enemies and pumpkins to pooled effects, level data and the revive popup. Some tests
 * hold a press or feed the microphone and let the chicken run the whole map. Others fetch one
 * object, put the chicken or the object into a precise state and fire its trigger directly, so
 * that the result does not depend on how a run goes. Positions, timers and flags are set before
 * the frame or trigger that reads them, and that order has to be kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/kits/ScreenAds.h"
#include "core/kits/SimplePool.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/device/Permissions.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"
#include "minigames/scream_chicken/platformer/D_DataAddressLevelScreamChicken.h"
#include "minigames/scream_chicken/platformer/D_DataLevelScreamChicken.h"
#include "minigames/scream_chicken/platformer/DieCheckBox.h"
#include "minigames/scream_chicken/platformer/FridgeCamelo.h"
#include "minigames/scream_chicken/platformer/LevelMap.h"
#include "minigames/scream_chicken/platformer/LiveOps.h"
#include "minigames/scream_chicken/platformer/MapHazards.h"
#include "minigames/scream_chicken/platformer/MapItems.h"
#include "minigames/scream_chicken/platformer/MapPlatforms.h"
#include "minigames/scream_chicken/platformer/PiranhaMovement.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerAnimation.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/PopPopPlatform.h"
#include "minigames/scream_chicken/platformer/SC_Airship.h"
#include "minigames/scream_chicken/platformer/UiRevive.h"
#include "minigames/scream_chicken/platformer/VerticalPlatform.h"
#include "tests/support/game/HubRoadFixture.h"

namespace {

namespace he = Quillo::Minigame::HoriEndless;

constexpr const char* kChooser = "ScreamChickenCanvas/Screens/UIChooseControl";
constexpr const char* kSkinChooser = "ScreamChickenCanvas/Screens/UiChooseSkin";

class ScreamChickenMapBehavioursTest : public testsupport::HubRoadTest {
protected:
    he::PlatformLevelManager* Game() { return he::PlatformLevelManager::Instance(); }
    float ChickenX() { return Game()->Player()->transform()->position().x; }
    // Gives the first object found, or null when there is none. With several of a kind on a map it
    // does not say which one that is.
    template <typename T>
    T* One() {
        auto all = E().FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    // Opens the tap level with that index (0-based) from the hub tile and lets it start.
    void OpenTapLevel(engine::UiDriver& driver, int index) {
        // Written before the tile is clicked, so the game finds it when it opens. The index counts
        // from 0 while reported levels count from 1: index 8 is reported as level 9.
        E().prefs().SetInt(he::PlatformLevelManager::kTapLevelKey, index);
        ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SCREAM_CHICKEN));
        RunSeconds(2.0);
        ASSERT_NE(Game(), nullptr);
        ASSERT_TRUE(driver.Click(std::string(kChooser) + "/BtnTap"));
        RunSeconds(0.5);
        // The skin screen is not expected on every level, so it is closed when shown and its
        // absence is no failure.
        if (driver.IsVisible(std::string(kSkinChooser) + "/Panel/BtnClose")) {
            ASSERT_TRUE(driver.Click(std::string(kSkinChooser) + "/Panel/BtnClose"));
            RunSeconds(0.5);
        }
    }
};

TEST_F(ScreamChickenMapBehavioursTest, TheLongMapIsPlayedThroughItsPiranhaPopPopCamelAirshipAndLift) {
    StartApp();
    engine::UiDriver driver(E());
    OpenTapLevel(driver, 8);
    ASSERT_NE(One<he::SC_Airship>(), nullptr);
    he::VerticalPlatform* lift = One<he::VerticalPlatform>();
    he::FridgeCamelo* camel = One<he::FridgeCamelo>();
    he::PiranhaMovement* piranha = One<he::PiranhaMovement>();
    ASSERT_NE(lift, nullptr);
    ASSERT_NE(camel, nullptr);
    ASSERT_NE(piranha, nullptr);
    ASSERT_NE(One<he::PopPopPlatform>(), nullptr);
    engine::Vector3 liftStart = lift->collideEvent->transform()->position();

    // The lift waits for the chicken; the fish leaps meanwhile.
    RunSeconds(3.0);
    EXPECT_FALSE(lift->isStarted);
    EXPECT_EQ(lift->collideEvent->transform()->position(), liftStart);

    engine::Input& input = *engine::Input::Current();
    // The press is held for the whole map, and the airship ride interrupts the chicken's control
    // without a new press. The loop is capped at 2400 frames, 40 seconds at 60 a second, so a
    // stuck chicken fails the test instead of hanging it.
    input.InjectMouseDown(0, {540, 700});
    bool boarded = false, landed = false;
    for (int i = 0; i < 60 * 40 && !Game()->isEndgame; ++i) {
        RunFrames(1);
        // Looked up again in each frame and checked for null, since the ship need not exist for
        // the whole run. What was seen of it is therefore kept in the two flags.
        he::SC_Airship* ship = One<he::SC_Airship>();
        if (ship && ship->IsActivated() && !ship->IsFinised()) {
            boarded = true;
            EXPECT_FALSE(Game()->Player()->Movement()->IsControllable);
        }
        if (ship && ship->IsFinised()) landed = true;
    }
    input.InjectMouseUp(0, {540, 700});
    ASSERT_TRUE(Game()->isEndgame);
    // The end of a level covers winning and dying; only a living chicken shows that the map was
    // completed.
    EXPECT_FALSE(Game()->Player()->IsDead);
    EXPECT_TRUE(boarded);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(lift->isStarted);
    EXPECT_GT(ChickenX(), 50.0f);
    RunSeconds(2.5);
    ExpectOneEvent("corvid_level_win", 9);
}

TEST_F(ScreamChickenMapBehavioursTest, AMovingPlatformsWakeRunsOnTheWaterWhileItTravelsAndFacesItsWay) {
    StartApp();
    engine::UiDriver driver(E());
    OpenTapLevel(driver, 3);
    he::MovingPlatform* moving = One<he::MovingPlatform>();
    ASSERT_NE(moving, nullptr);
    engine::ParticleSystem* wake = moving->fxWaveParticles.get();
    ASSERT_NE(wake, nullptr);
    EXPECT_FLOAT_EQ(moving->fxWaveMoving->transform()->position().y, Game()->GetDieCheckBox()->GetSurfaceY());
    EXPECT_FALSE(wake->isPlaying()) << "stopped until the platform moves";
    moving->ToggleWaveMoving(true);
    EXPECT_TRUE(wake->isPlaying());
    moving->ToggleWaveMoving(false);
    // After the switch-off the check is on emission and not on isPlaying, as particles already in
    // the air may still be living out their time.
    EXPECT_FALSE(wake->isEmitting());
    // The chicken's look carries its animator.
    auto* look = Game()->Player()->gameObject()->transform()->Find("Skin");
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->gameObject()->GetComponent<he::PlayerAnimation>(), nullptr);
    EXPECT_EQ(look->gameObject()->GetComponent<he::PlayerAnimation>()->Animator(), "chicken_ORIGINAL");

    // The chicken reaching the zone starts the travel: out along +x with the wake on, a pause without it,
    // back with the wake turned round.
    moving->triggerEvent->EnterTrigger2D(Game()->Player()->Movement()->NaturalCollider());
    // The checks fall 1.0, 5.5 and 7.5 seconds after the trigger: on the way out, in the pause and
    // on the way back. A change to the platform's speed, distance or pause can move them into
    // another phase.
    RunSeconds(1.0);
    EXPECT_TRUE(wake->isEmitting());
    EXPECT_NEAR(moving->fxWaveMoving->transform()->right().x, 1.0f, 0.01f);
    RunSeconds(4.5);
    EXPECT_FALSE(wake->isEmitting()) << "the pause at the far end";
    RunSeconds(2.0);
    EXPECT_TRUE(wake->isEmitting());
    EXPECT_NEAR(moving->fxWaveMoving->transform()->right().x, -1.0f, 0.01f) << "turned round on the way back";
}

TEST_F(ScreamChickenMapBehavioursTest, AShoutCarriesTheChickenThroughTheLongVoiceMap) {
    auto owned = std::make_unique<engine::device::SimulatedMicrophone>();
    // The platform services take over ownership of the microphone below. The plain pointer is kept
    // to set the loudness later and is valid only as long as they hold the object.
    engine::device::SimulatedMicrophone* mic = owned.get();
    E().System<engine::PlatformServices>().Install(std::move(owned));
    E().prefs().SetInt(he::PlatformLevelManager::kVoiceLevelKey, 8);
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SCREAM_CHICKEN));
    RunSeconds(2.0);
    auto* perms = dynamic_cast<engine::device::SimulatedPermissions*>(
        &E().System<engine::PlatformServices>().permissions());
    ASSERT_NE(perms, nullptr);
    // The answer is prepared before the voice button is clicked, so that a request for the
    // microphone is granted at once.
    perms->SetAnswer(engine::device::Permissions::kRecordAudio, engine::device::PermissionAnswer::Granted);
    mic->SetConstantLoudness(0.3f);
    ASSERT_TRUE(driver.Click(std::string(kChooser) + "/BtnVoice"));
    RunSeconds(1.0);
    if (driver.IsVisible(std::string(kSkinChooser) + "/Panel/BtnClose")) {
        ASSERT_TRUE(driver.Click(std::string(kSkinChooser) + "/Panel/BtnClose"));
        RunSeconds(0.5);
    }
    ASSERT_NE(One<he::SC_Airship>(), nullptr);
    bool landed = false;
    for (int i = 0; i < 60 * 40 && !Game()->isEndgame; ++i) {
        RunFrames(1);
        if (One<he::SC_Airship>()->IsFinised()) landed = true;
    }
    ASSERT_TRUE(Game()->isEndgame);
    EXPECT_FALSE(Game()->Player()->IsDead);
    EXPECT_TRUE(landed);
}

TEST_F(ScreamChickenMapBehavioursTest, AStompAtTheCheckHeightKillsTheCrabAndCountsTheStompTask) {
    StartApp();
    engine::UiDriver driver(E());
    OpenTapLevel(driver, 2);
    he::SC_Enemy* crab = One<he::SC_Enemy>();
    ASSERT_NE(crab, nullptr);
    he::PlayerMovement* chicken = Game()->Player()->Movement();
    // The chicken exactly at the height of the check point: a stomp.
    engine::Vector3 at = crab->deadCheck->position();
    // Frozen first, so that the chicken stays where it is put. Its height equals that of the check
    // point, the limiting case: a comparison that demanded a greater height would kill the chicken
    // instead of the crab.
    chicken->FreezeMovement();
    chicken->transform()->setPosition({at.x, at.y, 0});
    crab->triggerEvent->EnterTrigger2D(chicken->NaturalCollider());
    EXPECT_TRUE(crab->isDead);
    EXPECT_FALSE(Game()->Player()->IsDead);
    EXPECT_EQ(Quillo::Minigame::LiveOps::LiveOpsDataManager::GetTaskProgress("sc_spring_stomp_3"), 1);
    // A dead crab stays dead and counts no more.
    crab->triggerEvent->EnterTrigger2D(chicken->NaturalCollider());
    EXPECT_EQ(Quillo::Minigame::LiveOps::LiveOpsDataManager::GetTaskProgress("sc_spring_stomp_3"), 1);
}

// A Halloween pumpkin breaks once: the shell goes and its four pieces fly out from the centre, spinning.
TEST_F(ScreamChickenMapBehavioursTest, AHalloweenPumpkinBurstsIntoFlyingPieces) {
    StartApp();
    engine::UiDriver driver(E());
    OpenTapLevel(driver, 4);
    he::Pumpkin* pumpkin = E().FindObjectOfType<he::Pumpkin>(true);
    ASSERT_NE(pumpkin, nullptr);
    pumpkin->gameObject()->SetActive(true);  // shown whatever the special theme is
    RunFrames(2);
    // Index 0 is the shell and 1 to 4 are the pieces. Until the break all five are kinematic
    // triggers, so they neither fall nor block anything.
    ASSERT_EQ(pumpkin->arrRb.size(), 5u);
    for (size_t i = 0; i < pumpkin->arrRb.size(); ++i) {
        EXPECT_TRUE(pumpkin->arrCollider2D[i]->isTrigger()) << i;
        EXPECT_EQ(pumpkin->arrRb[i]->bodyType(), engine::RigidbodyType2D::Kinematic) << i;
    }
    using Data = he::ScreamChickenDataManager;
    int before = Data::GetSpecialItemAmount(he::TypeSpecialItem::PUMPKIN);
    engine::Vector3 centre = pumpkin->transform()->position();
    he::PlayerMovement* chicken = Game()->Player()->Movement();
    pumpkin->triggerEvent->EnterTrigger2D(chicken->NaturalCollider());
    pumpkin->triggerEvent->EnterTrigger2D(chicken->NaturalCollider());  // broken: nothing more
    EXPECT_EQ(Data::GetSpecialItemAmount(he::TypeSpecialItem::PUMPKIN), before + 1);
    EXPECT_FALSE(pumpkin->visual->activeSelf());
    EXPECT_FALSE(pumpkin->arrRb[0]->gameObject()->activeSelf());
    // Long enough for the pieces to leave the centre, and short enough that gravity has hardly
    // bent their paths.
    RunSeconds(0.1);
    for (size_t i = 1; i < pumpkin->arrRb.size(); ++i) {
        engine::Rigidbody2D* piece = pumpkin->arrRb[i].get();
        EXPECT_FALSE(pumpkin->arrCollider2D[i]->isTrigger()) << i;
        EXPECT_EQ(piece->bodyType(), engine::RigidbodyType2D::Dynamic) << i;
        engine::Vector3 at = piece->transform()->position();
        // The sign of the dot product tells the direction. A piece at offset (-0.2, 0.1) with
        // velocity (-2, 1) gives 0.4 + 0.1 = 0.5, so it is moving outward; a negative sum would
        // mean it is coming back.
        engine::Vector2 out{at.x - centre.x, at.y - centre.y}, v = piece->velocity();
        EXPECT_GT(out.x * v.x + out.y * v.y, 0.0f) << "piece " << i << " flies away from the centre";
        EXPECT_GT(piece->angularVelocity(), 0.0f) << i;
    }
}

// A pooled effect goes back to its pool its delay after it comes on; a disable stops that wait and the
// next enable starts a new one.
TEST_F(ScreamChickenMapBehavioursTest, AnEffectGoesBackToItsPoolItsDelayAfterEachEnable) {
    StartApp();
    engine::UiDriver driver(E());
    OpenTapLevel(driver, 0);
    engine::SceneObject* fx =
        SimplePool::Spawn("ScreamChicken/FxPop", {0, 0, 0}, engine::Quaternion::identity());
    ASSERT_NE(fx, nullptr);
    auto* despawn = fx->GetComponent<he::FxController>();
    ASSERT_NE(despawn, nullptr);
    // With a delay of 1 second the effect is on for 0.6, off for 1.0 and on again for 0.8. A wait
    // that had merely been paused would have ended after 0.4 of the second stretch. A further 0.4
    // makes 1.2 and passes the end of the new wait.
    const float delay = despawn->delayTime;
    RunSeconds(delay * 0.6f);
    fx->SetActive(false);
    RunSeconds(delay);
    fx->SetActive(true);
    RunSeconds(delay * 0.8f);
    EXPECT_TRUE(fx->activeSelf());  // past the first wait's end, within the new one
    RunSeconds(delay * 0.4f);
    EXPECT_FALSE(fx->activeSelf());
}

// The map lists of both modes are also held as direct references, the same maps in the same order.
TEST_F(ScreamChickenMapBehavioursTest, TheLevelDataHoldsEachModesMaps) {
    StartApp();
    engine::UiDriver driver(E());
    OpenTapLevel(driver, 0);
    ASSERT_NE(Game()->dataCurrentLevel, nullptr);
    EXPECT_EQ(Game()->dataCurrentLevel->GetMaps(he::SC_TypeLevel::TAP), Game()->dataLevelsTap->listMaps);
    EXPECT_EQ(Game()->dataCurrentLevel->GetMaps(he::SC_TypeLevel::VOICE), Game()->dataLevelsVoice->listMaps);
    EXPECT_FALSE(Game()->dataCurrentLevel->GetMaps(he::SC_TypeLevel::TAP).empty());
    // Data without maps must give an empty list and a log entry, so a caller can ask for a mode
    // that was never filled.
    he::D_DataLevelScreamChicken empty;
    EXPECT_TRUE(empty.GetMaps(he::SC_TypeLevel::VOICE).empty());
    EXPECT_TRUE(log_.Contains("no maps for the mode"));
}

TEST_F(ScreamChickenMapBehavioursTest, ACrabsFootstepsSoundOnlyNearTheChickenAndAreMutedWithTheSoundOff) {
    StartApp();
    engine::UiDriver driver(E());
    OpenTapLevel(driver, 2);
    he::SC_Enemy* crab = One<he::SC_Enemy>();
    ASSERT_NE(crab, nullptr);
    ASSERT_NE(crab->audioSource.get(), nullptr);
    EXPECT_FLOAT_EQ(crab->audioSource->volume, 1.0f);
    // The chicken far behind: patrolling in silence.
    bool heard = false;
    // Three seconds of patrol at 60 frames a second, with every frame sampled so that a short
    // sound is not missed.
    for (int i = 0; i < 180; ++i) {
        RunFrames(1);
        heard = heard || crab->audioSource->isPlaying();
    }
    EXPECT_FALSE(heard);
    he::PlayerMovement* chicken = Game()->Player()->Movement();
    chicken->FreezeMovement();
    engine::Vector3 at = crab->transform()->position();
    // Three units to the side and three above: near enough to hear the steps, yet away from the
    // crab itself. The chicken is frozen beforehand so that it does not drop or run on.
    chicken->transform()->setPosition({at.x - 3.0f, at.y + 3.0f, 0});
    for (int i = 0; i < 180 && !heard; ++i) {
        RunFrames(1);
        heard = crab->audioSource->isPlaying();
    }
    EXPECT_TRUE(heard);
    EXPECT_TRUE(crab->audioSource->loop);
    // Back to the chooser with the sound off: the next map's crab is muted.
    Pelican::PlayerDataManager::Instance()->SetSoundSetting(false);
    ASSERT_TRUE(driver.Click("ScreamChickenCanvas/UiIngame/BtnBack"));
    RunSeconds(2.5);
    ASSERT_TRUE(driver.Click(std::string(kChooser) + "/BtnTap"));
    RunSeconds(1.0);
    // The crab is fetched again because the level has been opened anew. Its volume shows that the
    // setting is applied to a crab that appears after the sound was switched off.
    crab = One<he::SC_Enemy>();
    ASSERT_NE(crab, nullptr);
    EXPECT_FLOAT_EQ(crab->audioSource->volume, 0.0f);
    EXPECT_TRUE(crab->audioSource->mute);
}

TEST_F(ScreamChickenMapBehavioursTest, ACamelHalfwayBetweenItsPointsGoesToTheEndPointFirst) {
    StartApp();
    engine::UiDriver driver(E());
    OpenTapLevel(driver, 8);
    he::FridgeCamelo* camel = One<he::FridgeCamelo>();
    ASSERT_NE(camel, nullptr);
    engine::Vector3 a = camel->patrolStartPos->position(), b = camel->patrolEndPos->position();
    // The midpoint is equally far from both points: between x 10 and x 14 it is 12, two units from
    // each. Distance alone cannot decide here, so the test fixes which way the tie goes.
    camel->cameloEntity->setPosition((a + b) * 0.5f);
    camel->currentState = he::FridgeCamelo::CameloState::Idle;
    // A timer already at its full duration ends the idle state in the next frame, without waiting
    // it out.
    camel->idleTimer = camel->idleDuration;
    RunFrames(1);
    EXPECT_EQ(camel->currentState, he::FridgeCamelo::CameloState::Patrol);
    EXPECT_EQ(camel->destination, camel->patrolEndPos);
    // The animation follows one frame after the change of state, so it is checked only now.
    RunFrames(1);
    EXPECT_TRUE(camel->animMoving);
}

TEST_F(ScreamChickenMapBehavioursTest, TheOwnRevivePopupUsesItsKeysAndTheLevelManager) {
    std::vector<std::string> rewarded;
    // The second callback stands in for rewarded videos. It notes the placement, never calls the
    // function that would grant the reward, and returns a result that counts as not completed.
    ScreenAds::SetSink({[](ScreenAds::Kind, const std::string&) {},
                        [&rewarded](std::function<void()>, const std::string& placement) {
                            rewarded.push_back(placement);
                            return 3;  // the video does not complete
                        }});
    // Resets the sink even when an assertion leaves the test early. The sink holds a reference to
    // rewarded, and locals are destroyed in reverse order, so this object has to be declared after
    // the vector to let go of it in time.
    struct ResetSink {
        ~ResetSink() { ScreenAds::ResetSink(); }
    } resetSink;
    StartApp();
    engine::UiDriver driver(E());
    OpenTapLevel(driver, 0);
    RunSeconds(1.0);  // the loading cover of the level has opened
    auto popups = E().FindObjectsOfType<he::UiRevive>(true);
    ASSERT_EQ(popups.size(), 1u);
    he::UiRevive* popup = popups[0];
    EXPECT_EQ(popup->levelManager.get(), Game());

    // The first revive is free and goes through the level manager; showing it plays no reward sound.
    auto& audio = E().System<engine::AudioSystem>();
    Pelican::SoundManager* sound = Pelican::SoundManager::Instance();
    ASSERT_TRUE(sound && sound->soundData && sound->soundData->AudioReward);
    // Counted before the popup is shown, so that reward sounds played earlier do not matter and
    // only a new one would raise the number.
    const int rewards = audio.CountStarts(sound->soundData->AudioReward->name);
    popup->Show(true, false);
    RunFrames(1);
    EXPECT_EQ(audio.CountStarts(sound->soundData->AudioReward->name), rewards);
    EXPECT_FALSE(popup->imgVideo->gameObject()->activeSelf());
    ASSERT_TRUE(ClickObject(driver, popup->btnRevive->gameObject()));
    RunFrames(2);
    EXPECT_FALSE(popup->IsShow());
    // The stored 1 marks the free revive as used, and this mark is what makes the second showing
    // below ask for a video.
    EXPECT_EQ(E().prefs().GetInt("_revive_screamChicken_first_time_free", 0), 1);
    EXPECT_TRUE(rewarded.empty());
    EXPECT_FALSE(Game()->isEndgame);

    // From then on a video: one that does not complete leaves the countdown running into the loss.
    popup->Show(true, false);
    RunFrames(1);
    EXPECT_TRUE(popup->imgVideo->gameObject()->activeSelf());
    ASSERT_TRUE(ClickObject(driver, popup->btnRevive->gameObject()));
    RunFrames(2);
    EXPECT_EQ(rewarded, (std::vector<std::string>{"_video_screamChicken_revive"}));
    EXPECT_TRUE(popup->IsShow());
    // Longer than what is left of the countdown, so the popup has to close by itself and hand over
    // to the lose screen.
    RunSeconds(6.5);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_TRUE(driver.IsVisible("ScreamChickenCanvas/Screens/UILoseNormal/BtnNoThanks"));
}

}  // namespace
