/*
 * Checks what the player is told when the save cannot be read or written. Each test damages the
 * file or fails the disk, then compares the text of the shared popup dialog with the notices of
 * PreferenceStore. Files are changed only after the engine has been reset, and RestartApp followed
 * by StartApp then brings up a store that has to cope with what it finds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/ui/PopupDialogCanvas.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;

namespace {

class SaveNoticeTest : public testsupport::MasterSceneTest {};

TEST_F(SaveNoticeTest, AnUnreadableSaveIsToldOnceInTheMessagePopup) {
    // With the last good copy it is restored; without one, set aside.
    for (bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "with a copy" : "without a copy");
        RestartApp();
        StartApp();
        engine_.reset();
        if (!copy) std::filesystem::remove(dataFolder() + "/prefs.db.backup");
        // Opening the stream for output truncates the file, so nothing of the old database
        // survives under the 5000 bytes.
        std::ofstream(dataFolder() + "/prefs.db", std::ios::binary) << std::string(5000, 'x');
        RestartApp();
        StartApp();
        auto* dialog = UI::PopupDialogCanvas::Instance();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsShow());
        EXPECT_EQ(dialog->text->text(),
                  copy ? engine::PreferenceStore::kNoticeRestored : engine::PreferenceStore::kNoticeSetAside);

        RestartApp();  // the fresh store reads well: nothing more to tell
        StartApp();
        dialog = UI::PopupDialogCanvas::Instance();
        EXPECT_TRUE(dialog == nullptr || !dialog->IsShow());
    }
}

TEST_F(SaveNoticeTest, ADiskThatStopsTakingWritesWhilePlayingIsToldOnceAndTheGamePlaysOn) {
    // Put in place before the restart but still without a fault, so the store opens normally and
    // the failure strikes during play.
    testsupport::FaultyDisk disk;
    RestartApp();
    StartApp();
    disk.Fail(testsupport::FaultyDisk::Fault::Full);
    Store()->SetStar(42);
    RunFrames(2);
    auto* dialog = UI::PopupDialogCanvas::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->text->text(), engine::PreferenceStore::kNoticeWriteFailed);
    // The new balance holds for the session even though it could not be written.
    EXPECT_EQ(Store()->GetStar(), 42);
    dialog->Hide();
    Store()->SetStar(43);  // still failing: not told again
    RunFrames(2);
    EXPECT_FALSE(dialog->IsShow());

    disk.Fail(testsupport::FaultyDisk::Fault::None);
    Store()->SetStar(44);
    RestartApp();
    EXPECT_EQ(E().prefs().GetInt("_STAR_AMOUNT"), 44);
    engine_.reset();  // closed while the faulty disk is still in place
}

TEST_F(SaveNoticeTest, ARemovedSaveOnAFullDiskIsToldRestoredThenNotSavedOneAfterTheOther) {
    RestartApp();
    StartApp();
    Store()->SetStar(42);
    engine_.reset();
    // The main file alone is removed, so 42 can still be restored from the copy, while the full
    // disk refuses new writes.
    std::filesystem::remove(dataFolder() + "/prefs.db");
    testsupport::FaultyDisk disk;
    disk.Fail(testsupport::FaultyDisk::Fault::Full);
    RestartApp();
    StartApp();
    EXPECT_EQ(Store()->GetStar(), 42);
    auto* dialog = UI::PopupDialogCanvas::Instance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->text->text(), engine::PreferenceStore::kNoticeRestored);
    RunFrames(2);
    EXPECT_EQ(dialog->text->text(), engine::PreferenceStore::kNoticeRestored)
        << "not replaced before it is read";
    // Hiding the first notice makes way for the one that was waiting behind it.
    dialog->Hide();
    RunFrames(2);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->text->text(), engine::PreferenceStore::kNoticeWriteFailed);

    disk.Fail(testsupport::FaultyDisk::Fault::None);
    RestartApp();
    // Nothing set the balance again after the restore, so 42 here is the restored value itself.
    EXPECT_EQ(E().prefs().GetInt("_STAR_AMOUNT"), 42);
    engine_.reset();
}

}  // namespace
