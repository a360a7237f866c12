#include "engine/device/CameraTexture.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine::device {

CameraTexture::CameraTexture(std::string deviceName, int width, int height, int fps, int rotationAngle,
                             bool verticallyMirrored)
    : deviceName_(std::move(deviceName)),
      width_(width),
      height_(height),
      fps_(fps),
      rotationAngle_(rotationAngle),
      verticallyMirrored_(verticallyMirrored),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {
    for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

bool CameraTexture::SetFrame(std::vector<uint8_t> rgba, int framesAdvanced) {
    if (rgba.size() != pixels_.size()) {
        Log::Warning("Camera " + deviceName_ + ": a frame of " + std::to_string(rgba.size()) +
                     " bytes does not fit a " + std::to_string(width_) + " x " + std::to_string(height_) +
                     " image");
        return false;
    }
    pixels_ = std::move(rgba);
    pending_ = nullptr;
    frameCount_ += framesAdvanced > 0 ? framesAdvanced : 1;
    updated_ = true;
    return true;
}

void CameraTexture::SetFrameDrawnOnRead(FrameDraw draw, int framesAdvanced) {
    pending_ = std::move(draw);
    frameCount_ += framesAdvanced > 0 ? framesAdvanced : 1;
    updated_ = true;
}

void CameraTexture::DrawPending() const {
    FrameDraw draw = std::move(pending_);
    pending_ = nullptr;
    draw(pixels_);
}

}  // namespace engine::device
