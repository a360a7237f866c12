#include <gtest/gtest.h>

#include <memory>

#include "core/kits/DeviceCamera.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SoundAll.h"
#include "engine/audio/AudioSource.h"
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
    engine::Vector2 size = camera->imgCam->rectTransform()->rect().size();
    EXPECT_NEAR(size.x, 1920.0f, 0.5f);
    EXPECT_NEAR(size.y, 1080.0f, 0.5f);
    auto front = camera->webcamTexture;
    camera->ChangeCam();
    EXPECT_EQ(camera->webcamTexture->DeviceName(), "back");
    EXPECT_FALSE(front->IsPlaying());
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
    sound->isNotSound = true;
    sound->StopFxSound();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
