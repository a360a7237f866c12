/*
 * Holds the latest camera image, delivered either as finished bytes or as a function that draws it
 * on demand. Both ways count the frame at once; a waiting function runs at the next read of the
 * pixels.
 */
#include "engine/device/CameraTexture.h"

#include <algorithm>
#include <cstring>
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
      verticallyMirrored_(verticallyMirrored) {}

void CameraTexture::FillBlack() const {
    // One opaque black pixel, doubled by copies of what is already filled.
    pixels_.resize(ImageBytes());
    if (pixels_.empty()) return;
    const uint8_t black[4] = {0, 0, 0, 255};
    size_t filled = std::min<size_t>(4, pixels_.size());
    std::memcpy(pixels_.data(), black, filled);
    // The filled part doubles each round (4, 8, 16 bytes), with the last copy cut to what remains,
    // so source and target don't overlap.
    while (filled < pixels_.size()) {
        size_t n = std::min(filled, pixels_.size() - filled);
        std::memcpy(pixels_.data() + filled, pixels_.data(), n);
        filled += n;
    }
}

bool CameraTexture::SetFrame(std::vector<uint8_t> rgba, int framesAdvanced) {
    if (rgba.size() != ImageBytes()) {
        Log::Warning("Camera " + deviceName_ + ": a frame of " + std::to_string(rgba.size()) +
                     " bytes does not fit a " + std::to_string(width_) + " x " + std::to_string(height_) +
                     " image");
        return false;
    }
    pixels_ = std::move(rgba);
    // A drawing still waiting is older than this frame and would paint over it at the next read.
    pending_ = nullptr;
    frameCount_ += framesAdvanced > 0 ? framesAdvanced : 1;
    updated_ = true;
    return true;
}

void CameraTexture::SetFrameDrawnOnRead(FrameDraw draw, int framesAdvanced) {
    // Replaces a drawing nobody read: the skipped frame stays counted but isn't drawn.
    pending_ = std::move(draw);
    frameCount_ += framesAdvanced > 0 ? framesAdvanced : 1;
    updated_ = true;
}

void CameraTexture::DrawPending() const {
    FrameDraw draw = std::move(pending_);
    // A moved-from std::function may still hold a target, so it is cleared explicitly, and before
    // the call, so that reading the pixels while drawing doesn't start the same drawing again.
    pending_ = nullptr;
    if (pixels_.empty()) FillBlack();
    draw(pixels_);
}

}  // namespace engine::device
