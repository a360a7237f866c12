/*
 * Plays the singing runner from its hub tile as a player would, with a simulated microphone held
 * at a chosen loudness, and checks walls, themes, stored levels and ads. A test asks which gauge
 * slot the next wall's item sits in, turns that slot into a loudness, and waits for the wall to
 * collapse. Progress, level records and past offers live in the app's preferences, so tests that
 * need a certain state write it before the stage opens. Some tests call the stage's generator,
 * theme offer or static loudness functions directly to check rules that play would reach only
 * slowly or by chance.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/kits/CameraFollow.h"
#include "core/kits/ScreenAds.h"
#include "engine/core/Engine.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "hub/blindbag/DataBlindBag.h"
#include "minigames/pets_music/voice_runner/AnimalSoundPlayer.h"
#include "minigames/pets_music/voice_runner/AnimalSoundStageControl.h"
#include "minigames/pets_music/voice_runner/AnimalSoundThemeSelect.h"
#include "minigames/pets_music/voice_runner/AnimalSoundUIControl.h"
#include "minigames/pets_music/voice_runner/AnimalSoundWall.h"
#include "minigames/pets_music/voice_runner/ExtraMaterialManager.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using engine::device::PermissionAnswer;
using engine::device::Permissions;
using Minigame::KirPA::AnimalSoundStageControl;
using Minigame::KirPA::ASGameMode;
using Minigame::KirPA::ExtraMaterialManager;
using Minigame::KirPA::LevelData;

// The voice runner played from its hub tile: the microphone hears a set loudness, buttons are clicked.
class VoiceRunnerRoadTest : public testsupport::RecordedAdsTileTest {
protected:
    // Fetched afresh on each call, because going back to the hub or replaying loads the stage
    // anew; a pointer kept across that would refer to the earlier stage.
    AnimalSoundStageControl* S() { return AnimalSoundStageControl::Instance.get(); }
    engine::device::SimulatedMicrophone* Mic() {
        return dynamic_cast<engine::device::SimulatedMicrophone*>(
            &E().System<engine::PlatformServices>().microphone());
    }
    engine::device::SimulatedPermissions* Perms() {
        return dynamic_cast<engine::device::SimulatedPermissions*>(
            &E().System<engine::PlatformServices>().permissions());
    }
    // ASSERT in a helper returns only from the helper, so a failure here is recorded but the
    // calling test runs on.
    void Open() {
        ClickTile(AnimalSoundStageControl::kWord, AnimalSoundStageControl::kTitle);
        ASSERT_NE(S(), nullptr);
    }
    bool Visible(const std::string& path) {
        return engine::UiDriver(E()).IsVisible("VoiceRunnerCanvas/" + path);
    }
    bool Click(const std::string& path) { return engine::UiDriver(E()).Click("VoiceRunnerCanvas/" + path); }
    // The loudness whose value selects gauge slot k (0-based): within 0.4 of k + 1.
    static float LoudnessFor(int k) {
        // Inverts TargetFor, which takes 0.8 off loudness times 60 and adds 0.5 to results above
        // 3. Slot 2 needs value 3, so 3.8 / 60; slot 3 needs value 4, so 4.3 / 60, since 4.3 - 0.8
        // = 3.5 and the added 0.5 gives 4. Change both together, or the tests will sing the wrong
        // item.
        float value = static_cast<float>(k + 1);
        return (value > 3.0f ? value - 0.5f + 0.8f : value + 0.8f) / 60.0f;
    }
    // Gives the gauge position of the item that opens the wall, or -1 when the gauge lacks it.
    // LoudnessFor(-1) comes to 0.8 / 60, a target of 0, which selects nothing, so the wait for
    // that wall would then time out.
    int SlotOf(int wall) {
        const auto& gauge = S()->currentSoundData;
        for (size_t k = 0; k < gauge.size(); ++k)
            if (gauge[k] == S()->walls[static_cast<size_t>(wall)]->targetData()) return static_cast<int>(k);
        return -1;
    }
    // Sings each wall's item in turn until the runner is through the finish.
    void SingToTheFinish() {
        // Starts at the current wall rather than at 0, so it can take over in the middle of a
        // level. The index must have moved on by the time the previous wall has collapsed, and the
        // loudness stays set until the next pass replaces it.
        for (int w = S()->currentWallIndex; w < S()->LevelWallCount(); ++w) {
            ASSERT_EQ(S()->currentWallIndex, w);
            Mic()->SetConstantLoudness(LoudnessFor(SlotOf(w)));
            ASSERT_TRUE(RunUntil([&] { return S()->walls[static_cast<size_t>(w)]->Collapsed(); }, 8.0)) << w;
        }
        ASSERT_TRUE(RunUntil([&] { return S()->player->finished; }, 8.0));
    }
};

TEST_F(VoiceRunnerRoadTest, SingingEachWallsItemWinsAndTheNextLevelOffersATheme) {
    StartApp();
    Open();
    EXPECT_TRUE(Visible("TextLevel"));
    engine::Camera* sky = engine::Camera::main(E());
    ASSERT_NE(sky, nullptr);
    EXPECT_FLOAT_EQ(sky->backgroundColor.b, S()->skyboxMat.b) << "the stage sets the scene's sky";
    EXPECT_FLOAT_EQ(sky->backgroundColor.g, S()->skyboxMat.g);
    ASSERT_FALSE(Events("corvid_level_start").empty());
    EXPECT_EQ(Events("corvid_level_start").back()["params"]["level"], 1);
    // Walls stand 18 apart from z = 8, the finish after the last one.
    ASSERT_EQ(S()->LevelWallCount(), 4);
    // The four walls stand at 8, 26, 44 and 62, which puts the finish 10 past the last. The stage
    // holds more walls than this level uses, and the fifth must be switched off.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(S()->walls[static_cast<size_t>(i)]->transform()->localPosition().y, 8.0f + 18.0f * i);
    EXPECT_FLOAT_EQ(S()->boxFinish->transform()->localPosition().y, 72.0f);
    EXPECT_FALSE(S()->walls[4]->gameObject()->activeSelf());

    // A refused microphone shows the warning; pressing start again does not skip a wall.
    Perms()->SetAnswer(Permissions::kRecordAudio, PermissionAnswer::Denied);
    ASSERT_TRUE(Click("BtnStart"));
    RunSeconds(0.7);
    EXPECT_TRUE(Visible("TextWarning"));
    EXPECT_EQ(S()->currentWallIndex, 0);
    ASSERT_TRUE(Click("BtnStart"));
    RunSeconds(0.7);
    EXPECT_EQ(S()->currentWallIndex, 0);
    EXPECT_EQ(S()->currentState, GameState::LOBBY);
    // The same button must work once permission is given: the earlier refusal may not stick, and
    // the two refused presses must have left the wall index at 0.
    Perms()->SetAnswer(Permissions::kRecordAudio, PermissionAnswer::Granted);
    ASSERT_TRUE(Click("BtnStart"));
    RunSeconds(0.7);
    ASSERT_EQ(S()->currentState, GameState::IN_GAME);
    EXPECT_EQ(S()->currentWallIndex, 0);
    EXPECT_FALSE(Visible("TextWarning"));
    EXPECT_TRUE(Visible("Gauge"));

    // The wrong item leaves the wall closed: the runner bounces back off it.
    Mic()->SetConstantLoudness(LoudnessFor((SlotOf(0) + 1) % 5));
    ASSERT_TRUE(RunUntil([&] { return S()->player->Bumps() == 1; }, 4.0));
    EXPECT_FALSE(S()->walls[0]->Collapsed());
    // Meanwhile the camera jolts 2 units on at an even pace over the 0.5 s push, then eases back.
    auto camera = [&] { return S()->player->cameraFollow->transform()->position().y; };
    // Taken on the frame the bump is first seen, so it is the base for the whole jolt. An even 2
    // units in 0.5 s means 1 unit after 0.25 s; an eased push could miss that midpoint.
    const float rest = camera();
    RunSeconds(0.25);
    EXPECT_NEAR(camera(), rest + 1.0f, 0.1f);
    RunSeconds(0.25);
    EXPECT_NEAR(camera(), rest + 2.0f, 0.15f);
    RunSeconds(0.6);
    EXPECT_LT(camera(), rest + 0.6f);
    EXPECT_EQ(S()->player->Bumps(), 1);
    // Wall 0 is still closed and current after the bump, so the singing begins there with the
    // right item.
    SingToTheFinish();
    // The stored number counts finished levels from 0 while events report levels from 1: winning
    // level 1 stores 1, and the next start reports level 2.
    EXPECT_EQ(E().prefs().GetInt("AnimalSoundLevel", 0), 1);
    RunSeconds(1.6);
    EXPECT_TRUE(Visible("Screens/UIGameWin/BtnReplay"));
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["level"], 1);
    EXPECT_EQ(wins[0]["params"]["mode_play"], "animal_sound");

    // Level 2 offers Fruit and Number for free; taking Fruit turns the walls into fruit.
    engine::UiDriver(E()).Click("VoiceRunnerCanvas/Screens/UIGameWin/BtnReplay");
    RunSeconds(2.0);
    ASSERT_NE(S(), nullptr);
    EXPECT_TRUE(Visible("Screens/ThemeSelect/BtnOne"));
    EXPECT_FALSE(Visible("Screens/ThemeSelect/BtnOne/Video"));
    EXPECT_FALSE(Visible("Screens/ThemeSelect/BtnTwo/Video"));
    EXPECT_FALSE(Visible("Screens/ThemeSelect/BtnTrial"));
    EXPECT_FALSE(Visible("BtnStart")) << "the level waits behind the offer";
    // The two offers slide in from off screen over 0.5 s.
    Minigame::KirPA::AnimalSoundThemeSelect* offer = S()->uiControl->themeSelect.get();
    auto x = [](engine::Button* b) {
        return b->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    };
    EXPECT_FLOAT_EQ(x(offer->btnSkinOne.get()), -235);
    // The first slide ended during the two seconds above, so the offer is set up again to watch it
    // from the start. Both buttons must jump to 961 off centre at once, before a frame has run.
    offer->Init(static_cast<int>(S()->currentGameMode), true);
    EXPECT_EQ(offer->numThemeOne, static_cast<int>(ASGameMode::Fruit));
    EXPECT_EQ(offer->numThemeTwo, static_cast<int>(ASGameMode::Number));
    EXPECT_FLOAT_EQ(x(offer->btnSkinOne.get()), -961);
    EXPECT_FLOAT_EQ(x(offer->btnSkinTwo.get()), 961);
    RunSeconds(0.25);
    // Halfway through, the button must lie strictly between its two ends, which rules out a jump;
    // 0.55 s in all then passes the end of the slide, where it must rest exactly at -235.
    EXPECT_GT(x(offer->btnSkinOne.get()), -961);
    EXPECT_LT(x(offer->btnSkinOne.get()), -235);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(x(offer->btnSkinOne.get()), -235);
    EXPECT_FLOAT_EQ(x(offer->btnSkinTwo.get()), 235);
    ASSERT_TRUE(Click("Screens/ThemeSelect/BtnOne"));
    RunSeconds(0.5);
    EXPECT_EQ(S()->currentGameMode, ASGameMode::Fruit);
    EXPECT_EQ(S()->walls[0]->targetData().dataType, Minigame::KirPA::SoundDataType::Sprite);
    EXPECT_TRUE(S()->walls[0]->targetData().usePanel);
    EXPECT_TRUE(Visible("BtnStart"));
    EXPECT_TRUE(rewarded.empty());

    // Back to the hub; after a restart the runner is still on level 2.
    engine::UiDriver(E()).Click("VoiceRunnerCanvas/BtnBack");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    Open();
    ASSERT_FALSE(Events("corvid_level_start").empty());
    EXPECT_EQ(Events("corvid_level_start").back()["params"]["level"], 2);
}

// The stored record has an empty gauge, so reading five gauge entries back from the preferences
// shows that a new record was saved and not merely used in memory.
TEST_F(VoiceRunnerRoadTest, SilenceIsHelpedThroughAfterAWhileAndAnUnreadableStoredLevelIsMadeAgain) {
    E().prefs().SetInt(AnimalSoundStageControl::kLevelKey, 3);
    E().prefs().SetString(AnimalSoundStageControl::kLevelDataKey,
                          R"({"gameMode":2,"data":[0,99],"gaugeData":[]})");
    StartApp();
    Open();
    auto record = LevelData::FromJson(E().prefs().GetString(AnimalSoundStageControl::kLevelDataKey, ""));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(static_cast<int>(record->data.size()), S()->LevelWallCount());
    EXPECT_EQ(record->gaugeData.size(), 5u);
    ASSERT_TRUE(Click("Screens/ThemeSelect/BtnClose"));
    RunSeconds(0.3);
    Mic()->SetConstantLoudness(0.0f);
    ASSERT_TRUE(Click("BtnStart"));
    // Eight seconds end before the earliest help at 10 s, yet leave time for a bump. The 12 s wait
    // below reaches 20 s in all, beyond the latest help at 15 s.
    RunSeconds(8.0);
    EXPECT_FALSE(S()->walls[0]->Collapsed()) << "silence opens no wall";
    EXPECT_GT(S()->player->Bumps(), 0);
    // The assist steps in 10 to 15 s after the runner set off.
    ASSERT_TRUE(RunUntil([&] { return S()->walls[0]->Collapsed(); }, 12.0));
}

TEST_F(VoiceRunnerRoadTest, GeneratedLevelsKeepTheirShapeAndAnOldRecordGetsAGauge) {
    StartApp();
    Open();
    std::vector<ASGameMode> themes;
    // Levels are drawn at random, so the rules are checked over many in a row: five different
    // gauge items, no two neighbouring walls alike, and no theme three times running.
    for (int run = 0; run < 60; ++run) {
        S()->GenerateLevelData();
        auto record = LevelData::FromJson(E().prefs().GetString(AnimalSoundStageControl::kLevelDataKey, ""));
        ASSERT_TRUE(record.has_value());
        EXPECT_GE(record->data.size(), 4u);
        EXPECT_LE(record->data.size(), 7u);
        EXPECT_EQ(std::set<int>(record->gaugeData.begin(), record->gaugeData.end()).size(), 5u);
        for (size_t i = 1; i < record->data.size(); ++i) EXPECT_NE(record->data[i], record->data[i - 1]);
        themes.push_back(record->gameMode);
        // The flag marks a theme that repeats the one just before. After Color, Color it is true,
        // and the next level must take another theme. The first record of the run has no known
        // predecessor here, so it is skipped.
        if (themes.size() >= 2) {
            EXPECT_EQ(record->isDuplicated, themes[themes.size() - 2] == record->gameMode);
        }
        if (themes.size() >= 3) {
            EXPECT_FALSE(themes[themes.size() - 1] == themes[themes.size() - 2] &&
                         themes[themes.size() - 2] == themes[themes.size() - 3]);
        }
    }
    // A record without its gauge: the distinct wall items, topped up to five.
    E().prefs().SetInt(AnimalSoundStageControl::kLevelKey, 3);
    E().prefs().SetString(AnimalSoundStageControl::kLevelDataKey,
                          R"({"gameMode":1,"data":[0,2,0,2],"isDuplicated":false})");
    // Reads the record just stored without reopening the stage. Its walls 0, 2, 0, 2 name only two
    // different items, so three more must fill the gauge to five.
    S()->InitLevel();
    ASSERT_EQ(S()->currentSoundData.size(), 5u);
    EXPECT_EQ(S()->currentGameMode, ASGameMode::Color);
    int found = 0;
    for (const auto& item : S()->currentSoundData) found += (item.id == "RED" || item.id == "GREEN") ? 1 : 0;
    EXPECT_EQ(found, 2);
}

TEST_F(VoiceRunnerRoadTest, LoudnessSelectsItemsOnlyNearTheirSlot) {
    struct Case {
        float value;
        int slot;
    };
    // A value selects the whole number it lies within 0.4 of. 1.4 is 0.4 above 1 and gives slot 0,
    // 1.6 is 0.4 below 2 and gives slot 1, and 1.5 falls in the gap between them. 5.5 lies past
    // the last slot's reach, so it gives none.
    for (Case c : {Case{0.5f, -1},
                   {1.4f, 0},
                   {1.5f, -1},
                   {1.6f, 1},
                   {3.0f, 2},
                   {3.55f, -1},
                   {4.4f, 3},
                   {5.4f, 4},
                   {5.5f, -1}})
        EXPECT_EQ(AnimalSoundStageControl::SelectedSlot(c.value, 5), c.slot) << c.value;
    EXPECT_FLOAT_EQ(AnimalSoundStageControl::TargetFor(0.0f, 5), 0.0f);
    // 3.8 - 0.8 = 3.0 stays as it is, but 3.9 - 0.8 = 3.1 is raised to 3.6. The step carries the
    // target over the gap between slots 2 and 3.
    EXPECT_NEAR(AnimalSoundStageControl::TargetFor(3.8f / 60.0f, 5), 3.0f, 1e-4);
    EXPECT_NEAR(AnimalSoundStageControl::TargetFor(3.9f / 60.0f, 5), 3.6f, 1e-4);
    // Full loudness is capped at the slot count plus a half. With five slots that is 5.5, which
    // selects nothing, so shouting does not pick the last item.
    EXPECT_FLOAT_EQ(AnimalSoundStageControl::TargetFor(1.0f, 5), 5.5f);
    // Smoothing reaches the target without passing it.
    float value = 0.0f, velocity = 0.0f, highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        // The velocity is passed by reference and must be kept from step to step along with the
        // value. The 120 steps cover 2 s, eight times the 0.25 s smoothing time.
        value = AnimalSoundStageControl::SmoothDamp(value, 3.0f, velocity, 0.25f, 1.0f / 60.0f);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 3.0f, 1e-3);
    EXPECT_LE(highest, 3.0f);
}

// The trials are stored before the stage opens, because the offer is made up on opening. Taking
// the trial must lower the count from 2 to 1.
TEST_F(VoiceRunnerRoadTest, ATrialThemeFromBlindBagsIsOfferedAndSpentAndPaidOffersNeedAVideo) {
    TobiRK::Minigame::BlindBag::DataBlindBag::SetGiftThemeAS(2, 2);
    E().prefs().SetInt(AnimalSoundStageControl::kLevelKey, 2);
    StartApp();
    Open();
    ASSERT_TRUE(Visible("Screens/ThemeSelect/BtnTrial"));
    ASSERT_TRUE(Click("Screens/ThemeSelect/BtnTrial"));
    RunSeconds(0.3);
    EXPECT_EQ(S()->currentGameMode, ASGameMode::Number);
    EXPECT_EQ(TobiRK::Minigame::BlindBag::DataBlindBag::GetGiftThemeAS(2), 1);

    // The theme button is free once, then asks for a video.
    ASSERT_FALSE(Visible("BtnThemeColor/Video"));
    ASSERT_TRUE(Click("BtnThemeColor"));
    RunFrames(2);
    EXPECT_EQ(S()->currentGameMode, ASGameMode::Color);
    EXPECT_TRUE(rewarded.empty());
    // The runner's ring takes one tinted copy of its material per colour, made once.
    ExtraMaterialManager& cache = ExtraMaterialManager::Instance(E());
    // Equal colours must return the very same material, and another colour a different one;
    // otherwise repeated colour changes would keep adding copies.
    engine::MaterialRef red = cache.GetColorMat(S()->player->ringMaterial, {1, 0, 0, 1}, "_BaseColor");
    EXPECT_EQ(cache.GetColorMat(S()->player->ringMaterial, {1, 0, 0, 1}, "_BaseColor"), red);
    EXPECT_NE(cache.GetColorMat(S()->player->ringMaterial, {0, 1, 0, 1}, "_BaseColor"), red);
    EXPECT_TRUE(Visible("BtnThemeColor/Video"));
    ASSERT_TRUE(Click("BtnThemeColor"));
    RunFrames(2);
    EXPECT_EQ(rewarded, (std::vector<std::string>{"video_AS_mode_select"}));

    // Without trials, a plain offer leaves out the current theme and the last offer, and a locked one
    // needs a video.
    TobiRK::Minigame::BlindBag::DataBlindBag::SetGiftThemeAS(2, 0);
    engine::UiDriver(E()).Click("VoiceRunnerCanvas/BtnBack");
    RunSeconds(1.5);
    Open();
    ASSERT_TRUE(Visible("Screens/ThemeSelect/BtnOne"));
    EXPECT_FALSE(Visible("Screens/ThemeSelect/BtnTrial"));
    // The stage stores the two themes it last offered. With -1 as the default for both, a missing
    // pair would fail the check that they differ.
    int one = E().prefs().GetInt("num_AS_1", -1), two = E().prefs().GetInt("num_AS_2", -1);
    EXPECT_NE(one, two);
    EXPECT_NE(one, static_cast<int>(S()->currentGameMode));
    // Every later plain offer leaves out both themes of the one before.
    Minigame::KirPA::AnimalSoundThemeSelect* offer = S()->uiControl->themeSelect.get();
    const int now = static_cast<int>(S()->currentGameMode);
    // Each round bars three themes: the current one and both from the round before. The remembered
    // pair is replaced only after both new picks are checked, and the current theme stays fixed
    // because making an offer does not switch it.
    for (int round = 0, before1 = one, before2 = two; round < 8; ++round) {
        offer->Init(now, false);
        for (int picked : {offer->numThemeOne, offer->numThemeTwo}) {
            EXPECT_NE(picked, now) << round;
            EXPECT_NE(picked, before1) << round;
            EXPECT_NE(picked, before2) << round;
        }
        before1 = offer->numThemeOne;
        before2 = offer->numThemeTwo;
    }
    offer->Init(now, false);
    // The extra Init drew a new pair, so the expected theme is read again before waiting out the
    // slide and clicking.
    one = offer->numThemeOne;
    RunSeconds(0.6);
    EXPECT_TRUE(Visible("Screens/ThemeSelect/BtnOne/Video"));
    ASSERT_TRUE(Click("Screens/ThemeSelect/BtnOne"));
    RunSeconds(0.3);
    // One request came from the theme button earlier and the second from this locked offer, after
    // which the offered theme must be in play.
    EXPECT_EQ(rewarded.size(), 2u);
    EXPECT_EQ(static_cast<int>(S()->currentGameMode), one);
}

}  // namespace
