#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/SimulatedCameraDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleCamInput.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::device::SimulatedCameraDevice;
using Minigame::KirPA::FacePuzzleCamInput;

class FacePuzzleCamInputTest : public testsupport::EngineTest {};

// The live view covers its 600 x 800 box with the camera's aspect ratio; a camera turned by 90 or 270
// degrees fits with the box's sides exchanged. A device without a front camera shows the default one
// as it comes.
TEST_F(FacePuzzleCamInputTest, ASidewaysCameraFitsTheBoxWithItsSidesExchanged) {
    struct Case {
        bool front;
        int angle;
        float width, height;  // the view's size
        float turn;           // its z angle
    } cases[] = {{true, 0, 1422.22f, 800, 0},
                 {true, 90, 1066.67f, 600, 90},
                 {true, 270, 1066.67f, 600, 270},
                 {true, 180, 1422.22f, 800, 180},
                 {false, 90, 100, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.front ? "front " : "back ") << c.angle);
        auto cam = std::make_unique<SimulatedCameraDevice>();
        cam->SetDevices({{"Camera", c.front, 1280, 720, c.angle, false}});
        E().System<engine::PlatformServices>().Install(std::move(cam));
        FacePuzzleCamInput* input = nullptr;
        LoadScene("Cam" + std::to_string(c.angle) + (c.front ? "f" : "b"), [&](engine::Scene& s) {
            engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(s, "Canvas");
            engine::SceneObject* box =
                engine::UiFactory::AddPanel(canvas, "Box", engine::UiPlacement::Center({0, 0}, {600, 800}));
            auto* view =
                engine::UiFactory::AddPanel(box, "View", engine::UiPlacement::Center({0, 0}, {100, 100}))
                    ->AddComponent<engine::RawImage>();
            input = box->AddComponent<FacePuzzleCamInput>();
            input->displayBox = box->GetComponent<engine::RectTransform>();
            input->imgCam = view;
        });
        RunFrames(1);
        input->Init();
        RunSeconds(1.0);  // the permission is answered and the camera opens
        engine::Vector2 size = input->imgCam->rectTransform()->rect().size();
        EXPECT_NEAR(size.x, c.width, 0.05f);
        EXPECT_NEAR(size.y, c.height, 0.05f);
        // Turned by the camera's angle, and flipped over x as the camera's picture is not mirrored.
        engine::Quaternion q = input->imgCam->transform()->localRotation();
        engine::Quaternion want =
            c.front ? engine::Quaternion::Euler(180, 0, c.turn) : engine::Quaternion::identity();
        EXPECT_NEAR(std::fabs(q.x * want.x + q.y * want.y + q.z * want.z + q.w * want.w), 1.0f, 1e-4f);
    }
}

// The picture taken shows the frame as the live view did: upside down for a camera that does not mirror its
// picture, a quarter turn with the sides exchanged, unchanged for a mirroring camera.
TEST_F(FacePuzzleCamInputTest, ThePictureTakenIsTurnedAsTheLiveViewShowsIt) {
    struct Case {
        int angle;
        bool mirrored;
        int width, height;  // the picture's size
        int redX, redY;     // where the frame's red bottom-left corner ends up
    } cases[] = {{0, true, 64, 32, 0, 0},
                 {0, false, 64, 32, 0, 31},
                 {90, false, 32, 64, 31, 63},
                 {180, true, 64, 32, 63, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << (c.mirrored ? " mirrored" : ""));
        auto cam = std::make_unique<SimulatedCameraDevice>();
        cam->SetDevices({{"Front", true, 64, 32, c.angle, c.mirrored}});
        cam->SetFrameGenerator([](const std::string&, int, int w, int h, std::vector<uint8_t>& rgba) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    bool red = x < w / 4 && y < h / 4;  // rows bottom to top
                    uint8_t* p = rgba.data() + 4 * (static_cast<size_t>(y) * static_cast<size_t>(w) +
                                                    static_cast<size_t>(x));
                    p[0] = red ? 255 : 0;
                    p[1] = 0;
                    p[2] = red ? 0 : 255;
                    p[3] = 255;
                }
        });
        E().System<engine::PlatformServices>().Install(std::move(cam));
        FacePuzzleCamInput* input = nullptr;
        LoadScene("Shot" + std::to_string(c.angle) + (c.mirrored ? "m" : ""), [&](engine::Scene& s) {
            engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(s, "Canvas");
            engine::SceneObject* box =
                engine::UiFactory::AddPanel(canvas, "Box", engine::UiPlacement::Center({0, 0}, {600, 800}));
            input = box->AddComponent<FacePuzzleCamInput>();
            input->displayBox = box->GetComponent<engine::RectTransform>();
            input->imgCam =
                engine::UiFactory::AddPanel(box, "View", engine::UiPlacement::Center({0, 0}, {100, 100}))
                    ->AddComponent<engine::RawImage>();
        });
        RunFrames(1);
        input->Init();
        RunSeconds(1.0);
        ASSERT_TRUE(input->IsReady());
        input->DoCapture();
        RunFrames(2);
        const auto& picture = input->Picture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
        EXPECT_EQ(picture->GetPixel32(c.redX, c.redY).r, 255);
        EXPECT_EQ(picture->GetPixel32(c.width - 1 - c.redX, c.height - 1 - c.redY).r, 0);
    }
}

}  // namespace
