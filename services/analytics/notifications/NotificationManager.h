#pragma once

#include "core/Singleton.h"
#include "engine/sdk/platform/NotificationService.h"
#include "services/analytics/notifications/DataNotification.h"

namespace Pelican::Notifications {

// A simple scheduler beside the notification queue: two channels and one open-the-app notification kept
// 24 hours ahead. The ids of the last notification per channel are kept in the preference store, so a new
// run updates the notification an earlier run scheduled instead of adding another.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static SingletonAttribute Attribute() { return {"NotificationManager", false}; }
    static constexpr const char* kTypeName = "NotificationManager";

    static constexpr const char* CHANNEL_LUCKY = "channel_lucky";
    static constexpr const char* CHANNEL_OPEN_APP = "channel_open_app";
    static constexpr const char* kOpenAppIdKey = "NotificationManager_IdOpenApp";
    static constexpr const char* kSpinIdKey = "NotificationManager_IdSpin";

    engine::sdk::NotificationChannel luckyChanel{
        CHANNEL_LUCKY, "Spin Channel", engine::sdk::NotificationImportance::Default, "Spin notifications"};
    engine::sdk::NotificationChannel openAppChanel{CHANNEL_OPEN_APP, "Open App Channel",
                                                   engine::sdk::NotificationImportance::Default,
                                                   "Open App notifications"};
    int identifierSpin = 0;
    int identifierOpenApp = 0;
    const DataNotification* data = &DataNotification::Default();

    void Start() override;

    void SendNotiOpenApp();
    void SendNotiLuckyWheel();

private:
    // Keeps the channel's notification 24 hours ahead; answers the id to keep.
    int SendOnChannel(int identifier, const char* channel);
};

}  // namespace Pelican::Notifications
