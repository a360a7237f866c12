#pragma once

#include <functional>
#include <string>

namespace engine::device {

enum class PermissionAnswer {
    Granted,
    Denied,         // the player refused; asking again shows the dialog again
    DeniedForGood,  // the player refused and chose not to be asked again
};

// Runtime permissions by their platform names. The answer to a request arrives later on the main thread.
class Permissions {
public:
    static constexpr const char* kRecordAudio = "android.permission.RECORD_AUDIO";
    static constexpr const char* kCamera = "android.permission.CAMERA";
    static constexpr const char* kNotifications = "android.permission.POST_NOTIFICATIONS";

    // Each callback receives the permission name; empty callbacks are skipped.
    struct Callbacks {
        std::function<void(const std::string&)> granted;
        std::function<void(const std::string&)> denied;
        std::function<void(const std::string&)> deniedForGood;
    };

    virtual ~Permissions() = default;
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void Request(const std::string& permission, Callbacks callbacks) = 0;
};

}  // namespace engine::device
