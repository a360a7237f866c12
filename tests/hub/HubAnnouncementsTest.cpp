/*
 * Checks the hub's announcement popups, the component carried by the level reward popup, and the
 * tool that fills the avatar and frame catalogues. The popup tests reach their objects through the
 * UI controller of a running hub. The catalogue test needs no engine: it fills plain data objects,
 * runs the tool and compares rows with sprites.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/UiController.h"
#include "engine/scene/SceneObject.h"
#include "hub/avatar/D_Avatars.h"
#include "hub/avatar/D_Frames.h"
#include "hub/level/PlayerLevelReward.h"
#include "hub/level/UiDisplayLevelReward.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/top/UiTop.h"
#include "hub/ui/UiPopupNewMode.h"
#include "tests/hub/HubRoomFixture.h"

namespace hubtest {
namespace {

class HubAnnouncementsTest : public HubRoomTest {};

TEST_F(HubAnnouncementsTest, TheNewModeAndNewChapterPopupsCloseOnTheirConfirmButton) {
    StartApp();
    for (auto [popup, name] : {std::pair{Ui()->UiPopupNewMode.get(), "UiPopupNewMode"},
                               std::pair{Ui()->UiPopupNewChapter.get(), "UiPopupNewChapter"}}) {
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << name;  // nothing opens them
        // Opened by hand and confirmed by scene path, so a renamed title or button in either popup
        // fails with that popup's name.
        popup->Show(true, false);
        RunFrames(2);
        EXPECT_TRUE(Visible(std::string("Canvas/") + name + "/Window/Title")) << name;
        ASSERT_TRUE(Click(std::string("Canvas/") + name + "/Window/BtnConfirm")) << name;
        RunFrames(2);
        EXPECT_FALSE(popup->IsShow()) << name;
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << name;  // closed at once, without its animation
    }
    // Both popups have the same type, so this makes sure the loop didn't test one object twice.
    EXPECT_NE(Ui()->UiPopupNewMode.get(), Ui()->UiPopupNewChapter.get());
}

TEST_F(HubAnnouncementsTest, TheLevelRewardPopupCarriesThePlayerLevelRewardMark) {
    LoadMaster();
    auto* gift = Ui()->UiTop->UiTopLeftSide->UiDisplayLevelReward.get();
    ASSERT_NE(gift, nullptr);
    EXPECT_NE(gift->gameObject()->GetComponent<Quillo::Minigame::UserLevel::PlayerLevelReward>(), nullptr);
}

// The catalogue tool gives every sprite a row: rows already there stay as they are, new ones unlock for
// one star, rows past the last sprite go.
TEST(CatalogueAutoAddTest, EverySpriteGetsARowAndTheExistingRowsStay) {
    D_Avatars avatars;
    avatars.AutoAdd();
    EXPECT_TRUE(avatars.arrDataAvatars.empty());  // no sprites: nothing to do
    // Id 7 sits at index 1 on purpose: a tool that rebuilt the row would give it the id 1.
    avatars.arrDataAvatars = {{0, "bg_0", TypeAvatarUnlock::FREE, 0, ""},
                              {7, "bg_7", TypeAvatarUnlock::VIDEO, 3, ""}};
    // Three sprites against two rows, so one row is added at index 2 and takes 2 as its id.
    avatars.arrAvatars = {"a0", "a1", "a2"};
    avatars.AutoAdd();
    ASSERT_EQ(avatars.arrDataAvatars.size(), 3u);
    EXPECT_EQ(avatars.arrDataAvatars[1].Id, 7);
    EXPECT_EQ(avatars.arrDataAvatars[1].typeUnlock, TypeAvatarUnlock::VIDEO);
    EXPECT_EQ(avatars.arrDataAvatars[2].Id, 2);
    EXPECT_EQ(avatars.arrDataAvatars[2].typeUnlock, TypeAvatarUnlock::STAR);
    EXPECT_EQ(avatars.arrDataAvatars[2].numberOfStar, 1);
    // With one sprite left, the rows at indexes 1 and 2 are cut, the edited video row among them.
    avatars.arrAvatars.resize(1);
    avatars.AutoAdd();
    EXPECT_EQ(avatars.arrDataAvatars.size(), 1u);

    D_Frames frames;
    // Frames follow the same rule: the gift row stays and the second sprite gets a star row with
    // id 1.
    frames.arrDataFrames = {{0, TypeFrameUnlock::GIFT, 0, "gift"}};
    frames.arrFrames = {"f0", "f1"};
    frames.AutoAdd();
    ASSERT_EQ(frames.arrDataFrames.size(), 2u);
    EXPECT_EQ(frames.arrDataFrames[0].typeUnlock, TypeFrameUnlock::GIFT);
    EXPECT_EQ(frames.arrDataFrames[1].Id, 1);
    EXPECT_EQ(frames.arrDataFrames[1].typeUnlock, TypeFrameUnlock::STAR);
    EXPECT_EQ(frames.arrDataFrames[1].numberOfStar, 1);
}

}  // namespace
}  // namespace hubtest
