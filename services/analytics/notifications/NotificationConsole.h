#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "services/analytics/notifications/GameNotificationsManager.h"
#include "services/analytics/notifications/Message.h"

namespace Pelican::Notifications {

// Owns the notification manager, decides once per run whether notifications are set up (after a remote
// number of plays), and is the way notifications are sent and cancelled.
class NotificationConsole : public engine::Component {
public:
    static NotificationConsole* Instance();

    engine::Ref<GameNotificationsManager> manager;
    bool updatePendingNotifications = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    // Creates and schedules a notification; null when there is no manager or it is not initialised.
    // `data` travels with the notification (and in the queue file).
    PendingNotificationPtr SendNotification(const std::string& title, const std::string& body,
                                            engine::DateTime deliveryTime,
                                            std::optional<int> badgeNumber = {}, bool reschedule = false,
                                            const std::string& data = "");
    void CancelPendingNotificationItem(const PendingNotificationPtr& pending);

    // The routine of NotificationHelper: reads the texts file and schedules one notification of a kind.
    engine::Routine SendMessageRoutine(Message message, uint64_t generation, engine::DateTime deliveryTime,
                                       std::optional<std::vector<std::string>> argsTitle,
                                       std::optional<std::vector<std::string>> args,
                                       std::optional<int> badgeNumber, bool reschedule);

private:
    engine::Routine MarkUpdatedNextFrame();

    bool subscribed_ = false;
    engine::Event<const PendingNotificationPtr&>::Token deliveredToken_ = 0;
    engine::Event<const PendingNotificationPtr&>::Token expiredToken_ = 0;
};

}  // namespace Pelican::Notifications
