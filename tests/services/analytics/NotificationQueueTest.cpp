/*
 * Tests the notification queue in three layers: the binary file format, the ids derived from text,
 * and the manager that ties both to the device. In the foreground entries wait in the manager.
 * Going to the background writes the file and schedules the entries that are still far enough
 * ahead, and coming back clears the device and rebuilds the queue from those marked for
 * rescheduling. The manager refuses work until its Initialize coroutine has run, which the fixture
 * takes care of on first use.
 */
#include <climits>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "services/analytics/notifications/DefaultSerializer.h"
#include "services/analytics/notifications/GameNotificationsManager.h"
#include "tests/services/analytics/AnalyticsServicesFixture.h"

namespace analyticstest {
namespace {

using namespace Pelican::Notifications;

// Builds a queue entry whose body follows from its title and whose badge is 2, a value that
// differs from the unnumbered 0. The id may be absent, which the file format has to preserve.
PendingNotificationPtr Entry(std::optional<int> id, std::string title, engine::DateTime when,
                             std::string data = "") {
    auto n = std::make_shared<GameNotification>();
    n->Id = id;
    n->Title = std::move(title);
    n->Body = "body of " + n->Title;
    n->Data = std::move(data);
    n->BadgeNumber = 2;
    return std::make_shared<PendingNotification>(n, when);
}

TEST(NotificationQueueFile, RoundTripKeepsEveryFieldAndVersionZeroHasNoData) {
    // The 123 milliseconds are there to catch a format that keeps whole seconds only.
    engine::DateTime when(2024, 5, 6, 7, 8, 9, 123);
    std::vector<PendingNotificationPtr> list = {Entry(17, "first", when, "message:REPLAY"),
                                                Entry(std::nullopt, "second", when.AddDays(1))};
    auto read = DefaultSerializer::Decode(DefaultSerializer::Encode(list), nullptr);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0]->Notification->Id, 17);
    EXPECT_EQ((*read)[0]->Notification->Title, "first");
    EXPECT_EQ((*read)[0]->Notification->Body, "body of first");
    EXPECT_EQ((*read)[0]->Notification->Data, "message:REPLAY");
    EXPECT_EQ((*read)[0]->Notification->BadgeNumber, 2);
    EXPECT_EQ((*read)[0]->DeliveryTime, when);
    EXPECT_FALSE((*read)[1]->Notification->Id.has_value());
    EXPECT_FALSE((*read)[0]->Reschedule || (*read)[0]->Scheduled);

    // Version 0 is written without the data field. Reading the second title correctly shows that
    // the decoder skips that field and stays in step for the following entry.
    auto v0 = DefaultSerializer::Decode(DefaultSerializer::Encode(list, 0), nullptr);
    ASSERT_TRUE(v0);
    EXPECT_EQ((*v0)[0]->Notification->Data, "");
    EXPECT_EQ((*v0)[1]->Notification->Title, "second");
}

TEST(NotificationQueueFile, CorruptFilesAreRejected) {
    testsupport::LogCapture log;
    std::vector<uint8_t> good = DefaultSerializer::Encode({Entry(1, "a", engine::DateTime(2024, 1, 1))});
    // Overwrites the entry count, which sits in bytes 1 to 4 after the version byte, lowest byte
    // first. INT_MAX becomes FF FF FF 7F and INT_MIN 00 00 00 80; the cast to unsigned keeps the
    // shift well defined for the negative count.
    auto withCount = [&](int32_t count) {
        std::vector<uint8_t> b = good;
        for (int i = 0; i < 4; ++i) b[1 + i] = static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i));
        return b;
    };
    // Each case damages a fresh copy of one valid file, so a single fault is tested at a time.
    // Byte 0 is the version and byte 5, the first after the count, is a flag.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 3)},
        {"huge count", withCount(INT_MAX)},
        {"negative count", withCount(INT_MIN)},
        {"unknown version",
         [&] {
             auto b = good;
             b[0] = 9;
             return b;
         }()},
        {"bad flag byte",
         [&] {
             auto b = good;
             b[5] = 7;
             return b;
         }()},
    };
    for (const auto& [name, bytes] : cases) {
        // Without clearing, a message from an earlier case would satisfy the log check of a later
        // one.
        log.Clear();
        EXPECT_FALSE(DefaultSerializer::Decode(bytes, nullptr)) << name;
        EXPECT_TRUE(log.Contains("corrupt")) << name;
    }
}

TEST(NotificationIds, StayPositiveForAnyText) {
    for (int i = 0; i < 20000; ++i) {
        // The largest product, 19999 * 7919 = 158372081, still fits an int, so the inputs are
        // distinct numbers.
        int id = GameNotificationsManager::IdFromText(std::to_string(i * 7919) + "x");
        ASSERT_GE(id, 1);
    }
}

