/*
 * Keeps local notifications, channels, the badge and the permission in memory and mirrors them to
 * one JSON state file. The constructor loads that file, and changes to this state end in Save,
 * which rewrites it whole. An entry begins as scheduled and becomes delivered in Tick, which has
 * to be called regularly because nothing else delivers. Delivered entries stay in the same map as
 * displayed ones until they are cancelled or replaced.
 */
#include "engine/sdk/platform/SimulatedNotificationService.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonInteger.h"

namespace engine::sdk {
namespace {

constexpr int kStateVersion = 1;

nlohmann::json NotificationJson(const LocalNotification& n, NotificationStatus status) {
    return {{"id", n.id.value_or(0)},
            {"title", n.title},
            {"text", n.text},
            {"small_icon", n.smallIcon},
            {"large_icon", n.largeIcon},
            {"fire_time_ms", n.fireTime.TotalMilliseconds()},
            {"channel", n.channel},
            {"data", n.data},
            {"badge", n.badgeNumber},
            {"status", status == NotificationStatus::Delivered ? "delivered" : "scheduled"}};
}

// Missing members take defaults, while a text member of another JSON type makes value() throw,
// which Load treats as an unreadable file. A negative fire time becomes 0, that is DateTime()
// itself. Any status text other than "delivered" counts as scheduled.
LocalNotification FromJson(const nlohmann::json& j, NotificationStatus& status) {
    LocalNotification n;
    n.id = JsonInteger(j, "id", 0);
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.smallIcon = j.value("small_icon", "");
    n.largeIcon = j.value("large_icon", "");
    // Dates past the clock's range (more than a few hundred thousand years) are not a time.
    n.fireTime = DateTime().AddMilliseconds(
        std::clamp(JsonInteger(j, "fire_time_ms", int64_t{0}), int64_t{0}, int64_t{315537897599999}));
    n.channel = j.value("channel", "");
    n.data = j.value("data", "");
    n.badgeNumber = JsonInteger(j, "badge", 0);
    status = j.value("status", "scheduled") == "delivered" ? NotificationStatus::Delivered
                                                           : NotificationStatus::Scheduled;
    return n;
}

}  // namespace

SimulatedNotificationService::SimulatedNotificationService(MainThreadDispatcher& dispatcher,
                                                           const Clock& clock, DataFolder& data)
    : calls_(dispatcher), clock_(clock), data_(data) {
    Load();
}

void SimulatedNotificationService::Load() {
    // With no state file, as on a first run, the members keep their initial values and nothing is
    // logged.
    if (!data_.Exists(kStateFileName)) return;
    std::optional<std::string> text = data_.ReadText(kStateFileName);
    if (!text) {
        // An I/O error is not damage: the file stays as it is and this run writes nothing over it.
        keepsFile_ = false;
        Log::Error(std::string("Notification service: ") + kStateFileName +
                   " cannot be read; the notifications of this run are not kept");
        return;
    }
    try {
        std::string reason;
        std::optional<nlohmann::json> parsed = TryParseJson(*text, reason);
        if (!parsed) throw std::runtime_error(reason);
        nlohmann::json root = std::move(*parsed);
        // Channels and notifications are gathered in locals and moved into the members after both
        // loops, so a bad element halfway through does not leave half a list behind. at() throws
        // when either array is missing, which also ends in the handler below.
        std::map<std::string, NotificationChannel> channels;
        std::map<int, Entry> entries;
        for (const auto& c : root.at("channels")) {
            NotificationChannel channel{
                c.value("id", ""), c.value("name", ""),
                static_cast<NotificationImportance>(std::clamp(JsonInteger(c, "importance", 3), 0, 4)),
                c.value("description", "")};
            if (!channel.id.empty()) channels[channel.id] = channel;
        }
        for (const auto& j : root.at("notifications")) {
            Entry entry;
            entry.notification = FromJson(j, entry.status);
            // FromJson always sets the id, so the dereference holds. When two elements share an
            // id, the later one wins.
            entries[*entry.notification.id] = entry;
        }
        channels_ = std::move(channels);
        entries_ = std::move(entries);
        badge_ = JsonInteger(root, "badge", 0);
        permissionGranted_ = root.value("permission_granted", false);
    } catch (const std::exception& e) {
        // Keep the unreadable text aside instead of overwriting it with the next change.
        const std::string aside = std::string(kStateFileName) + ".corrupt";
        // The order matters: the original is removed only if writing the copy reported success, so
        // a failed copy does not cost the text.
        const bool kept = data_.WriteTextSyncedLater(aside, *text) && data_.Remove(kStateFileName);
        Log::Error(
            std::string("Notification service: ") + kStateFileName + " is unreadable (" + e.what() +
            "); starting without notifications, " +
            (kept ? "the file was moved to " + aside : std::string("the file could not be moved aside")));
    }
}

void SimulatedNotificationService::Save() const {
    // False after a read error in Load; every change then lives in memory only, and the file on
    // disk is left alone.
    if (!keepsFile_) return;
    nlohmann::json root;
    root["version"] = kStateVersion;
    root["badge"] = badge_;
    root["permission_granted"] = permissionGranted_;
    root["channels"] = nlohmann::json::array();
    for (const auto& [id, c] : channels_) {
        root["channels"].push_back({{"id", c.id},
                                    {"name", c.name},
                                    {"importance", static_cast<int>(c.importance)},
                                    {"description", c.description}});
    }
    root["notifications"] = nlohmann::json::array();
    for (const auto& [id, entry] : entries_)
        root["notifications"].push_back(NotificationJson(entry.notification, entry.status));
    data_.WriteTextSyncedLater(kStateFileName,
                               root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SimulatedNotificationService::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Log::Warning("Notification service: a channel without an id is ignored");
        return;
    }
    channels_[channel.id] = channel;
    Save();
}

// Picks one above the largest id, which the map's key order puts last: ids 3 and 7 give 8, an
// empty map gives 1, and a lone -4 also gives 1. If the largest int is taken, adding one would
// overflow, so the search starts at 1 and takes the first gap. Cancelling the largest id frees its
// number for reuse.
int SimulatedNotificationService::NewId() const {
    int id = 1;
    if (!entries_.empty() && entries_.rbegin()->first < std::numeric_limits<int>::max()) {
        id = std::max(1, entries_.rbegin()->first + 1);
    }
    while (entries_.count(id)) ++id;  // only when the largest id is taken
    return id;
}

int SimulatedNotificationService::Schedule(const LocalNotification& notification) {
    // An unknown channel only earns a warning; the notification is scheduled all the same.
    if (!notification.channel.empty() && !channels_.count(notification.channel)) {
        Log::Warning("Notification service: channel \"" + notification.channel + "\" is not registered");
    }
    Entry entry{notification, NotificationStatus::Scheduled};
    int id = notification.id.value_or(NewId());
    entry.notification.id = id;
    // A caller's own id that is already in use replaces that entry, and a delivered one becomes
    // scheduled again.
    entries_[id] = entry;
    Save();
    return id;
}

NotificationStatus SimulatedNotificationService::GetStatus(int id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? NotificationStatus::Unknown : it->second.status;
}

bool SimulatedNotificationService::Update(int id, const LocalNotification& notification) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.status != NotificationStatus::Scheduled) {
        Log::Warning("Notification service: cannot update notification " + std::to_string(id) +
                     ", it is not scheduled");
        return false;
    }
    it->second.notification = notification;
    // The id inside the given notification is ignored: the stored one must equal the map key,
    // because Save writes the field and Load rebuilds the key from it.
    it->second.notification.id = id;
    Save();
    return true;
}

