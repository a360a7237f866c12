#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::device {

// A live camera image opened on one camera device. The size is fixed when it is opened; the pixels are
// RGBA32, rows bottom to top as textures store them, black until the first frame arrives. The camera that
// opened it delivers frames through SetFrame while it plays. The image's memory is taken when it is first
// read or drawn into, so a camera opened and never looked at costs nothing.
class CameraTexture {
public:
    CameraTexture(std::string deviceName, int width, int height, int fps, int rotationAngle,
                  bool verticallyMirrored);

    const std::string& DeviceName() const { return deviceName_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int RequestedFps() const { return fps_; }
    int VideoRotationAngle() const { return rotationAngle_; }
    bool VideoVerticallyMirrored() const { return verticallyMirrored_; }

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    // Frames delivered so far, and whether one arrived in the last camera tick.
    int FrameCount() const { return frameCount_; }
    bool DidUpdateThisFrame() const { return updated_; }

    // A copy of the current image, Width() x Height() x 4 bytes.
    std::vector<uint8_t> GetPixels32() const { return Pixels(); }
    const std::vector<uint8_t>& Pixels() const {
        if (pending_) {
            DrawPending();
        } else if (pixels_.empty()) {
            FillBlack();
        }
        return pixels_;
    }

    // For camera implementations. A frame of the wrong size is refused with a warning.
    bool SetFrame(std::vector<uint8_t> rgba, int framesAdvanced = 1);
    // A new frame whose picture is drawn into the image (already Width() x Height() x 4 bytes) only when
    // someone reads the pixels: a camera that plays unwatched costs nothing per frame.
    using FrameDraw = std::function<void(std::vector<uint8_t>& rgba)>;
    void SetFrameDrawnOnRead(FrameDraw draw, int framesAdvanced = 1);
    void ClearUpdated() { updated_ = false; }

private:
    void DrawPending() const;
    void FillBlack() const;  // makes the image black and opaque at its full size
    size_t ImageBytes() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

    std::string deviceName_;
    int width_;
    int height_;
    int fps_;
    int rotationAngle_;
    bool verticallyMirrored_;
    bool playing_ = false;
    bool updated_ = false;
    int frameCount_ = 0;
    mutable std::vector<uint8_t> pixels_;
    mutable FrameDraw pending_;
};

}  // namespace engine::device
