/*
 * Drives the microphone, camera and sound components against simulated devices and a virtual
 * clock. The fixture installs the devices in the platform services before a scene is loaded; a
 * test then scripts a device, adds the component to a scene object, fills its fields by hand and
 * runs frames. Sound results are read from two places: the source tells what plays now and how
 * loud, the audio system how often a clip was started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/kits/DeviceCamera.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SoundAll.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/CameraTexture.h"
#include "engine/device/SimulatedCameraDevice.h"
#include "engine/device/SimulatedMicrophone.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::device::SimulatedCameraDevice;
using engine::device::SimulatedMicrophone;

class DevicesTest : public testsupport::EngineTest {
protected:
    // The base SetUp goes first, as E() is used from here on. The raw pointers are taken before
    // the moves, which leave the unique_ptrs empty; the platform services own the devices
    // afterwards.
    void SetUp() override {
        EngineTest::SetUp();
        auto mic = std::make_unique<SimulatedMicrophone>();
        mic_ = mic.get();
        Platform().Install(std::move(mic));
        auto cam = std::make_unique<SimulatedCameraDevice>();
        cam_ = cam.get();
        Platform().Install(std::move(cam));
        scene_ = LoadScene("Game", [](engine::Scene&) {});
    }
    engine::PlatformServices& Platform() { return E().System<engine::PlatformServices>(); }
    SimulatedMicrophone* mic_ = nullptr;
    SimulatedCameraDevice* cam_ = nullptr;
    engine::Scene* scene_ = nullptr;
};

TEST_F(DevicesTest, LoudnessFollowsTheScriptedMicrophone) {
    // Two steps of one second. The reads at 0.5 s and 1.5 s fall in the middle of a step, so a
    // frame more or less does not matter.
    mic_->SetLoudnessScript({{0.25f, 1.0}, {0.8f, 1.0}});
    auto* input = scene_->CreateObject("Mic")->AddComponent<MicrophoneInput>();
    input->Init();
    EXPECT_FLOAT_EQ(input->GetCurrentMicVolume(), 0.0f);  // nothing written yet
    RunSeconds(0.5);
    EXPECT_NEAR(input->GetCurrentMicVolume(), 0.25f, 1e-4f);
    RunSeconds(1.0);
    EXPECT_NEAR(input->GetCurrentMicVolume(), 0.8f, 1e-4f);
}

TEST_F(DevicesTest, NoMicrophoneWarnsAndStaysSilent) {
    mic_->SetDevices({});
    auto* input = scene_->CreateObject("Mic")->AddComponent<MicrophoneInput>();
    input->Init();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(input->GetCurrentMicVolume(), 0.0f);
    EXPECT_TRUE(log_.Contains("MicrophoneInput: Không tìm thấy thiết bị Microphone!"));
}

TEST_F(DevicesTest, CameraCoversItsBoxAndSwitchingStopsTheOldStream) {
    // The front picture is turned by 90 degrees, so on screen it is 720 wide and 1280 high.
    // Covering the 1080 by 1920 box takes a scale of 1.5 (1080 / 720, and also 1920 / 1280).
    cam_->SetDevices({{"front", true, 1280, 720, 90, false}, {"back", false, 1280, 720, 0, false}});
    if (auto* perms = dynamic_cast<engine::device::SimulatedPermissions*>(&Platform().permissions()))
        perms->SetGranted(engine::device::Permissions::kCamera, true);
    engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(*scene_, "Canvas");
    engine::SceneObject* box =
        engine::UiFactory::AddPanel(canvas, "Box", engine::UiPlacement::Center({0, 0}, {1080, 1920}));
    engine::SceneObject* img =
        engine::UiFactory::AddPanel(canvas, "Cam", engine::UiPlacement::Center({0, 0}, {10, 10}));
    auto* camera = canvas->AddComponent<DeviceCamera>();
    camera->displayBox = box->GetComponent<engine::RectTransform>();
    camera->imgCam = img->AddComponent<engine::RawImage>();
    RunFrames(1);
    camera->Init();
    ASSERT_TRUE(camera->webcamTexture);
    EXPECT_EQ(camera->webcamTexture->DeviceName(), "front");
    // The rect is measured before the turn, so its width is 1280 * 1.5 = 1920 and its height 720 *
    // 1.5 = 1080.
    engine::Vector2 size = camera->imgCam->rectTransform()->rect().size();
    EXPECT_NEAR(size.x, 1920.0f, 0.5f);
    EXPECT_NEAR(size.y, 1080.0f, 0.5f);
    // ChangeCam puts another texture in webcamTexture, so the old one is kept to see that its
    // stream was stopped.
    auto front = camera->webcamTexture;
    camera->ChangeCam();
    EXPECT_EQ(camera->webcamTexture->DeviceName(), "back");
    EXPECT_FALSE(front->IsPlaying());
    // TurnOff stops the stream but leaves webcamTexture set, so it can still be asked.
    camera->TurnOff();
    EXPECT_FALSE(camera->webcamTexture->IsPlaying());
    EXPECT_FALSE(camera->isOpenCamera);
}

TEST_F(DevicesTest, MutedSoundPlayerStaysSilentButStillStops) {
    engine::SceneObject* o = scene_->CreateObject("Sound");
    auto* source = o->AddComponent<engine::AudioSource>();
    auto* sound = o->AddComponent<SoundAll>();
    sound->fxSound = source;
    sound->audioClips = {std::make_shared<engine::AudioClip>("tap", 1.0f)};
    sound->isNotSound = true;
    sound->PlayFxSound(0);
    sound->PlayFxSoundLoop(0);
    EXPECT_FALSE(source->isPlaying());
    sound->isNotSound = false;
    sound->PlayFxSoundLoop(0);
    EXPECT_TRUE(source->isPlaying());
    // The mute comes after the loop has started. If StopFxSound heeded the flag as the play calls
    // do, this loop could not be ended.
    sound->isNotSound = true;
    sound->StopFxSound();
    EXPECT_FALSE(source->isPlaying());
}

// A continuing play starts its clip only over silence; a plain play overlaps what is playing.
TEST_F(DevicesTest, AContinuingPlayWaitsForTheSourceToFallSilent) {
    engine::SceneObject* o = scene_->CreateObject("Sound");
    auto* source = o->AddComponent<engine::AudioSource>();
    auto* sound = o->AddComponent<SoundAll>();
    sound->fxSound = source;
    sound->audioClips = {std::make_shared<engine::AudioClip>("tap", 1.0f)};
    auto& audio = E().System<engine::AudioSystem>();
    sound->PlayFxSoundContinues(0);
    sound->PlayFxSoundContinues(0);
    EXPECT_EQ(audio.CountStarts("tap"), 1);
    sound->PlayFxSound(0);
    EXPECT_EQ(audio.CountStarts("tap"), 2);
    // 1.1 s outlasts the one-second clips started above, so the next continuing play finds silence
    // and starts its clip.
    RunSeconds(1.1);
    sound->PlayFxSoundContinues(0);
    EXPECT_EQ(audio.CountStarts("tap"), 3);
}

// The loop switch is asked every frame with the wish of the moment: it starts the loop once when the wish
// turns on (after a first turn off, as it starts switched on) and fades it out once when it turns off.
TEST_F(DevicesTest, TheLoopSwitchStartsAndFadesItsLoopOncePerChange) {
    engine::SceneObject* o = scene_->CreateObject("Spinner");
    auto* source = o->AddComponent<engine::AudioSource>();
    source->loop = true;
    auto* sound = o->AddComponent<SoundAll>();
    sound->fxSound = source;
    sound->audioClips = {std::make_shared<engine::AudioClip>("spin_loop", 1.0f)};
    auto& audio = E().System<engine::AudioSystem>();
    // Repeats one wish for n frames, as a caller in a frame loop would: 0 asks for the loop, -1
    // for silence.
    auto frames = [&](int wish, int n) {
        for (int i = 0; i < n; ++i) {
            sound->PlaySoundLoop(wish);
            RunFrames(1);
        }
    };
    // The switch begins as on, so a wish of 0 is no change yet and starts nothing. The -1 frames
    // turn it off, which makes the next 0 count.
    frames(0, 10);
    EXPECT_EQ(audio.CountStarts("spin_loop"), 0);
    frames(-1, 10);
    frames(0, 60);  // a second of speed
    EXPECT_EQ(audio.CountStarts("spin_loop"), 1);
    EXPECT_NEAR(source->volume, 1.0f, 1e-3f);
    // 30 frames are half of the fade; the 40 after the first check bring the total to 70, past its
    // end.
    frames(-1, 30);
    EXPECT_GT(source->volume, 0.1f);  // a one-second fade
    frames(-1, 40);
    EXPECT_NEAR(source->volume, 0.0f, 1e-3f);
    EXPECT_TRUE(source->isPlaying());  // silent, not stopped
    // The source still plays at volume 0, so the second start shows that turning on restarts the
    // clip and does not just raise the volume.
    frames(0, 40);
    EXPECT_EQ(audio.CountStarts("spin_loop"), 2);
    EXPECT_NEAR(source->volume, 1.0f, 1e-3f);  // back up in half a second
}

// The effect player by name plays one of the entry's clips at random, once, on its own source at the entry's
// volume.
TEST_F(DevicesTest, TheNamedEffectPlayerPicksOneOfTheEntrysClips) {
    using MiniGame::HorseRacing::SoundEffect;
    auto* player = MiniGame::HorseRacing::SoundManager::Build(*scene_, {});
    // The entry is filled in a copy that then replaces the player's data, so the object it was
    // built with is not changed.
    auto data = std::make_shared<MiniGame::HorseRacing::SoundData>(*player->SoundData);
    auto& entry = data->sounds[static_cast<size_t>(SoundEffect::XO_Tap)];
    entry.volume = 0.5f;
    for (const char* name : {"xo_a", "xo_b", "xo_c"})
        entry.sounds.push_back(std::make_shared<engine::AudioClip>(name, 0.1f));
    player->SoundData = data;
    RunFrames(1);
    auto& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();
    for (int i = 0; i < 60; ++i) MiniGame::HorseRacing::SoundManager::PlaySound(SoundEffect::XO_Tap);
    ASSERT_EQ(audio.log().size(), 60u);
    size_t asWanted = 0;
    for (const auto& start : audio.log())
        if (start.oneShot && std::abs(start.volume - 0.5f) < 1e-4f && start.sourceName == "SoundManager")
            ++asWanted;
    EXPECT_EQ(asWanted, 60u);  // once each, on the player's own source, at the entry's volume
    // About 20 starts are expected for each clip (60 / 3); asking for more than 5 leaves room for
    // chance.
    for (const char* name : {"xo_a", "xo_b", "xo_c"}) EXPECT_GT(audio.CountStarts(name), 5) << name;
}

}  // namespace