void SimulatedNotificationService::Cancel(int id) {
    // Removes the entry whether it is scheduled or displayed, unlike CancelAll and
    // CancelDisplayed, which look at the status. An unknown id causes no write.
    if (entries_.erase(id)) Save();
}

void SimulatedNotificationService::CancelAll() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.status == NotificationStatus::Scheduled; });
    Save();
}

void SimulatedNotificationService::CancelDisplayed(int id) {
    auto it = entries_.find(id);
    if (it != entries_.end() && it->second.status == NotificationStatus::Delivered) {
        entries_.erase(it);
        Save();
    }
}

void SimulatedNotificationService::CancelAllDisplayed() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.status == NotificationStatus::Delivered; });
    Save();
}

void SimulatedNotificationService::SetBadgeCount(int count) {
    badge_ = std::max(0, count);
    Save();
}

void SimulatedNotificationService::RequestPermission(PermissionCallback done) {
    ++permissionRequests_;
    // The answer is fixed now, but permissionGranted_ changes only when it is delivered. It is set
    // and saved before the callback, so the callback already sees the new state.
    NotificationPermission answer = permissionAnswer_;
    calls_.After(latency_, [this, answer, done = std::move(done)]() {
        permissionGranted_ = answer == NotificationPermission::Granted;
        Save();
        if (done) done(answer);
    });
}

