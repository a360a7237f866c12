/*
 * Replaces the device's small services with plain members: a call stores its argument, and an
 * accessor reads it back. The device id is the exception, since it is tied to a file in the data
 * folder and resolved on demand.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/device/DeviceServices.h"

namespace engine::device {

// Records vibrations and the pages it was asked to open; keeps the device id in "device_unique_id.txt" in
// the data folder.
class SimulatedDeviceServices : public DeviceServices {
public:
    static constexpr const char* kIdFileName = "device_unique_id.txt";

    explicit SimulatedDeviceServices(std::string dataFolder, std::string appVersion = "1.0.0");

    // Calling this first is optional, because a Vibrate with a positive duration sets the same
    // flag.
    void InitVibration() override { vibrationReady_ = true; }
    void Vibrate(int64_t milliseconds) override;
    void SetSleepTimeout(SleepTimeout timeout) override { sleep_ = timeout; }
    SleepTimeout GetSleepTimeout() const override { return sleep_; }
    std::string DeviceUniqueIdentifier() override;
    std::string AppVersion() const override { return appVersion_; }
    void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }
    void OpenSettingsScreen(const std::string& action) override { openedSettings_.push_back(action); }

    // Knobs and records.
    void SetAppVersion(std::string version) { appVersion_ = std::move(version); }
    // A reference to the live list, in call order: later vibrations appear in it too, so copy it
    // to compare before and after.
    const std::vector<int64_t>& Vibrations() const { return vibrations_; }
    bool VibrationReady() const { return vibrationReady_; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    const std::vector<std::string>& OpenedSettingsScreens() const { return openedSettings_; }

private:
    std::string dataFolder_;
    std::string appVersion_;
    // Empty until DeviceUniqueIdentifier is first called.
    std::string deviceId_;
    SleepTimeout sleep_ = SleepTimeout::SystemSetting;
    std::vector<int64_t> vibrations_;
    bool vibrationReady_ = false;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> openedSettings_;
};

}  // namespace engine::device
