#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RawImage;
class RectTransform;
class SpriteRenderer;
class Texture2D;
namespace device {
class CameraTexture;
}
}  // namespace engine

namespace Minigame::KirPA {

// The selfie camera: a live front-camera view fitted to its box, frozen into a picture when play is
// pressed; each part of the photo face then shows its own region of that picture.
class FacePuzzleCamInput : public engine::Component {
public:
    struct CaptureTarget {
        engine::Ref<engine::SpriteRenderer> renderer;
        engine::Rect region;  // normalised region of the picture
        float worldWidth = 1.0f;
    };
    std::shared_ptr<engine::device::CameraTexture> webcamTexture;
    std::string targetDevice;
    engine::Ref<engine::RawImage> imgCam;
    engine::Ref<engine::RectTransform> displayBox;
    std::vector<CaptureTarget> captureImages;
    bool isOpenCamera = false;

    void Init();
    bool IsReady() const;
    void DoCapture();
    engine::Routine Capture();
    // The picture taken (null before the first capture).
    const std::shared_ptr<engine::Texture2D>& Picture() const { return picture_; }
    void OnDestroy() override;

private:
    void Open();
    void Fit();
    engine::Routine OpenNextFrame();
    std::shared_ptr<engine::Texture2D> picture_;
    // How the live view is turned: by this angle, and upside down unless the camera mirrors its picture.
    int viewAngle_ = 0;
    bool viewUpsideDown_ = false;
};

}  // namespace Minigame::KirPA
