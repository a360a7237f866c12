/*
 * Queues the game's notifications and moves them between memory, the device and the queue file as
 * the app changes focus. Initialize creates the platform, waits for the permission answer and runs
 * the foreground step; most public calls are refused before that. OnBackground trims the queue,
 * schedules it and saves a selection, and OnForeground reads that selection back to rebuild the
 * queue. In between, Update removes overdue entries and the delivery handler removes delivered
 * ones, each raising its own event. The mode flags decide which of these steps run.
 */
#include "services/analytics/notifications/GameNotificationsManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/PlatformServices.h"
#include "services/analytics/notifications/DefaultSerializer.h"

namespace Pelican::Notifications {

namespace {

std::string IdTimeText(const engine::DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d%02d%03d000", t.Year() % 100, t.Month(), t.Day(),
                  t.Hour(), t.Minute(), t.Second(), t.Millisecond());
    return buf;
}

}  // namespace

int GameNotificationsManager::IdFromText(const std::string& text) {
    // FNV-1a, folded into 1 .. INT32_MAX so that no value (the smallest integer included) leaves the range.
    uint32_t h = 2166136261u;
    // The unsigned type matters: a signed char above 0x7F would be sign-extended and change the
    // upper bits of the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    int id = static_cast<int>(h & 0x7FFFFFFFu);
    return id == 0 ? 1 : id;
}

int GameNotificationsManager::NewId() const {
    int id = IdFromText(IdTimeText(engine().clock().Now()));
    // Several notifications made in one frame share the time text; step on until the id is free.
    auto taken = [this](int candidate) {
        // Notification is dereferenced unchecked here and in the other searches, so pending_ must
        // hold no entry without one. ScheduleNotification refuses null for that reason.
        return std::any_of(pending_.begin(), pending_.end(), [candidate](const PendingNotificationPtr& p) {
            return p->Notification->Id && *p->Notification->Id == candidate;
        });
    };
    while (taken(id)) id = id == 0x7FFFFFFF ? 1 : id + 1;
    return id;
}

bool GameNotificationsManager::RequireInitialized() const {
    if (initialized_) return true;
    engine::Log::Error("Must call Initialize() first.");
    return false;
}

engine::Routine GameNotificationsManager::Initialize() {
    if (initialized_) {
        engine::Log::Error("NotificationsManager already initialized.");
        co_return;
    }
    // Set before the wait below, so that a second call is refused even while the permission
    // question is still open.
    initialized_ = true;

    engine::sdk::NotificationChannel channel;
    channel.id = "notifications";
    channel.name = "Notifications";
    channel.description = "Game notifications";
    channel.importance = engine::sdk::NotificationImportance::Default;
    platform_ = std::make_unique<GameNotificationsPlatform>(
        engine().System<engine::PlatformServices>().notifications(), channel);
    pending_.clear();
    receivedToken_ =
        platform_->NotificationReceived.Add([this](const GameNotification& n) { OnNotificationReceived(n); });
    // A serializer set beforehand is kept; the default file is used only when there is none.
    if (!serializer_) serializer_ = std::make_unique<DefaultSerializer>(engine().data(), DefaultFilename);

    // The flag is shared because the answer may arrive after this call has suspended. Only the
    // fact of an answer counts: a refusal continues in the same way.
    auto answered = std::make_shared<bool>(false);
    platform_->RequestNotificationPermission([answered](bool) { *answered = true; });
    engine::WaitUntil waitAnswer([answered] { return *answered; });
    co_await waitAnswer;

    OnForeground();
}

std::shared_ptr<GameNotification> GameNotificationsManager::CreateNotification() {
    if (!RequireInitialized() || !platform_) return nullptr;
    return platform_->CreateNotification();
}

PendingNotificationPtr GameNotificationsManager::ScheduleNotification(
    const std::shared_ptr<GameNotification>& notification, engine::DateTime deliveryTime) {
    if (!RequireInitialized() || !notification || !platform_) return nullptr;
    bool handedOver = false;
    // Without the queue the device gets the notification at once and the platform writes the id
    // back. With the queue that happens only in the background, so an id is assigned now for
    // cancelling and matching to work.
    if (!Has(OperatingMode::Queue)) {
        handedOver = platform_->ScheduleNotification(notification, deliveryTime);
    } else if (!notification->Id) {
        notification->Id = NewId();
    }
    auto pending = std::make_shared<PendingNotification>(notification, deliveryTime);
    pending->Scheduled = handedOver;
    pending_.push_back(pending);
    return pending;
}

void GameNotificationsManager::CancelNotification(int id) {
    if (!RequireInitialized() || !platform_) return;
    // The device is told even when the queue holds no such id, since the notification may no
    // longer be tracked here.
    platform_->CancelNotification(id);
    std::erase_if(pending_, [id](const PendingNotificationPtr& p) {
        return p->Notification->Id && *p->Notification->Id == id;
    });
}

void GameNotificationsManager::CancelAllNotifications() {
    if (!RequireInitialized() || !platform_) return;
    platform_->CancelAllScheduledNotifications();
    pending_.clear();
}

void GameNotificationsManager::DismissNotification(int id) {
    if (!RequireInitialized() || !platform_) return;
    // Concerns notifications already on display; the queue is left as it is.
    platform_->DismissNotification(id);
}

void GameNotificationsManager::DismissAllNotifications() {
    if (!RequireInitialized() || !platform_) return;
    platform_->DismissAllDisplayedNotifications();
}

std::shared_ptr<GameNotification> GameNotificationsManager::GetLastNotification() {
    if (!RequireInitialized() || !platform_) return nullptr;
    return platform_->GetLastNotification();
}

