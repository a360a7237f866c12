#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/CameraDevice.h"

namespace engine::device {

// Cameras that film a generated picture: a moving colour-bar test pattern unless a test supplies its own
// generator. Each camera has a largest size, a rotation angle and a mirroring flag, as phone cameras do.
class SimulatedCameraDevice : public CameraDevice {
public:
    struct Setup {
        std::string name;
        bool isFrontFacing = false;
        int maxWidth = 1280;
        int maxHeight = 720;
        int rotationAngle = 0;
        bool verticallyMirrored = false;
    };
    // Fills rgba (already width x height x 4 bytes) with frame number frameIndex of the named camera.
    using FrameGenerator = std::function<void(const std::string& device, int frameIndex, int width,
                                              int height, std::vector<uint8_t>& rgba)>;

    SimulatedCameraDevice();

    std::vector<CameraDeviceInfo> Devices() const override;
    std::shared_ptr<CameraTexture> Open(const std::string& device, int requestedWidth, int requestedHeight,
                                        int requestedFps) override;
    void Tick(double unscaledDt) override;

    // Knobs.
    void SetDevices(std::vector<Setup> devices) { devices_ = std::move(devices); }
    void SetFrameGenerator(FrameGenerator generator);

    static void TestPattern(int frameIndex, int width, int height, std::vector<uint8_t>& rgba);

private:
    struct Stream {
        std::weak_ptr<CameraTexture> texture;
        double carry = 0.0;
    };

    const Setup* Find(const std::string& device) const;

    std::vector<Setup> devices_;
    std::shared_ptr<const FrameGenerator> generator_;  // shared with the frames not yet drawn
    std::vector<Stream> streams_;
};

}  // namespace engine::device
