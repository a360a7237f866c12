/*
 * Checks the return notifications from their texts to the device: lines are read from a packed
 * text file, queued by kind in the manager, and handed to the simulated device when the app loses
 * focus. Regaining focus takes them back from the device, and these are dropped instead of queued
 * again. The fixture loads the loading scene before the master scene, and the stored play count
 * decides whether the manager is initialised at all. A separate open-app notification lives on its
 * own channel and does not depend on that threshold.
 */
#include "engine/core/Engine.h"
#include "services/analytics/notifications/NotificationConsole.h"
#include "services/analytics/notifications/NotificationHelper.h"
#include "services/analytics/notifications/NotificationManager.h"
#include "tests/services/analytics/AnalyticsServicesFixture.h"

namespace analyticstest {
namespace {

using namespace Pelican::Notifications;

TEST(NotificationTexts, LinesAndFieldsAreReadWithoutCarriageReturns) {
    // The kind selects the line by its numeric value: DAILY_REWARD takes the second line and
    // REPLAY the first. Fields after the body are ignored, as "extra" shows.
    std::string title, body;
    EXPECT_TRUE(
        NotificationHelper::ReadTexts("T0,B0\r\nT1,B1,extra\r\n", Message::DAILY_REWARD, title, body));
    EXPECT_EQ(title, "T1");
    EXPECT_EQ(body, "B1");
    EXPECT_TRUE(NotificationHelper::ReadTexts("T0,B0\r\nT1,B1\r\n", Message::REPLAY, title, body));
    EXPECT_EQ(body, "B0");
    // Two lines are too few for this kind. The call fails and also empties the title, which still
    // held "T0", so a caller cannot show a stale text.
    EXPECT_FALSE(NotificationHelper::ReadTexts("T0,B0\nT1,B1\n", Message::CAMPAIGN_7_DAY, title, body));
    EXPECT_EQ(title, "");
    EXPECT_FALSE(NotificationHelper::ReadTexts("only a title\n", Message::REPLAY, title, body));
    // A placeholder without a matching argument stays in the text as written: two arguments fill
    // {0} and {1}, and {2} remains.
    EXPECT_EQ(NotificationHelper::Format("{0} has {1} stars {2}", {"Ann", "5"}), "Ann has 5 stars {2}");
}

TEST(NotificationTexts, ThePackedFileHasATitleAndBodyForEveryKind) {
    engine::PackedResources resources;
    resources.AddRoot(Pelican::AnalyticsDataFolder());
    auto csv = resources.ReadText(NotificationHelper::kTextsFile);
    ASSERT_TRUE(csv);
    // Each value below kMessageCount is used as a line number, so a kind added to the enum needs
    // its own line in the packed file.
    for (int i = 0; i < kMessageCount; ++i) {
        std::string title, body;
        EXPECT_TRUE(NotificationHelper::ReadTexts(*csv, static_cast<Message>(i), title, body)) << i;
        EXPECT_FALSE(title.empty() || body.empty()) << i;
    }
}

class NotificationHelperTest : public AnalyticsServicesTest {
protected:
    // The master scene's notification services after the given number of plays.
    void StartServices(int plays) {
        // The play count must be stored before the services start, because it is compared with the
        // threshold while they initialise.
        E().prefs().SetInt("Number_Open_Game", plays);
        StartGameService();
        LoadScene("Master", [](engine::Scene& s) { Pelican::BuildAnalyticsServices(s); });
        RunSeconds(1.0);
    }
    // The hub tile's four return notifications.
    void LaunchFromHub() {
        // One reading of the clock serves the four times: 2400 s is 40 minutes, 259200 s three
        // days, 86400 s one day and 604800 s seven days.
        engine::DateTime now = E().clock().Now();
        NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_15_MIN, now.AddSeconds(2400));
        NotificationHelper::SendNotificationMessage(Message::DAILY_CHALLENGE, now.AddSeconds(259200));
        NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_1_DAY, now.AddSeconds(86400));
        NotificationHelper::SendNotificationMessage(Message::CAMPAIGN_7_DAY, now.AddSeconds(604800));
    }
    GameNotificationsManager& Manager() { return *NotificationConsole::Instance()->manager.get(); }
    std::vector<engine::sdk::LocalNotification> Queued() {
        std::vector<engine::sdk::LocalNotification> out;
        // The device also holds the open-app notification, which would upset the counts below, so
        // the list is filtered by channel.
        for (const auto& n : Device().Scheduled())
            if (n.channel == "notifications") out.push_back(n);
        return out;
    }
};

