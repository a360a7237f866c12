#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/analytics/notifications/GameNotificationsPlatform.h"
#include "services/analytics/notifications/IPendingNotificationsSerializer.h"
#include "services/analytics/notifications/PendingNotification.h"

namespace Pelican::Notifications {

// How the manager treats notifications while the app is in the foreground.
enum class OperatingMode : int {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    RescheduleAfterClearing = 4,
    QueueAndClear = 3,
    QueueClearAndReschedule = 7,
};

// Stands between the game and the device's notifications: while the app is in the foreground the
// notifications wait in a queue; going to the background hands them to the device and saves the ones that
// must survive; coming back clears the device's copies and rebuilds the queue from the saved file.
class GameNotificationsManager : public engine::Component {
public:
    static constexpr const char* DefaultFilename = "notifications.bin";
    // A queued notification due sooner than this when the app goes to the background is dropped.
    static constexpr engine::TimeSpan MinimumNotificationTime{2000};

    OperatingMode mode = OperatingMode::QueueClearAndReschedule;
    bool autoBadging = true;

    engine::Event<const PendingNotificationPtr&> LocalNotificationDelivered;
    engine::Event<const PendingNotificationPtr&> LocalNotificationExpired;

    GameNotificationsPlatform* Platform() const { return platform_.get(); }
    const std::vector<PendingNotificationPtr>& PendingNotifications() const { return pending_; }
    // Replaces the queue file writer; set it before Initialize.
    void SetSerializer(std::unique_ptr<IPendingNotificationsSerializer> serializer) {
        serializer_ = std::move(serializer);
    }
    IPendingNotificationsSerializer* Serializer() const { return serializer_.get(); }
    bool Initialized() const { return initialized_; }
    bool InForeground() const { return inForeground_; }

    // Set-up routine (start it with StartCoroutine): creates the platform, asks for the permission and
    // runs the foreground step. A second call logs "NotificationsManager already initialized.".
    engine::Routine Initialize();

    // Each of these logs "Must call Initialize() first." before initialisation and does nothing.
    std::shared_ptr<GameNotification> CreateNotification();
    PendingNotificationPtr ScheduleNotification(const std::shared_ptr<GameNotification>& notification,
                                                engine::DateTime deliveryTime);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();
    std::shared_ptr<GameNotification> GetLastNotification();

    // An id that no queued notification has, from the text hash of the time.
    static int IdFromText(const std::string& text);

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    bool Has(OperatingMode flag) const { return (static_cast<int>(mode) & static_cast<int>(flag)) != 0; }
    bool RequireInitialized() const;
    int NewId() const;
    void OnNotificationReceived(const GameNotification& notification);
    void OnBackground();
    void OnForeground();

    std::unique_ptr<GameNotificationsPlatform> platform_;
    std::vector<PendingNotificationPtr> pending_;
    std::unique_ptr<IPendingNotificationsSerializer> serializer_;
    bool initialized_ = false;
    bool inForeground_ = true;
    engine::Event<const GameNotification&>::Token receivedToken_ = 0;
};

}  // namespace Pelican::Notifications
