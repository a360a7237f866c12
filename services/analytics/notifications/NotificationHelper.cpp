/*
 * Schedules notifications by kind and lets a new one take the place of the last.
 * SendNotificationMessage cancels the kind's earlier notification, raises the kind's generation
 * and starts a routine on the console; that routine comes back here for the texts, the
 * placeholders and the tag, and stores its result in the table. The table and the generations are
 * statics shared by all callers, and Reset empties both together.
 */
#include "services/analytics/notifications/NotificationHelper.h"

#include <cctype>

#include "engine/core/Log.h"
#include "services/analytics/notifications/NotificationConsole.h"

namespace Pelican::Notifications {

namespace {

std::map<Message, uint64_t>& Generations() {
    // Built on the first call, so it exists whichever code asks first.
    static std::map<Message, uint64_t> generations;
    return generations;
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
// ReadTexts depends on this, since dropping blank lines would shift the line indexes.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::map<Message, PendingNotificationPtr>& NotificationHelper::PushedMessageID() {
    static std::map<Message, PendingNotificationPtr> table;
    return table;
}

void NotificationHelper::Reset() {
    PushedMessageID().clear();
    Generations().clear();
}

uint64_t NotificationHelper::Generation(Message message) {
    // A kind not yet sent reads as 0, while its first send gets 1. A routine still waiting across
    // a Reset therefore finds 0 and stops, unless its kind has been sent again since.
    return Generations()[message];
}

std::string NotificationHelper::KindTag(Message message) {
    return "message:" + std::string(ToString(message));
}

bool NotificationHelper::ReadTexts(const std::string& csv, Message message, std::string& title,
                                   std::string& body) {
    // Cleared first, so a false answer does not leave texts from an earlier call in the caller's
    // strings.
    title.clear();
    body.clear();
    std::vector<std::string> lines = Split(csv, '\n');
    // The enumerator's value picks the line directly, so the file can have no heading line:
    // DAILY_CHALLENGE (4) reads the fifth line.
    size_t index = static_cast<size_t>(message);
    if (index >= lines.size()) return false;
    std::string line = lines[index];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Commas split whether or not they stand in quotes, and fields after the second are ignored.
    std::vector<std::string> fields = Split(line, ',');
    if (fields.size() < 2) return false;
    title = fields[0];
    body = fields[1];
    return true;
}

std::string NotificationHelper::Format(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t close = format.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                std::string digits = format.substr(i + 1, close - i - 1);
                bool numeric = true;
                for (char c : digits) numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
                // At most five digits are converted, which keeps std::stoul from throwing on a
                // huge number; {123456} is copied as written.
                if (numeric && digits.size() < 6) {
                    size_t n = std::stoul(digits);
                    if (n < args.size()) {
                        out += args[n];
                        // Moves past the placeholder in the format, so inserted text is not
                        // scanned for placeholders itself. With the single argument "Ann", "Hi
                        // {0}{1}" becomes "Hi Ann{1}".
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

void NotificationHelper::SendNotificationMessage(Message message, engine::DateTime deliveryTime,
                                                 std::optional<std::vector<std::string>> argsTitle,
                                                 std::optional<std::vector<std::string>> args,
                                                 std::optional<int> badgeNumber, bool reschedule) {
    NotificationConsole* console = NotificationConsole::Instance();
    if (!console) {
        engine::Log::Warning("NotificationHelper: no notification console; " +
                             std::string(ToString(message)) + " is not scheduled");
        return;
    }
    auto& table = PushedMessageID();
    auto it = table.find(message);
    if (it != table.end()) {
        console->CancelPendingNotificationItem(it->second);
        // Erased after the cancel, because the call above receives a reference to the entry inside
        // the table.
        table.erase(it);
    } else if (GameNotificationsManager* manager = console->manager.get();
               manager && manager->Initialized()) {
        // A notification of this kind carried over from an earlier run.
        std::vector<PendingNotificationPtr> carried;
        // Matches are collected first, so a cancel that shortens the manager's list cannot disturb
        // the loop over it.
        for (const PendingNotificationPtr& p : manager->PendingNotifications())
            if (p->Notification->Data == KindTag(message)) carried.push_back(p);
        for (const PendingNotificationPtr& p : carried) console->CancelPendingNotificationItem(p);
    }
    // Raised before the routine starts, which outdates a routine of the same kind that is still
    // waiting for its frame.
    uint64_t generation = ++Generations()[message];
    console->StartCoroutine(console->SendMessageRoutine(
        message, generation, deliveryTime, std::move(argsTitle), std::move(args), badgeNumber, reschedule));
}

}  // namespace Pelican::Notifications
