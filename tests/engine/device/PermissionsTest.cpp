/*
 * Checks how simulated permission requests are answered: the answer arrives through one of three
 * callbacks while the dispatcher is pumped, not inside Request. The tests choose an answer,
 * request, pump for a second and compare the recorded calls, the dialog count and HasPermission.
 * The order of calls matters, since the state left by one answer decides whether the next request
 * shows a dialog.
 */
#include <gtest/gtest.h>

#include "engine/device/SimulatedPermissions.h"
#include "tests/engine/sdk/platform/PlatformTestSupport.h"

using engine::device::PermissionAnswer;
using engine::device::Permissions;
using engine::device::SimulatedPermissions;
using platformtest::PumpFor;

namespace {

// Turns the three callbacks into one ordered list of lines such as "denied
// android.permission.CAMERA". The callbacks hold this object's address, so it must neither move
// nor go away while a request is pending.
struct Outcome {
    std::vector<std::string> calls;
    Permissions::Callbacks Callbacks() {
        // The functions are matched by position and have the same signature, so two swapped ones
        // would still compile.
        return {[this](const std::string& p) { calls.push_back("granted " + p); },
                [this](const std::string& p) { calls.push_back("denied " + p); },
                [this](const std::string& p) { calls.push_back("for good " + p); }};
    }
};

TEST(SimulatedPermissions, EachAnswerAndWhatASecondRequestDoes) {
    struct Case {
        PermissionAnswer answer;
        const char* first;
        const char* second;
        int dialogs;  // after both requests
        bool granted;
    };
    const Case cases[] = {
        {PermissionAnswer::Granted, "granted", "granted", 1, true},
        {PermissionAnswer::Denied, "denied", "denied", 2, false},             // asked again
        {PermissionAnswer::DeniedForGood, "for good", "for good", 1, false},  // never asked again
    };
    for (const Case& c : cases) {
        // A new dispatcher and permission object for each case keep grants and dialog counts from
        // leaking into the next. The dispatcher is declared first and so outlives the object built
        // on it.
        engine::MainThreadDispatcher dispatcher;
        SimulatedPermissions permissions(dispatcher);
        permissions.SetAnswer(Permissions::kCamera, c.answer);
        Outcome outcome;
        permissions.Request(Permissions::kCamera, outcome.Callbacks());
        EXPECT_TRUE(outcome.calls.empty()) << "the answer never comes inside the call";
        PumpFor(dispatcher, 1.0);
        permissions.Request(Permissions::kCamera, outcome.Callbacks());
        PumpFor(dispatcher, 1.0);
        const std::string name = "android.permission.CAMERA";
        EXPECT_EQ(outcome.calls, (std::vector<std::string>{std::string(c.first) + " " + name,
                                                           std::string(c.second) + " " + name}));
        // A grant or a denial for good settles the matter at the first dialog, so the second
        // request is answered without one. After a plain denial the second request asks again,
        // which makes 2.
        EXPECT_EQ(permissions.DialogCount(Permissions::kCamera), c.dialogs);
        EXPECT_EQ(permissions.HasPermission(Permissions::kCamera), c.granted);
        EXPECT_FALSE(permissions.HasPermission(Permissions::kRecordAudio)) << "knobs are per permission";
    }
}

TEST(SimulatedPermissions, SettingsScreenLiftsADenialForGood) {
    engine::MainThreadDispatcher dispatcher;
    SimulatedPermissions permissions(dispatcher);
    permissions.SetAnswer(Permissions::kRecordAudio, PermissionAnswer::DeniedForGood);
    Outcome outcome;
    permissions.Request(Permissions::kRecordAudio, outcome.Callbacks());
    PumpFor(dispatcher, 1.0);
    // Plays the user switching the permission on in the settings, which works in spite of the
    // denial for good.
    permissions.SetGranted(Permissions::kRecordAudio, true);
    EXPECT_TRUE(permissions.HasPermission(Permissions::kRecordAudio));
    // Taking the grant back does not restore the denial for good: the next request shows a second
    // dialog and gets the new answer.
    permissions.SetGranted(Permissions::kRecordAudio, false);
    permissions.SetAnswer(Permissions::kRecordAudio, PermissionAnswer::Granted);
    permissions.Request(Permissions::kRecordAudio, outcome.Callbacks());
    PumpFor(dispatcher, 1.0);
    EXPECT_EQ(outcome.calls.back(), "granted android.permission.RECORD_AUDIO");
    EXPECT_EQ(permissions.DialogCount(Permissions::kRecordAudio), 2);
}

}  // namespace
