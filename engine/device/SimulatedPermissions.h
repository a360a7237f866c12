#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/device/Permissions.h"
#include "engine/sdk/platform/DelayedCalls.h"

namespace engine::device {

// Permissions with a pretend system dialog. Tests choose, per permission, how the player answers the dialog
// (granted unless told otherwise). Once a permission is granted, or denied for good, the dialog is not shown
// again and requests answer at once (still later on the main thread) with the remembered state.
class SimulatedPermissions : public Permissions {
public:
    explicit SimulatedPermissions(MainThreadDispatcher& dispatcher) : calls_(dispatcher) {}

    bool HasPermission(const std::string& permission) const override {
        return granted_.count(permission) > 0;
    }
    void Request(const std::string& permission, Callbacks callbacks) override;

    // Knobs.
    void SetLatency(double seconds) { latency_ = seconds; }
    void SetAnswer(const std::string& permission, PermissionAnswer answer) { answers_[permission] = answer; }
    // Grants or revokes as the system settings screen would (revoking also forgets a denial for good).
    void SetGranted(const std::string& permission, bool granted);

    // How often the dialog was shown for the permission.
    int DialogCount(const std::string& permission) const;

private:
    sdk::DelayedCalls calls_;
    double latency_ = 0.5;
    std::map<std::string, PermissionAnswer> answers_;
    std::set<std::string> granted_;
    std::set<std::string> deniedForGood_;
    std::map<std::string, int> dialogs_;
};

}  // namespace engine::device
