/*
 * Serves camera textures whose frames are generated. Open picks a setup and hands the caller a
 * texture, while streams_ keeps only a weak reference to it. Tick turns elapsed time into a frame
 * count for each playing texture and leaves it a closure that draws the newest frame on read. That
 * closure holds the generator and the sizes by value, so it does not need this object when it
 * runs.
 */
#include "engine/device/SimulatedCameraDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace engine::device {

SimulatedCameraDevice::SimulatedCameraDevice()
    : devices_{{"Front Camera", true, 1280, 720, 0, false}, {"Back Camera", false, 1920, 1080, 0, false}} {}

std::vector<CameraDeviceInfo> SimulatedCameraDevice::Devices() const {
    std::vector<CameraDeviceInfo> list;
    for (const Setup& s : devices_) list.push_back({s.name, s.isFrontFacing});
    return list;
}

const SimulatedCameraDevice::Setup* SimulatedCameraDevice::Find(const std::string& device) const {
    if (devices_.empty()) return nullptr;
    // The pointer returned here and below goes into devices_, so it holds only until SetDevices
    // replaces the list.
    if (device.empty()) return &devices_.front();
    for (const Setup& s : devices_) {
        if (s.name == device) return &s;
    }
    return nullptr;
}

std::shared_ptr<CameraTexture> SimulatedCameraDevice::Open(const std::string& device, int requestedWidth,
                                                           int requestedHeight, int requestedFps) {
    const Setup* setup = Find(device);
    if (!setup) {
        Log::Warning(devices_.empty() ? "Camera: the device has no camera"
                                      : "Camera: no camera named \"" + device + "\"");
        return nullptr;
    }
    // A request of zero or less takes the camera's largest size. Each side is clamped on its own:
    // 1920 x 1080 asked of the default front camera gives 1280 x 720.
    int width = requestedWidth > 0 ? std::min(requestedWidth, setup->maxWidth) : setup->maxWidth;
    int height = requestedHeight > 0 ? std::min(requestedHeight, setup->maxHeight) : setup->maxHeight;
    int fps = requestedFps > 0 ? std::clamp(requestedFps, 1, 120) : 30;
    auto texture = std::make_shared<CameraTexture>(setup->name, std::max(1, width), std::max(1, height), fps,
                                                   setup->rotationAngle, setup->verticallyMirrored);
    streams_.push_back({texture, 0.0});
    return texture;
}

void SimulatedCameraDevice::SetFrameGenerator(FrameGenerator generator) {
    // A new shared object instead of a change in place: closures already handed out keep the
    // generator they captured.
    generator_ = std::make_shared<const FrameGenerator>(std::move(generator));
}

void SimulatedCameraDevice::Tick(double unscaledDt) {
    // Expired textures go first because the result of lock() below is used without a null check.
    std::erase_if(streams_, [](const Stream& s) { return s.texture.expired(); });
    for (Stream& stream : streams_) {
        std::shared_ptr<CameraTexture> texture = stream.texture.lock();
        texture->ClearUpdated();
        if (!texture->IsPlaying() || unscaledDt <= 0.0) continue;
        stream.carry += unscaledDt * texture->RequestedFps();
        // At 30 fps a tick of 0.05 s makes 1.5: one frame now, 0.5 carried to the next tick. The
        // 1e-9 stops a sum just under a whole number from losing its frame.
        int frames = static_cast<int>(std::floor(stream.carry + 1e-9));
        if (frames <= 0) continue;
        stream.carry -= frames;
        // Only the newest frame is drawn, and only once somebody looks at it.
        int index = texture->FrameCount() + frames - 1;
        texture->SetFrameDrawnOnRead(
            [generator = generator_, device = texture->DeviceName(), index, width = texture->Width(),
             height = texture->Height()](std::vector<uint8_t>& rgba) {
                if (generator && *generator) {
                    (*generator)(device, index, width, height, rgba);
                } else {
                    TestPattern(index, width, height, rgba);
                }
            },
            frames);
    }
}

void SimulatedCameraDevice::TestPattern(int frameIndex, int width, int height, std::vector<uint8_t>& rgba) {
    // Eight colour bars that scroll one pixel per frame.
    static const uint8_t kBars[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                        {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
    if (width <= 0 || height <= 0) return;
    int barWidth = std::max(1, width / 8);
    size_t rowBytes = static_cast<size_t>(width) * 4;
    // Every row is the same: draw the first, copy it up.
    for (int x = 0; x < width; ++x) {
        // At width 1280 a bar is 160 wide, so in frame 160 column 0 shows the second colour. The
        // modulo also restarts the bars when the width leaves a remainder.
        int bar = ((x + frameIndex) / barWidth) % 8;
        size_t i = static_cast<size_t>(x) * 4;
        rgba[i] = kBars[bar][0];
        rgba[i + 1] = kBars[bar][1];
        rgba[i + 2] = kBars[bar][2];
        rgba[i + 3] = 255;
    }
    for (int y = 1; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * rowBytes], rgba.data(), rowBytes);
}

}  // namespace engine::device
