/*
 * Checks the simulated device services on a temporary folder: the identifier kept in a file there,
 * and the lists that record vibrations and opened screens. A restart is played by building another
 * object on the same folder.
 */
#include <gtest/gtest.h>

#include "engine/device/SimulatedDeviceServices.h"
#include "tests/engine/sdk/platform/PlatformTestSupport.h"

using engine::device::SimulatedDeviceServices;

namespace {

TEST(SimulatedDeviceServices, DeviceIdIsStableAcrossRestarts) {
    platformtest::TempFolder folder;
    std::string id = SimulatedDeviceServices(folder.Path()).DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // The object above was a temporary and is gone, so the id can reach this one only through the
    // folder.
    EXPECT_EQ(SimulatedDeviceServices(folder.Path()).DeviceUniqueIdentifier(), id);

    platformtest::LogCapture log;
    folder.Write(SimulatedDeviceServices::kIdFileName, "  \n");  // a blank file gets a new id
    std::string fresh = SimulatedDeviceServices(folder.Path()).DeviceUniqueIdentifier();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
    // The replacement id must have been written back, or each start after a blank file would give
    // another one.
    EXPECT_EQ(SimulatedDeviceServices(folder.Path()).DeviceUniqueIdentifier(), fresh);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "empty"));
}

TEST(SimulatedDeviceServices, RecordsVibrationsAndOpenedScreens) {
    platformtest::TempFolder folder;
    SimulatedDeviceServices device(folder.Path(), "2.3.1");
    platformtest::LogCapture log;
    device.Vibrate(40);
    device.Vibrate(0);
    device.Vibrate(250);
    // The zero-length call leaves no entry between 40 and 250, only the warning.
    EXPECT_EQ(device.Vibrations(), (std::vector<int64_t>{40, 250}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "0 ms ignored"));
    device.OpenUrl("market://details?id=example");
    device.OpenSettingsScreen("android.settings.WIFI_SETTINGS");
    EXPECT_EQ(device.OpenedUrls().size(), 1u);
    EXPECT_EQ(device.OpenedSettingsScreens()[0], "android.settings.WIFI_SETTINGS");
}

}  // namespace
