/*
 * Decides at start-up whether notifications are set up in this run, and carries sends and cancels
 * through to the notifications manager. One console is published in a file-level reference: Awake
 * fills it before Start compares against it, and a duplicate destroys its own object. A send by
 * kind runs as a routine that waits a frame, reads the texts, checks that it is still the newest
 * call for its kind, and then schedules and records the result. Sends and cancels that go through
 * raise updatePendingNotifications.
 */
#include "services/analytics/notifications/NotificationConsole.h"

#include "core/data/PlayerDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/analytics/GameService.h"
#include "services/analytics/notifications/NotificationHelper.h"

namespace Pelican::Notifications {

namespace {
engine::Ref<NotificationConsole> g_notificationConsole;
}

NotificationConsole* NotificationConsole::Instance() {
    return g_notificationConsole.get();
}

void NotificationConsole::Awake() {
    // A second console returns before the reset below, so the table of the console already in
    // charge keeps its entries.
    if (g_notificationConsole && g_notificationConsole.get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    g_notificationConsole = this;
    // The per-kind table lives for one app run.
    NotificationHelper::Reset();
}

void NotificationConsole::OnDestroy() {
    // A duplicate that is being destroyed must not clear the reference to the console in charge.
    if (g_notificationConsole.get() == this) g_notificationConsole = nullptr;
}

void NotificationConsole::Start() {
    // A console that was turned away in Awake must not start the initialisation a second time.
    if (g_notificationConsole.get() != this) return;
    double threshold = 2.0;
    if (GameService* gs = GameService::Instance())
        threshold = gs->GetDoubleValue("notification_prompt_mini_relax", 2.0);
    // The preference decides only when there is no PlayerDataManager; otherwise that object's
    // count replaces it.
    int plays = engine().prefs().GetInt("Number_Open_Game", 1);
    if (PlayerDataManager* store = PlayerDataManager::Instance()) plays = store->GetPlayTimes();
    GameNotificationsManager* m = manager.get();
    // With the fallback threshold of 2.0, one play fails the test (2.0 <= 1) and the log says
    // "more than 1"; two plays pass it and initialisation begins.
    if (threshold <= plays) {
        if (m)
            m->StartCoroutine(m->Initialize());
        else
            engine::Log::Warning("NotificationConsole has no notifications manager");
    } else {
        // A new player's first runs go without notifications: an information line, not a fault.
        engine::Log::Info("Player must play more than " + std::to_string(static_cast<int>(threshold - 1)) +
                          " times to initialize notification");
    }
}

void NotificationConsole::OnEnable() {
    GameNotificationsManager* m = manager.get();
    // Subscribing twice would overwrite the tokens, and the first pair of handlers could then no
    // longer be removed.
    if (!m || subscribed_) return;
    deliveredToken_ = m->LocalNotificationDelivered.Add([](const PendingNotificationPtr& p) {
        engine::Log::Info("Notification delivered: " + p->Notification->Title);
    });
    expiredToken_ = m->LocalNotificationExpired.Add([](const PendingNotificationPtr& p) {
        engine::Log::Info("Notification expired: " + p->Notification->Title);
    });
    subscribed_ = true;
}

void NotificationConsole::OnDisable() {
    GameNotificationsManager* m = manager.get();
    if (!subscribed_) return;
    if (m) {
        m->LocalNotificationDelivered.Remove(deliveredToken_);
        m->LocalNotificationExpired.Remove(expiredToken_);
    }
    // Cleared even when the manager is gone, so the next OnEnable can subscribe to a new one.
    subscribed_ = false;
}

void NotificationConsole::OnApplicationFocus(bool focused) {
    if (focused && isActiveAndEnabled()) StartCoroutine(MarkUpdatedNextFrame());
}

engine::Routine NotificationConsole::MarkUpdatedNextFrame() {
    // The flag goes up one frame late, so code running in the frame of the focus change still sees
    // its earlier value.
    co_await engine::NextFrame();
    updatePendingNotifications = true;
}

PendingNotificationPtr NotificationConsole::SendNotification(const std::string& title,
                                                             const std::string& body,
                                                             engine::DateTime deliveryTime,
                                                             std::optional<int> badgeNumber, bool reschedule,
                                                             const std::string& data) {
    GameNotificationsManager* m = manager.get();
    if (!m) return nullptr;
    if (!m->Initialized()) {
        // Notifications stay off for this run (see Start): nothing is scheduled, and that is no fault.
        engine::Log::Info("Notifications are off for this run; \"" + title + "\" is not scheduled");
        return nullptr;
    }
    std::shared_ptr<GameNotification> n = m->CreateNotification();
    if (!n) return nullptr;
    n->Title = title;
    n->Body = body;
    n->Data = data;
    // Without a badge number the notification keeps what CreateNotification gave it.
    if (badgeNumber) n->BadgeNumber = *badgeNumber;
    PendingNotificationPtr pending = m->ScheduleNotification(n, deliveryTime);
    if (!pending) return nullptr;
    // ScheduleNotification takes only the notification and its time, so the flag is set on the
    // entry it returns.
    pending->Reschedule = reschedule;
    updatePendingNotifications = true;
    engine::Log::Info("Queued notification " + std::to_string(n->Id.value_or(0)) + " for " +
                      deliveryTime.ToString());
    return pending;
}

void NotificationConsole::CancelPendingNotificationItem(const PendingNotificationPtr& pending) {
    if (!pending || !pending->Notification) return;
    GameNotificationsManager* m = manager.get();
    if (!m) return;
    int id = pending->Notification->Id.value_or(0);
    // Only a notification that has an id can be named to the manager; the 0 used as a fallback
    // above serves the log line alone.
    if (pending->Notification->Id) m->CancelNotification(id);
    updatePendingNotifications = true;
    engine::Log::Info("Cancelled notification " + std::to_string(id));
}

// The parameters are taken by value because the routine resumes a frame later, when the caller's
// own objects may be gone.
engine::Routine NotificationConsole::SendMessageRoutine(Message message, uint64_t generation,
                                                        engine::DateTime deliveryTime,
                                                        std::optional<std::vector<std::string>> argsTitle,
                                                        std::optional<std::vector<std::string>> args,
                                                        std::optional<int> badgeNumber, bool reschedule) {
    // The packed file is answered on the next frame, as a request to the app's packed folder would be.
    co_await engine::NextFrame();
    std::optional<std::string> csv = engine().resources().ReadText(NotificationHelper::kTextsFile);
    if (!csv) {
        engine::Log::Error(std::string("NotificationHelper: cannot read ") + NotificationHelper::kTextsFile);
        co_return;
    }
    // Checked after the wait, because later calls can arrive during it. Two calls for REPLAY in
    // one frame get generations 1 and 2: the first finds 2 here and leaves, the second goes on.
    if (NotificationHelper::Generation(message) != generation) co_return;  // a later call replaced this one

    std::string title, body;
    if (!NotificationHelper::ReadTexts(*csv, message, title, body))
        engine::Log::Error("NotificationHelper: " + std::string(NotificationHelper::kTextsFile) +
                           " has no title and body for " + std::string(ToString(message)));
    if (argsTitle) title = NotificationHelper::Format(title, *argsTitle);
    if (args) body = NotificationHelper::Format(body, *args);

    // The kind's tag travels as the notification's data, which lets a later run recognise the kind
    // although its own table starts empty.
    PendingNotificationPtr pending = SendNotification(title, body, deliveryTime, badgeNumber, reschedule,
                                                      NotificationHelper::KindTag(message));
    if (!pending) co_return;
    engine::Log::Info(title + " " + body);
    auto& table = NotificationHelper::PushedMessageID();
    auto it = table.find(message);
    // A send that failed has left already, so an older entry is given up only for a real
    // replacement. The comparison keeps the new entry from being cancelled if it is the one
    // already recorded.
    if (it != table.end() && it->second != pending) CancelPendingNotificationItem(it->second);
    table[message] = pending;
}

}  // namespace Pelican::Notifications