TEST_F(NotificationHelperTest, TwoLaunchesLeaveOneNotificationPerKindAndAReturnCancelsThem) {
    StartServices(2);
    ASSERT_TRUE(Manager().Initialized());
    LaunchFromHub();
    LaunchFromHub();  // in the same frame: both cancel before either has scheduled
    // Sending does not queue at once; the entries appear in the manager after frames have run.
    RunFrames(2);
    EXPECT_EQ(Manager().PendingNotifications().size(), 4u);
    RunSeconds(30.0);
    // This launch comes long after the earlier ones were queued, so it covers replacing existing
    // entries, where the pair above covers a race within one frame.
    LaunchFromHub();
    RunFrames(2);
    EXPECT_EQ(Manager().PendingNotifications().size(), 4u);
    EXPECT_EQ(NotificationHelper::PushedMessageID().size(), 4u);

    // Losing focus is what passes the queue to the device; until then the entries exist in the
    // manager alone.
    E().SetApplicationFocus(false);
    auto scheduled = Queued();
    ASSERT_EQ(scheduled.size(), 4u);
    bool found = false;
    // The entry is looked up by title, so the test does not depend on the device's order. Both
    // texts come from the packed file.
    for (const auto& n : scheduled)
        if (n.title == "A week already!") {
            found = true;
            EXPECT_EQ(n.text, "Your stamps and your room are waiting for you.");
        }
    EXPECT_TRUE(found);

    // Sent without reschedule: a return to the foreground cancels them, and they are gone until the next
    // launch queues them again.
    E().SetApplicationFocus(true);
    EXPECT_TRUE(Manager().PendingNotifications().empty());
    EXPECT_TRUE(Queued().empty());
    // A second trip to the background proves that the entries are really gone and not just hidden
    // from the device list.
    E().SetApplicationFocus(false);
    EXPECT_TRUE(Queued().empty());
    E().SetApplicationFocus(true);
    LaunchFromHub();
    RunFrames(2);
    E().SetApplicationFocus(false);
    EXPECT_EQ(Queued().size(), 4u);

    // A new run finds nothing carried, and a launch queues the four again.
    E().SetApplicationFocus(true);
    Restart();
    StartServices(2);
    EXPECT_TRUE(Manager().PendingNotifications().empty());
    LaunchFromHub();
    RunFrames(2);
    EXPECT_EQ(Manager().PendingNotifications().size(), 4u);
    E().SetApplicationFocus(false);
    EXPECT_EQ(Queued().size(), 4u);
}

TEST_F(NotificationHelperTest, FirstRunBelowThePlayThresholdSchedulesNothing) {
    // One play is just below the threshold; the tests above use two, the smallest count that
    // passes.
    StartServices(1);
    EXPECT_TRUE(log_.Contains("Player must play more than 1 times to initialize notification"));
    EXPECT_FALSE(Manager().Initialized());
    // A launch must stay harmless while the manager is uninitialised: no queue entry, no
    // remembered id and no permission request.
    LaunchFromHub();
    RunFrames(2);
    E().SetApplicationFocus(false);
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(NotificationHelper::PushedMessageID().empty());
    EXPECT_EQ(Device().PermissionRequestCount(), 0);
    // A new player's first run is no fault: nothing of it reaches the console as a warning or an error.
    for (engine::LogLevel level : {engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const std::string& line : log_.Messages(level)) ADD_FAILURE() << line;
}

TEST_F(NotificationHelperTest, OpenAppNotificationIsKeptOneDayAheadAcrossRuns) {
    StartServices(1);
    // The device is asked afresh on each call, so the same helper serves before and after the
    // restart.
    auto openApp = [this] {
        std::vector<engine::sdk::LocalNotification> out;
        for (const auto& n : Device().Scheduled())
            if (n.channel == NotificationManager::CHANNEL_OPEN_APP) out.push_back(n);
        return out;
    };
    ASSERT_EQ(openApp().size(), 1u);
    // The tolerance of 0.01 hours is 36 seconds, enough for the few seconds the start-up itself
    // has run.
    EXPECT_NEAR((openApp()[0].fireTime - E().clock().Now()).TotalHours(), 24.0, 0.01);
    EXPECT_EQ(Device().Channels().count(NotificationManager::CHANNEL_LUCKY), 1u);
    Restart(0.5);
    StartServices(1);
    // Still one after the second run: the new notification replaces the old one instead of joining
    // it.
    ASSERT_EQ(openApp().size(), 1u);
    EXPECT_NEAR((openApp()[0].fireTime - E().clock().Now()).TotalHours(), 24.0, 0.01);
}

}  // namespace
}  // namespace analyticstest
