#pragma once

#include <cstdint>
#include <string>

namespace engine::device {

enum class SleepTimeout {
    SystemSetting,  // the screen dims as the system sets
    NeverSleep,
};

// Small device services: vibration, the screen-sleep setting, the device's identity and app version, and
// leaving the app for a store page or a settings screen.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    // Prepares the vibrator once per run; a vibration asked for before it prepares it on the way.
    virtual void InitVibration() = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
    virtual SleepTimeout GetSleepTimeout() const = 0;
    // Stable for the install: the same text at every start.
    virtual std::string DeviceUniqueIdentifier() = 0;
    virtual std::string AppVersion() const = 0;
    // Opens an address outside the app (a store page, a web page).
    virtual void OpenUrl(const std::string& url) = 0;
    // Opens a system settings screen by its action name (for example "android.settings.WIFI_SETTINGS").
    virtual void OpenSettingsScreen(const std::string& action) = 0;
};

}  // namespace engine::device
