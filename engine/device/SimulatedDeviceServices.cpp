/*
 * Records vibrations for later reading and gives the install an identity that is kept in a file
 * and cached in memory.
 */
#include "engine/device/SimulatedDeviceServices.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/sdk/platform/PlatformFiles.h"
#include "engine/sdk/platform/PlatformIds.h"

namespace engine::device {

SimulatedDeviceServices::SimulatedDeviceServices(std::string dataFolder, std::string appVersion)
    : dataFolder_(std::move(dataFolder)), appVersion_(std::move(appVersion)) {}

void SimulatedDeviceServices::Vibrate(int64_t milliseconds) {
    // Zero and negative durations are not recorded, nor do they mark the vibrator ready.
    if (milliseconds <= 0) {
        Log::Warning("Vibration of " + std::to_string(milliseconds) + " ms ignored");
        return;
    }
    vibrationReady_ = true;
    vibrations_.push_back(milliseconds);
}

std::string SimulatedDeviceServices::DeviceUniqueIdentifier() {
    // Only the first call goes to the file; later calls answer from deviceId_.
    if (deviceId_.empty()) {
        deviceId_ = sdk::PlatformIds::LoadOrCreate(sdk::PlatformFiles::Join(dataFolder_, kIdFileName),
                                                   [] { return sdk::PlatformIds::RandomHex(32); });
    }
    return deviceId_;
}

}  // namespace engine::device