class NotificationQueueTest : public AnalyticsServicesTest {
protected:
    // Creates the manager on first use and runs a second so that its coroutine can finish. Later
    // calls return the same one without moving the clock.
    GameNotificationsManager& Manager() {
        if (!manager_) {
            manager_ = E().CreateObject("Queue")->AddComponent<GameNotificationsManager>();
            manager_->StartCoroutine(manager_->Initialize());
            RunSeconds(1.0);
        }
        return *manager_;
    }
    PendingNotificationPtr Queue(const std::string& title, double secondsAhead, bool reschedule) {
        // Fetched before the clock is read: the first call runs a second, which would otherwise be
        // taken off the requested delay.
        GameNotificationsManager& m = Manager();
        auto n = m.CreateNotification();
        n->Title = title;
        auto p = m.ScheduleNotification(n, E().clock().Now().AddSeconds(secondsAhead));
        p->Reschedule = reschedule;
        return p;
    }
    GameNotificationsManager* manager_ = nullptr;
};

TEST_F(NotificationQueueTest, BackgroundHandsOverAndForegroundRebuildsOnlyCarriedOnes) {
    ASSERT_TRUE(Manager().Initialized());
    EXPECT_EQ(Device().PermissionRequestCount(), 1);
    Queue("carried", 2400, true);
    Queue("dropped on return", 2400, false);
    Queue("too soon", 1, false);
    Queue("due in under 2 s", 2.4, false);
    EXPECT_TRUE(Device().Scheduled().empty());  // nothing reaches the device in the foreground

    // After half a second 0.5 s and 1.9 s remain of the two short delays. Both are under two
    // seconds, so just the two entries at 2400 s reach the device.
    RunSeconds(0.5);
    E().SetApplicationFocus(false);
    auto scheduled = Device().Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_TRUE(E().data().Exists(GameNotificationsManager::DefaultFilename));

    E().SetApplicationFocus(true);
    EXPECT_TRUE(Device().Scheduled().empty());
    ASSERT_EQ(Manager().PendingNotifications().size(), 1u);
    EXPECT_EQ(Manager().PendingNotifications()[0]->Notification->Title, "carried");
    EXPECT_TRUE(Manager().PendingNotifications()[0]->Reschedule);
}

TEST_F(NotificationQueueTest, UnnumberedBadgesAreNumberedByDeliveryTimeForThePlatformOnly) {
    Queue("later", 3600, false);
    Queue("sooner", 1800, false);
    E().SetApplicationFocus(false);
    std::map<std::string, int> badges;
    for (const auto& n : Device().Scheduled()) badges[n.title] = n.badgeNumber;
    EXPECT_EQ(badges, (std::map<std::string, int>{{"sooner", 1}, {"later", 2}}));
    // The numbers 1 and 2 go to the platform alone. The queue keeps 0, so a later hand-over can
    // number the entries again for whatever is pending then.
    for (const auto& p : Manager().PendingNotifications()) EXPECT_EQ(p->Notification->BadgeNumber, 0);
}

TEST_F(NotificationQueueTest, NotificationsQueuedInOneFrameGetDistinctIds) {
    std::set<int> ids;
    // No time passes between these calls once the manager exists, so an id taken from the clock
    // alone would repeat.
    for (int i = 0; i < 4; ++i)
        ids.insert(*Queue(std::string("n").append(std::to_string(i)), 3600, false)->Notification->Id);
    EXPECT_EQ(ids.size(), 4u);
    E().SetApplicationFocus(false);
    EXPECT_EQ(Device().Scheduled().size(), 4u);
}

TEST_F(NotificationQueueTest, ExpiredEntriesLeaveTheQueueAndCorruptFileIsDiscarded) {
    int expired = 0;
    Manager().LocalNotificationExpired.Add([&](const PendingNotificationPtr&) { ++expired; });
    Queue("soon", 0.5, false);
    RunSeconds(1.0);
    EXPECT_EQ(expired, 1);
    EXPECT_TRUE(Manager().PendingNotifications().empty());

    // A version byte followed by a count of INT_MAX, with next to nothing behind it.
    E().data().WriteBytesAtomic(GameNotificationsManager::DefaultFilename, {1, 0xFF, 0xFF, 0xFF, 0x7F, 0});
    // Gaining focus triggers the read, even though focus was not lost before. The bad file is then
    // deleted, so it cannot be met again.
    E().SetApplicationFocus(true);
    EXPECT_TRUE(log_.Contains("corrupt"));
    EXPECT_TRUE(Manager().PendingNotifications().empty());
    EXPECT_FALSE(E().data().Exists(GameNotificationsManager::DefaultFilename));
}

TEST_F(NotificationQueueTest, OperationsBeforeInitialisationAreRefused) {
    // Built by hand because the fixture's Manager() would initialise it.
    auto* m = E().CreateObject("Queue")->AddComponent<GameNotificationsManager>();
    EXPECT_EQ(m->CreateNotification(), nullptr);
    EXPECT_EQ(m->ScheduleNotification(std::make_shared<GameNotification>(), E().clock().Now()), nullptr);
    EXPECT_TRUE(log_.Contains("Must call Initialize() first."));
}

}  // namespace
}  // namespace analyticstest