int SimulatedNotificationService::SubscribeReceived(ReceivedCallback onReceived) {
    int id = nextSubscription_++;
    subscribers_[id] = std::move(onReceived);
    return id;
}

void SimulatedNotificationService::UnsubscribeReceived(int subscription) {
    subscribers_.erase(subscription);
}

// Works in two passes: first it marks what is due and copies it, then it saves and tells the
// subscribers. Callbacks may therefore schedule or cancel without disturbing the loop over
// entries_, and an entry already marked delivered is not told again by a nested or later Tick.
void SimulatedNotificationService::Tick() {
    DateTime now = clock_.Now();
    std::vector<LocalNotification> due;
    for (auto& [id, entry] : entries_) {
        if (entry.status == NotificationStatus::Scheduled && entry.notification.fireTime <= now) {
            entry.status = NotificationStatus::Delivered;
            // A badge number of 0 or less leaves the current badge as it is.
            if (entry.notification.badgeNumber > 0) badge_ = entry.notification.badgeNumber;
            due.push_back(entry.notification);
        }
    }
    if (due.empty()) return;
    // Listeners hear the earliest first, and the stable sort keeps id order for equal times: ids
    // 1, 2 and 3 due at 10:05, 10:00 and 10:05 are told as 2, 1, 3.
    std::stable_sort(due.begin(), due.end(), [](const LocalNotification& a, const LocalNotification& b) {
        return a.fireTime < b.fireTime;
    });
    Save();
    for (const LocalNotification& n : due) {
        auto subscribers = subscribers_;  // a listener may unsubscribe while being told
        for (auto& [id, callback] : subscribers) {
            // The copy keeps the running callback alive even if it unsubscribes itself, and the
            // count check skips one that an earlier listener has just removed. A subscriber added
            // during a callback is first told of the next notification.
            if (subscribers_.count(id) && callback) callback(n);
        }
    }
}

std::optional<LocalNotification> SimulatedNotificationService::Find(int id) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return std::nullopt;
    return it->second.notification;
}

// The list holds copies in id order, not in order of fire time; Displayed works the same way for
// delivered entries.
std::vector<LocalNotification> SimulatedNotificationService::Scheduled() const {
    std::vector<LocalNotification> list;
    for (const auto& [id, entry] : entries_) {
        if (entry.status == NotificationStatus::Scheduled) list.push_back(entry.notification);
    }
    return list;
}

std::vector<LocalNotification> SimulatedNotificationService::Displayed() const {
    std::vector<LocalNotification> list;
    for (const auto& [id, entry] : entries_) {
        if (entry.status == NotificationStatus::Delivered) list.push_back(entry.notification);
    }
    return list;
}

}  // namespace engine::sdk
