#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/platform/DelayedCalls.h"
#include "engine/sdk/platform/NotificationService.h"

namespace engine {
class DataFolder;
}

namespace engine::sdk {

// Local notifications kept by a pretend operating system. Scheduled and shown notifications, the badge and
// the permission survive restarts in "notification_service.json" in the data folder, as the system's own
// store would (written whole at once, its disk sync left to the data folder's worker). Tick (once per frame)
// delivers every scheduled notification whose fire time the clock's local time has reached, in fire-time
// order.
class SimulatedNotificationService : public NotificationService {
public:
    static constexpr const char* kStateFileName = "notification_service.json";

    SimulatedNotificationService(MainThreadDispatcher& dispatcher, const Clock& clock, DataFolder& data);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification) override;
    NotificationStatus GetStatus(int id) const override;
    bool Update(int id, const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void CancelDisplayed(int id) override;
    void CancelAllDisplayed() override;
    void SetBadgeCount(int count) override;
    int BadgeCount() const override { return badge_; }
    std::optional<LocalNotification> LastOpenedNotification() const override { return lastOpened_; }
    void RequestPermission(PermissionCallback done) override;
    bool HasPermission() const override { return permissionGranted_; }
    int SubscribeReceived(ReceivedCallback onReceived) override;
    void UnsubscribeReceived(int subscription) override;

    void Tick();

    // Knobs.
    void SetLatency(double seconds) { latency_ = seconds; }
    void SetPermissionAnswer(NotificationPermission answer) { permissionAnswer_ = answer; }
    void SetLastOpenedNotification(std::optional<LocalNotification> notification) {
        lastOpened_ = std::move(notification);
    }

    // For tests and the desktop front end.
    std::optional<LocalNotification> Find(int id) const;
    std::vector<LocalNotification> Scheduled() const;
    std::vector<LocalNotification> Displayed() const;
    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
    int PermissionRequestCount() const { return permissionRequests_; }

private:
    struct Entry {
        LocalNotification notification;
        NotificationStatus status = NotificationStatus::Scheduled;
    };

    int NewId() const;
    void Load();
    void Save() const;

    DelayedCalls calls_;
    const Clock& clock_;
    DataFolder& data_;
    // False after the state file could not be read: nothing is written over it.
    bool keepsFile_ = true;

    double latency_ = 0.5;
    NotificationPermission permissionAnswer_ = NotificationPermission::Granted;
    bool permissionGranted_ = false;
    int permissionRequests_ = 0;

    std::map<std::string, NotificationChannel> channels_;
    std::map<int, Entry> entries_;
    int badge_ = 0;
    std::optional<LocalNotification> lastOpened_;
    int nextSubscription_ = 1;
    std::map<int, ReceivedCallback> subscribers_;
};

}  // namespace engine::sdk
