#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/CameraTexture.h"

namespace engine::device {

struct CameraDeviceInfo {
    std::string name;
    bool isFrontFacing = false;
};

// The device's cameras. Open gives a texture that shows the camera while it plays; an empty name means
// the first camera.
class CameraDevice {
public:
    virtual ~CameraDevice() = default;

    // May be empty: the device has no camera.
    virtual std::vector<CameraDeviceInfo> Devices() const = 0;
    // A texture near the requested size (the camera's own limit caps it) and frame rate, not yet playing;
    // null with a warning when there is no such camera. Several textures may be open at once.
    virtual std::shared_ptr<CameraTexture> Open(const std::string& device, int requestedWidth,
                                                int requestedHeight, int requestedFps) = 0;
    // Delivers frames to the playing textures (called once per frame with the unscaled frame time).
    virtual void Tick(double unscaledDt) = 0;
};

}  // namespace engine::device
