/*
 * Drives the simulated notification service with a hand-set clock and checks delivery, status
 * changes, stored state and the permission answer. The fixture fixes the time and registers one
 * channel; a test schedules at an offset from that time, advances the clock, then calls Tick to
 * have due notifications delivered. State is kept in a file in a temporary folder, so a second
 * service built over the same folder plays the part of a restarted game. Permission answers don't
 * depend on Tick: they arrive while the dispatcher is pumped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/sdk/platform/SimulatedNotificationService.h"
#include "engine/storage/DataFolder.h"
#include "tests/engine/sdk/platform/PlatformTestSupport.h"

using engine::DateTime;
using engine::sdk::LocalNotification;
using engine::sdk::NotificationPermission;
using engine::sdk::NotificationStatus;
using engine::sdk::SimulatedNotificationService;
using platformtest::PumpFor;

namespace {

class NotificationServiceTest : public ::testing::Test {
protected:
    NotificationServiceTest() {
        clock.SetNow(DateTime(2026, 5, 10, 9, 0, 0));
        service.RegisterChannel({"channel_open_app", "Open App Channel",
                                 engine::sdk::NotificationImportance::Default, "Open App notifications"});
    }

    // The fire time counts from the clock at the moment of the call, so calls made after an
    // Advance start from the later time. The id is left unset, which lets the service choose one.
    LocalNotification At(double secondsAhead, std::string title = "Come back") {
        LocalNotification n;
        n.title = std::move(title);
        n.text = "Your pets miss you";
        n.fireTime = clock.Now().AddSeconds(secondsAhead);
        n.channel = "channel_open_app";
        return n;
    }

    // Members are built in this order and destroyed in reverse. The data folder needs the path of
    // the temporary one, and the service is handed the three objects above it, so it has to stay
    // last.
    platformtest::TempFolder folder;
    engine::MainThreadDispatcher dispatcher;
    engine::Clock clock;
    engine::DataFolder data{folder.Path()};
    SimulatedNotificationService service{dispatcher, clock, data};
};

TEST_F(NotificationServiceTest, DeliversWhenTheClockPassesTheFireTime) {
    std::vector<std::string> received;
    service.SubscribeReceived([&](const LocalNotification& n) { received.push_back(n.title); });
    LocalNotification later = At(2400, "later");
    later.badgeNumber = 2;
    int laterId = service.Schedule(later);
    int soonerId = service.Schedule(At(60, "sooner"));
    EXPECT_NE(laterId, soonerId);

    // One second short of the sooner notification's 60, so this Tick must leave it scheduled. The
    // next advance brings the total to 3659 seconds, past both 60 and 2400.
    clock.Advance(59);
    service.Tick();
    EXPECT_EQ(service.GetStatus(soonerId), NotificationStatus::Scheduled);
    clock.Advance(3600);  // both are due now: delivered in fire-time order
    service.Tick();
    // A second Tick at the same time must not deliver anything again; the exact list below would
    // show a repeat.
    service.Tick();
    EXPECT_EQ(received, (std::vector<std::string>{"sooner", "later"}));
    EXPECT_EQ(service.GetStatus(laterId), NotificationStatus::Delivered);
    EXPECT_EQ(service.Displayed().size(), 2u);
    // The count comes from the later notification's badgeNumber; the sooner one sets none.
    EXPECT_EQ(service.BadgeCount(), 2);
    EXPECT_EQ(service.GetStatus(999), NotificationStatus::Unknown);
}

TEST_F(NotificationServiceTest, UpdateAndCancelFollowTheStatus) {
    int scheduled = service.Schedule(At(3600));
    int shown = service.Schedule(At(1));
    clock.Advance(2);
    service.Tick();

    // The clock has moved 2 seconds by now, so the new fire time is 7202 seconds after the start.
    // The passed notification carries no id, and the stored one must keep its own.
    EXPECT_TRUE(service.Update(scheduled, At(7200, "updated")));
    EXPECT_EQ(service.Find(scheduled)->title, "updated");
    EXPECT_EQ(*service.Find(scheduled)->id, scheduled);
    {
        platformtest::LogCapture log;
        // Update works only on a notification still waiting: this one was delivered, and 12345 was
        // never handed out.
        EXPECT_FALSE(service.Update(shown, At(10)));
        EXPECT_FALSE(service.Update(12345, At(10)));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not scheduled"));
    }

    // A given id replaces what it had.
    LocalNotification replacement = At(100, "replacement");
    replacement.id = shown;
    EXPECT_EQ(service.Schedule(replacement), shown);
    // Reusing the id of a delivered notification puts that id back to Scheduled.
    EXPECT_EQ(service.GetStatus(shown), NotificationStatus::Scheduled);

    int displayed = service.Schedule(At(1));
    clock.Advance(2);
    service.Tick();
    // Waiting at this point are the updated notification and the replacement, due 102 seconds
    // after the start with the clock at 4.
    service.CancelAll();  // scheduled ones only
    EXPECT_EQ(service.GetStatus(scheduled), NotificationStatus::Unknown);
    EXPECT_EQ(service.GetStatus(displayed), NotificationStatus::Delivered);
    service.Cancel(displayed);  // removes a shown one too
    EXPECT_EQ(service.GetStatus(displayed), NotificationStatus::Unknown);
}

TEST_F(NotificationServiceTest, StateSurvivesARestartAndACorruptFileIsKeptAside) {
    int id = service.Schedule(At(600, "kept"));
    service.SetBadgeCount(3);
    {
        // The first service is still alive, so what is found here was stored when the calls were
        // made, not at shutdown.
        engine::DataFolder restartedData(folder.Path());
        SimulatedNotificationService restarted(dispatcher, clock, restartedData);
        EXPECT_EQ(restarted.GetStatus(id), NotificationStatus::Scheduled);
        EXPECT_EQ(restarted.Find(id)->fireTime, clock.Now().AddSeconds(600));
        EXPECT_EQ(restarted.BadgeCount(), 3);
        EXPECT_EQ(restarted.Channels().count("channel_open_app"), 1u);
        EXPECT_NE(restarted.Schedule(At(5)), id) << "new ids do not reuse stored ones";
    }

    // Finishes the queued file syncs first; one still pending could otherwise land on top of the
    // broken text written next.
    data.FlushSyncs();
    const std::string unreadable = "{\"notifications\": [ {\"id\": ";
    folder.Write(SimulatedNotificationService::kStateFileName, unreadable);
    platformtest::LogCapture log;
    engine::DataFolder afterCorruptionData(folder.Path());
    SimulatedNotificationService afterCorruption(dispatcher, clock, afterCorruptionData);
    EXPECT_TRUE(afterCorruption.Scheduled().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unreadable"));
    EXPECT_EQ(
        afterCorruptionData.ReadText(std::string(SimulatedNotificationService::kStateFileName) + ".corrupt")
            .value_or("-"),
        unreadable);
}

TEST_F(NotificationServiceTest, PermissionAnswerArrivesLater) {
    const NotificationPermission answers[] = {NotificationPermission::Denied,
                                              NotificationPermission::Granted};
    for (NotificationPermission answer : answers) {
        service.SetPermissionAnswer(answer);
        std::optional<NotificationPermission> got;
        service.RequestPermission([&](NotificationPermission p) { got = p; });
        // The callback must not run inside the request itself, only during a later pump. The
        // second round also shows that an earlier denial doesn't fix the answer for good.
        EXPECT_FALSE(got.has_value());
        PumpFor(dispatcher, 1.0);
        EXPECT_EQ(got, answer);
        EXPECT_EQ(service.HasPermission(), answer == NotificationPermission::Granted);
    }
}

}  // namespace
