#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/device/SimulatedCameraDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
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

}  // namespace
