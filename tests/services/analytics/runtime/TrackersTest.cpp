/*
 * Checks three analytics values that must survive between sessions: a user GUID, an install date
 * and an install version. Each test reads a value through its controller, changes something around
 * it (a restart, a damaged stored string, the clock or the app version) and reads it again. The
 * user and date controllers look at the preference store on later calls too, so a string planted
 * with SetString takes effect without a restart.
 */
#include "engine/device/SimulatedDeviceServices.h"
#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/tracking/installdate/InstallDateController.h"
#include "services/analytics/runtime/tracking/installversions/InstallVersionController.h"
#include "services/analytics/runtime/tracking/userid/UserIdController.h"
#include "tests/services/analytics/runtime/AnalyticsRuntimeFixture.h"

namespace analyticstest {
namespace {

using rt::Tracking::InstallDate::InstallDateController;
using rt::Tracking::InstallVersions::InstallVersionController;
using rt::Tracking::UserId::UserIdController;

class TrackersTest : public AnalyticsRuntimeTest {};

TEST_F(TrackersTest, UserIdIsAGuidMadeOnceAndReplacedWhenCorrupt) {
    std::string id = UserIdController::UserId();
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(UserIdController::ParseGuid(id), id);
    // In the 8-4-4-4-12 layout, index 14 is the first digit of the third group, where a random
    // GUID carries its version, 4.
    EXPECT_EQ(id[14], '4');
    Restart();
    EXPECT_EQ(UserIdController::UserId(), id);

    // Braces and capitals are normalised, so a valid GUID in another style is kept, not replaced.
    E().prefs().SetString("user_guid", "{0123ABCD-0123-4567-89AB-0123456789AB}");
    EXPECT_EQ(UserIdController::UserId(), "0123abcd-0123-4567-89ab-0123456789ab");
    E().prefs().SetString("user_guid", "not-a-guid");
    std::string fresh = UserIdController::UserId();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(E().prefs().GetString("user_guid"), fresh);
    EXPECT_TRUE(log_.Contains("is not a GUID"));
}

TEST_F(TrackersTest, InstallDateIsFixedAndABadOneRestartsAtToday) {
    InstallDateController dates;
    EXPECT_EQ(dates.GetDaysSinceInstall(), 0);
    EXPECT_EQ(E().prefs().GetString("install_date"), "2024-03-01");
    // Half days are dropped: 2.5 days count as 2, and today becomes 2024-03-03, the date that
    // replaces the bad values below.
    Restart(2.5);
    EXPECT_EQ(dates.GetDaysSinceInstall(), 2);
    // Each round plants its own bad string because the previous read has already repaired the
    // stored one.
    for (const char* bad : {"2024-13-01", "2024-3-1", "01/03/2024", "2024-03-01 10:00:00"}) {
        SCOPED_TRACE(bad);
        E().prefs().SetString("install_date", bad);
        EXPECT_EQ(dates.GetDaysSinceInstall(), 0);
        EXPECT_EQ(E().prefs().GetString("install_date"), "2024-03-03");
    }
    // A clock set back before the install counts no negative days, and keeps the install date.
    E().prefs().SetString("install_date", "2024-03-10");
    EXPECT_EQ(dates.GetDaysSinceInstall(), 0);
    EXPECT_EQ(E().prefs().GetString("install_date"), "2024-03-10");
}

TEST_F(TrackersTest, InstallVersionStaysTheFirstStartsVersion) {
    auto* device = dynamic_cast<engine::device::SimulatedDeviceServices*>(&Services().device());
    ASSERT_NE(device, nullptr);
    device->SetAppVersion("1.0.0");
    InstallVersionController versions;
    EXPECT_EQ(versions.GetInstallVersion(), "1.0.0");
    device->SetAppVersion("1.1.0");
    EXPECT_EQ(versions.GetInstallVersion(), "1.0.0");
}

}  // namespace
}  // namespace analyticstest
