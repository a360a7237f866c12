/*
 * Plays a permission dialog whose answers are set in advance. Request settles the answer at once,
 * but the state change and the single matching callback wait for latency_, so HasPermission keeps
 * its old result until then.
 */
#include "engine/device/SimulatedPermissions.h"

#include <utility>

namespace engine::device {

void SimulatedPermissions::SetGranted(const std::string& permission, bool granted) {
    // Cleared in both cases, so after a revoke the next request shows the dialog again.
    deniedForGood_.erase(permission);
    if (granted) {
        granted_.insert(permission);
    } else {
        granted_.erase(permission);
    }
}

int SimulatedPermissions::DialogCount(const std::string& permission) const {
    auto it = dialogs_.find(permission);
    return it == dialogs_.end() ? 0 : it->second;
}

void SimulatedPermissions::Request(const std::string& permission, Callbacks callbacks) {
    PermissionAnswer answer;
    if (granted_.count(permission)) {
        answer = PermissionAnswer::Granted;
    } else if (deniedForGood_.count(permission)) {
        answer = PermissionAnswer::DeniedForGood;
    } else {
        // Counted when asked, not when answered: two requests made before the first answer arrives
        // can count two dialogs.
        ++dialogs_[permission];
        auto it = answers_.find(permission);
        answer = it == answers_.end() ? PermissionAnswer::Granted : it->second;
    }
    calls_.After(latency_, [this, permission, answer, callbacks = std::move(callbacks)]() {
        switch (answer) {
            case PermissionAnswer::Granted:
                // The state changes before the callback runs, so a callback that asks
                // HasPermission sees the grant.
                granted_.insert(permission);
                if (callbacks.granted) callbacks.granted(permission);
                break;
            case PermissionAnswer::Denied:
                if (callbacks.denied) callbacks.denied(permission);
                break;
            case PermissionAnswer::DeniedForGood:
                deniedForGood_.insert(permission);
                if (callbacks.deniedForGood) callbacks.deniedForGood(permission);
                break;
        }
    });
}

}  // namespace engine::device