void GameNotificationsManager::Update() {
    if (!Has(OperatingMode::Queue) || pending_.empty()) return;
    engine::DateTime now = engine().clock().Now();
    // Walking backwards keeps the indices still to be visited valid after an erase. An entry due
    // exactly now is not yet expired, because the comparison is strict.
    for (size_t i = pending_.size(); i-- > 0;) {
        if (pending_[i]->DeliveryTime < now) {
            PendingNotificationPtr expired = pending_[i];
            pending_.erase(pending_.begin() + static_cast<long>(i));
            LocalNotificationExpired.Invoke(expired);
        }
    }
}

void GameNotificationsManager::OnNotificationReceived(const GameNotification& notification) {
    // Without an id there is nothing to match against the queue.
    if (!notification.Id) return;
    int id = *notification.Id;
    auto it = std::find_if(pending_.begin(), pending_.end(), [id](const PendingNotificationPtr& p) {
        return p->Notification->Id && *p->Notification->Id == id;
    });
    if (it == pending_.end()) return;
    // The pointer is copied first, because erasing invalidates the iterator and could release the
    // entry before listeners see it.
    PendingNotificationPtr delivered = *it;
    pending_.erase(it);
    LocalNotificationDelivered.Invoke(delivered);
}

void GameNotificationsManager::OnApplicationFocus(bool focused) {
    if (!initialized_) return;
    if (focused)
        OnForeground();
    else
        OnBackground();
}

void GameNotificationsManager::OnBackground() {
    inForeground_ = false;
    if (!platform_) return;
    engine::DateTime now = engine().clock().Now();
    if (Has(OperatingMode::Queue)) {
        for (size_t i = pending_.size(); i-- > 0;) {
            const PendingNotificationPtr& p = pending_[i];
            // With the 2000 ms minimum, an entry due in 1500 ms is dropped and one due in exactly
            // 2000 ms stays. Entries the device already has are exempt.
            if (!p->Scheduled && p->DeliveryTime - now < MinimumNotificationTime)
                pending_.erase(pending_.begin() + static_cast<long>(i));
        }
        // One badge of 0 is enough to number the whole queue 1, 2, 3 and so on by delivery time,
        // replacing other badge values too.
        bool badging =
            autoBadging && std::any_of(pending_.begin(), pending_.end(), [](const PendingNotificationPtr& p) {
                return p->Notification->BadgeNumber == 0;
            });
        if (badging) {
            std::stable_sort(pending_.begin(), pending_.end(),
                             [](const PendingNotificationPtr& a, const PendingNotificationPtr& b) {
                                 return a->DeliveryTime < b->DeliveryTime;
                             });
            for (size_t i = 0; i < pending_.size(); ++i)
                pending_[i]->Notification->BadgeNumber = static_cast<int>(i) + 1;
        }
        for (size_t i = pending_.size(); i-- > 0;) {
            const PendingNotificationPtr& p = pending_[i];
            // Entries handed over earlier are skipped, so a repeated background step does not
            // schedule them twice.
            if (p->Scheduled) continue;
            platform_->ScheduleNotification(p->Notification, p->DeliveryTime);
            p->Scheduled = true;
        }
        // Back to 0 after the device has its numbers, so that the saved file holds 0 and the next
        // background step numbers the queue afresh.
        if (badging)
            for (const PendingNotificationPtr& p : pending_) p->Notification->BadgeNumber = 0;
    }

    // When the foreground step clears the device, only entries marked Reschedule are saved, and
    // none at all without the reschedule flag. Otherwise everything the device holds for this
    // queue is saved.
    std::vector<PendingNotificationPtr> toSave;
    if (Has(OperatingMode::ClearOnForegrounding)) {
        if (Has(OperatingMode::RescheduleAfterClearing))
            for (const PendingNotificationPtr& p : pending_)
                if (p->Reschedule && p->Scheduled) toSave.push_back(p);
    } else {
        for (const PendingNotificationPtr& p : pending_)
            if (p->Scheduled) toSave.push_back(p);
    }
    // An empty list is written as well, which replaces the entries of an earlier save.
    if (serializer_) serializer_->Serialize(toSave);
    platform_->OnBackground();
}

void GameNotificationsManager::OnForeground() {
    inForeground_ = true;
    // The memory queue is dropped because the saved file is the source for rebuilding it.
    pending_.clear();
    if (!platform_) return;
    platform_->ClearBadge();
    platform_->OnForeground();

    std::optional<std::vector<PendingNotificationPtr>> saved;
    if (serializer_) saved = serializer_->Deserialize(*platform_);
    engine::DateTime now = engine().clock().Now();

    if (Has(OperatingMode::ClearOnForegrounding)) {
        // Must come before the rescheduling: in a mode without the queue, ScheduleNotification
        // reaches the device directly and a later cancel would remove the new entries.
        platform_->CancelAllScheduledNotifications();
        if (saved && Has(OperatingMode::RescheduleAfterClearing)) {
            for (const PendingNotificationPtr& p : *saved) {
                if (p->DeliveryTime <= now) continue;
                // Scheduling creates a new entry, so the mark has to be set again for it to
                // survive the next trip to the background.
                if (PendingNotificationPtr again = ScheduleNotification(p->Notification, p->DeliveryTime))
                    again->Reschedule = true;
            }
        }
    } else if (saved) {
        // Here the device kept its copies, so future entries are only tracked again and not
        // scheduled.
        for (const PendingNotificationPtr& p : *saved)
            if (p->DeliveryTime > now) pending_.push_back(p);
    }
}

void GameNotificationsManager::OnDestroy() {
    if (platform_) {
        // The handler captures this object, so it is removed before the object goes away.
        platform_->NotificationReceived.Remove(receivedToken_);
        platform_->Dispose();
    }
}

}  // namespace Pelican::Notifications
