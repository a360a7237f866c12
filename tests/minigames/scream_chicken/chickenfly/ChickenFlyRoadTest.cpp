/*
 * Plays the chicken flying game end to end inside the running app, with a simulated microphone in
 * place of a real one, so that a chosen loudness drives the flight. The fixture opens the game
 * from its tile, sets loudness and permission answers, and reads results from the scene, the
 * stored preferences, the recorded events and the star count. One test goes from the first
 * permission request through two flights to an app restart. The other places the chicken by hand
 * to check exact numbers. A run must have been started from the prompt, with recording granted,
 * before loudness or position is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/Permissions.h"
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "minigames/scream_chicken/chickenfly/ChickenFly.h"
#include "minigames/scream_chicken/chickenfly/ChickenFlySceneBuilder.h"
#include "minigames/scream_chicken/chickenfly/ChickenSkin.h"
#include "minigames/scream_chicken/chickenfly/EggSpawn.h"
#include "minigames/scream_chicken/chickenfly/FlyManager.h"
#include "minigames/scream_chicken/chickenfly/UIHighscore.h"
#include "minigames/scream_chicken/chickenfly/UIMicChicken.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using engine::device::PermissionAnswer;
using engine::device::SimulatedMicrophone;

class ChickenFlyRoadTest : public testsupport::ChallengeTileTest {
protected:
    void SetUp() override {
        ChallengeTileTest::SetUp();
        auto owned = std::make_unique<SimulatedMicrophone>();
        // The raw pointer is taken before the move below empties the unique_ptr. The platform
        // services own the microphone from then on, and the fixture only borrows it to set the
        // loudness.
        mic = owned.get();
        E().System<engine::PlatformServices>().Install(std::move(owned));
    }
    // Reads the static instance on each call, so after a replay or a restart the tests reach the
    // current game and hold no pointer to an earlier one.
    FlyManager* M() { return FlyManager::Ins; }
    ChickenFly* Flier() { return M()->chickenFly.get(); }
    float Depth() { return Flier()->transform()->localPosition().z; }
    float Height() { return Flier()->transform()->localPosition().y; }
    void Open() { ClickTile(ChickenFlySceneBuilder::kWord, ChickenFlySceneBuilder::kTitle); }
    // An object that is not found counts as not shown, so a negative check passes both for a
    // hidden object and for an absent one.
    bool Shown(const std::string& path) {
        engine::SceneObject* o = engine::UiDriver(E()).Find("ChickenFlyCanvas/" + path, false);
        return o && o->activeInHierarchy();
    }
    // The marker for a missing object or text component differs from an empty string, so a failed
    // comparison tells the two apart.
    std::string TextOf(const std::string& path) {
        engine::SceneObject* o = engine::UiDriver(E()).Find("ChickenFlyCanvas/" + path, false);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    bool ClickUi(const std::string& path) { return engine::UiDriver(E()).Click("ChickenFlyCanvas/" + path); }
    engine::device::SimulatedPermissions& Perms() {
        return dynamic_cast<engine::device::SimulatedPermissions&>(
            E().System<engine::PlatformServices>().permissions());
    }
    // Shouts for the given time, then stays quiet until the chicken lands and the score screen shows.
    void FlyFor(double seconds) {
        mic->SetConstantLoudness(0.5f);
        RunSeconds(seconds);
        mic->SetConstantLoudness(0.0f);
        // Waits for the landing only; the score screen comes later, so callers run more time
        // before they read it. A failed assertion here leaves this helper, not the test that
        // called it.
        ASSERT_TRUE(RunUntil([this] { return M()->isDoneGame; }, 10.0));
    }
    SimulatedMicrophone* mic = nullptr;
};

// The stages build on each other and cannot be reordered: the first landing stores the best score
// that the replay shows, and the second flight has to beat it.
TEST_F(ChickenFlyRoadTest, AShoutFliesTheChickenTheLandingScoresItsDistanceAndLaterRunsChooseAChicken) {
    StartApp();
    Open();
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(GM()->CurrentMinigamePlaying, LEVEL_NAME::LVL_SCREAM_CHICKEN);
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);
    EXPECT_EQ(Events("corvid_level_start")[0]["params"]["level"], 1);
    // The first runs go straight to the start prompt.
    EXPECT_FALSE(Shown("UIChooseSkinAll"));
    EXPECT_TRUE(Shown("ObjSingToPlay"));

    const char* record = engine::device::Permissions::kRecordAudio;
    // The answer is set before the click because the click is what leads to the request.
    Perms().SetAnswer(record, PermissionAnswer::Denied);
    ASSERT_TRUE(ClickUi("ObjSingToPlay"));
    RunSeconds(0.5);
    EXPECT_TRUE(Shown("UIMicChicken/WarningMessage"));
    EXPECT_FALSE(M()->isStartGame);
    Perms().SetAnswer(record, PermissionAnswer::Granted);
    // After the refusal a touch anywhere asks again.
    auto& input = engine::Input::Of(E());
    // Press and release are a frame apart, so the press is there for a whole frame before it ends.
    input.InjectPointerDown(0, {20, 20});
    RunFrames(1);
    input.InjectPointerUp(0, {20, 20});
    RunSeconds(0.5);
    EXPECT_TRUE(M()->isStartGame);
    EXPECT_FALSE(Shown("UIMicChicken/WarningMessage"));

    // Quiet: the chicken stays on the ground. A blip too short to lift it 0.1 high settles without ending.
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Depth(), 0.0f);
    // The newest recorded sample is heard in the next frame.
    mic->SetConstantLoudness(0.5f);
    // Short frames keep the blip small: at a climb of 10 a second, 0.005 s lifts the chicken about
    // 0.05, under the 0.1 limit. A frame of 1/60 s would lift it about 0.17.
    engine_->RunFrames(1, 0.005);
    mic->SetConstantLoudness(0.0f);
    engine_->RunFrames(1, 0.005);
    EXPECT_GT(Height(), 0.0f);
    EXPECT_LT(Height(), 0.1f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(Height(), 0.0f);
    EXPECT_FALSE(M()->isDoneGame);
    EXPECT_TRUE(M()->isBeginFly);  // the blip was loud: the prompt has gone
    EXPECT_FALSE(Shown("ObjSingToPlay"));

    // A real flight: up to the ceiling at 10 a second while flying forward at 5, then a glide down.
    float before = Depth();
    mic->SetConstantLoudness(0.5f);
    RunSeconds(1.0);
    // Climbing 3.6 at 10 a second takes 0.36 s, so the ceiling is reached well within this second.
    // The same check half a second later shows that the chicken holds there.
    EXPECT_NEAR(Height(), 3.6f, 0.2f);
    EXPECT_NEAR(Depth() - before, 5.0f, 0.1f);
    EXPECT_FLOAT_EQ(M()->uIMicChicken->imgMic->fillAmount(), 1.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(Height(), 3.6f, 0.2f);
    mic->SetConstantLoudness(0.0f);
    ASSERT_TRUE(RunUntil([this] { return M()->isDoneGame; }, 10.0));
    int score = M()->numScoreNow;
    EXPECT_EQ(score, static_cast<int>(std::nearbyint(Depth() * 0.5f)));
    EXPECT_EQ(TextOf("UIHighscore/TxtScoreNow"), std::to_string(score));
    EXPECT_TRUE(M()->eggSpawn->gameObject()->activeSelf());
    RunSeconds(0.3);
    EXPECT_NEAR(M()->eggSpawn->transform()->localScale().x, EggSpawn::ScaleFor(Depth()), 1e-3f);
    EXPECT_FLOAT_EQ(M()->uIMicChicken->imgMic->fillAmount(), 0.0f);
    EXPECT_FALSE(Shown("UILoseHighscore"));
    RunSeconds(1.3);
    EXPECT_TRUE(Shown("UILoseHighscore"));
    EXPECT_TRUE(M()->uILoseHighscore->objectNewBest->activeInHierarchy());
    EXPECT_EQ(E().prefs().GetInt("Highscore_Chic_Fly", 0), score);
    // A lower score stops the test before the flag is read. Scoring 5 takes a depth above 9, since
    // 9 gives 4.5, which rounds to 4.
    ASSERT_GE(score, 5);
    EXPECT_EQ(E().prefs().GetInt("TutChickenFly", 0), 1);
    ASSERT_EQ(Events("corvid_level_win").size(), 1u);
    EXPECT_EQ(Events("corvid_level_win")[0]["params"]["level"], 1);
    auto& device = dynamic_cast<engine::device::SimulatedDeviceServices&>(
        E().System<engine::PlatformServices>().device());
    // The whole list is compared, so a second vibration at any point up to here would fail too.
    EXPECT_EQ(device.Vibrations(), (std::vector<int64_t>{70}));

    // Replay: the two-skin chooser comes first now; the picked chicken flies.
    ClickUi("UILoseHighscore/BtnKeepGoing");
    RunSeconds(2.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(Shown("UIChooseSkinAll"));
    EXPECT_FALSE(Shown("ObjSingToPlay"));
    EXPECT_EQ(M()->uIHighscore->txtHighscore->text(), "BEST " + std::to_string(score));
    // Read before the click closes the chooser. It is the index of the skin on the first button
    // and picks the expected name below, so the test holds whichever skin is offered there.
    int offered = M()->uIChooseSkinAll->numThemeOne;
    ASSERT_TRUE(ClickUi("UIChooseSkinAll/BtnSkinOne"));
    RunSeconds(0.5);
    EXPECT_FALSE(Shown("UIChooseSkinAll"));
    EXPECT_TRUE(Shown("ObjSingToPlay"));
    const char* models[] = {"ChickenFly_Chicken", "ChickenFly_Hen"};
    auto* visual =
        M()->chickenSkin->transform()->Find("Visual")->gameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(visual->sprite->name, models[offered]);

    // A long flight of 40 or more units scores 20 or more and earns stars.
    int stars = Store()->GetStar();
    ASSERT_TRUE(ClickUi("ObjSingToPlay"));
    RunSeconds(0.6);
    // Eight seconds at 5 a second cover about 40 units and the glide adds some more, which brings
    // half the depth to 20 or above.
    FlyFor(8.0);
    RunSeconds(1.6);
    EXPECT_GE(M()->numScoreNow, 20);
    EXPECT_GT(Store()->GetStar(), stars);
    EXPECT_EQ(E().prefs().GetInt("Highscore_Chic_Fly", 0), M()->numScoreNow);

    // Home, restart: the best and the chooser stay.
    int best = M()->numScoreNow;
    ClickUi("UILoseHighscore/BtnNoThanks");
    RunSeconds(2.0);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    // After the restart the best score can only come from stored preferences, not from objects
    // left in memory.
    RestartApp();
    StartApp();
    Open();
    EXPECT_TRUE(Shown("UIChooseSkinAll"));
    EXPECT_EQ(M()->uIHighscore->txtHighscore->text(), "BEST " + std::to_string(best));
}

TEST_F(ChickenFlyRoadTest, TheScoreIsHalfTheDepthRoundedHalfToEven) {
    StartApp();
    Open();
    Perms().SetAnswer(engine::device::Permissions::kRecordAudio, PermissionAnswer::Granted);
    ASSERT_TRUE(ClickUi("ObjSingToPlay"));
    RunSeconds(0.6);
    ASSERT_TRUE(M()->isStartGame);
    // Ties show the rounding rule: 5 gives 2.5 and scores 2, 7 gives 3.5 and scores 4, 41 gives
    // 20.5 and scores 20. Rounding halves up would give 3 and 21 for the first and last of these.
    for (auto [depth, score] :
         {std::pair{5.0f, "2"}, {7.0f, "4"}, {40.0f, "20"}, {41.0f, "20"}, {3.0f, "2"}}) {
        Flier()->transform()->setLocalPosition({0, 0, depth});
        RunFrames(1);
        EXPECT_EQ(TextOf("UIHighscore/TxtScoreNow"), score) << depth;
    }
    // The flight test compares the egg with this same function, so a fixed number is needed to pin
    // the function itself.
    EXPECT_FLOAT_EQ(EggSpawn::ScaleFor(40.0f), 3.3f);
    // The ground tile keeps under the chicken in steps of 7.
    Flier()->transform()->setLocalPosition({0, 0, 24.0f});
    RunFrames(2);
    engine::SceneObject* ground = engine::UiDriver(E()).Find("Flight/MapLoop", false);
    ASSERT_NE(ground, nullptr);
    // 24 lies between the steps 21 and 28, and the tile stands at the lower one.
    EXPECT_FLOAT_EQ(ground->transform()->position().z, 21.0f);

    // A glide that lands at a score of exactly 20 earns the stars.
    int stars = Store()->GetStar();
    // A height of 0.15 is above the 0.1 that a blip must reach to count, so this landing ends the
    // run. Half of 40.2 is 20.1, and the score stays 20 up to a depth of 41, which leaves room for
    // the glide.
    Flier()->transform()->setLocalPosition({0, 0.15f, 40.2f});
    ASSERT_TRUE(RunUntil([this] { return M()->isDoneGame; }, 2.0));
    RunSeconds(1.6);
    EXPECT_EQ(M()->numScoreNow, 20);
    EXPECT_GT(Store()->GetStar(), stars);
}

}  // namespace
