#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/ui/PopupDialogCanvas.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;

namespace {

class SaveNoticeTest : public testsupport::MasterSceneTest {};

TEST_F(SaveNoticeTest, AnUnreadableSaveIsToldOnceInTheMessagePopup) {
    engine_.reset();
    std::ofstream(dataFolder() + "/prefs.db", std::ios::binary) << std::string(5000, 'x');
    RestartApp();
    StartApp();
    auto* dialog = UI::PopupDialogCanvas::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->text->text(), engine::PreferenceStore::kNoticeSetAside);

    RestartApp();  // the fresh store reads well: nothing more to tell
    StartApp();
    dialog = UI::PopupDialogCanvas::Instance();
    EXPECT_TRUE(dialog == nullptr || !dialog->IsShow());
}

}  // namespace
