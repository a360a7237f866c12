/*
 * Drives the avatar and frame lists of the profile screen and checks how an item becomes owned: by
 * paying stars, by being shown, or not yet at all. A test starts the app, opens the profile,
 * fetches a cell by its id and calls the cell's click handler directly. The outcome is then read
 * from the player store, the logged events and the text of the notice popup.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/ui/UiController.h"
#include "core/ui/UiPopupNoti.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/avatar/ItemChooseAvatar.h"
#include "hub/avatar/ItemChooseFrames.h"
#include "hub/avatar/UiChooseAvatar.h"
#include "hub/data/HubTables.h"
#include "hub/profile/UIProfile.h"
#include "tests/hub/HubRoomFixture.h"

namespace hubtest {
namespace {

class AvatarUnlockTest : public HubRoomTest {
protected:
    void OpenProfile() {
        Ui()->UiChooseAvatar->Show(true, false);
        RunFrames(2);
    }
    ItemChooseAvatar* AvatarCell(int id) {
        return Ui()->UiChooseAvatar->uIProfile->arrAvatars[static_cast<size_t>(id)].get();
    }
    // Fetching a frame cell also switches the list to the FRAME tab, and showing that list can
    // unlock frames. Check the state before a frame is shown ahead of the first call.
    ItemChooseFrames* FrameCell(int id) {
        auto* profile = Ui()->UiChooseAvatar->uIProfile.get();
        profile->OnTabOn(Quillo::Minigame::UserLevel::TabType::FRAME);
        return profile->arrFrames[static_cast<size_t>(id)].get();
    }
    std::string Notice() { return Ui()->uiPopupNoti->txtDisplay->text(); }
};

TEST_F(AvatarUnlockTest, AStarAvatarIsBoughtOnlyWithItsPrice) {
    StartApp();
    // The two asserts below pin the table row this test relies on; if row 6 stops being a 30-star
    // avatar, the test ends here instead of failing on later numbers.
    const DataAvatar& row = HubTables::Avatars().arrDataAvatars[6];
    ASSERT_EQ(row.typeUnlock, TypeAvatarUnlock::STAR);
    ASSERT_EQ(row.numberOfStar, 30);
    // One star short of the price, so the refusal is tested right at its limit.
    Store()->SetStar(29);
    OpenProfile();
    ItemChooseAvatar* cell = AvatarCell(6);
    int chosen = 0;
    cell->OnItemChosen = [&] { ++chosen; };
    EXPECT_TRUE(cell->starHolder->activeSelf());
    EXPECT_EQ(cell->txtPriceStar->text(), "30");
    cell->OnClickBtnChoose();
    EXPECT_EQ(Notice(), "NOT ENOUGH STAMPS!!!");
    EXPECT_FALSE(Store()->IsAvatarUnlocked(6));
    EXPECT_EQ(Store()->GetStar(), 29);
    EXPECT_EQ(chosen, 0);

    Store()->SetStar(30);
    cell->OnClickBtnChoose();
    // The purchase takes exactly 30, and the same click also unlocks the avatar, equips it and
    // calls the handler once.
    EXPECT_EQ(Store()->GetStar(), 0);
    EXPECT_TRUE(Store()->IsAvatarUnlocked(6));
    EXPECT_EQ(Store()->GetEquippedAvatar(), 6);
    EXPECT_EQ(chosen, 1);
    auto spend = Events("spend");
    ASSERT_EQ(spend.size(), 1u);
    EXPECT_EQ(spend[0].params["position"], "unlock_avater");
    EXPECT_EQ(spend[0].params["volume"], 30);
    // Tapping the equipped avatar changes nothing but refreshes the list.
    cell->OnClickBtnChoose();
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(Events("spend").size(), 1u);
}

TEST_F(AvatarUnlockTest, FreeAndGiftItemsFollowTheirUnlockWays) {
    StartApp();
    OpenProfile();
    // The starting avatar is the player's own; another FREE avatar stays locked, and its tap tells so.
    EXPECT_FALSE(AvatarCell(0)->lockHolder->activeSelf());
    EXPECT_TRUE(AvatarCell(0)->chosenHolder->activeSelf());
    ItemChooseAvatar* free = AvatarCell(15);
    EXPECT_TRUE(free->lockHolder->activeSelf());
    free->OnClickBtnChoose();
    EXPECT_EQ(Notice(), "CAN BE UNLOCKED IN UPCOMING PATCH!");
    EXPECT_FALSE(Store()->IsAvatarUnlocked(15));
    // A GIFT avatar shows its condition.
    AvatarCell(12)->OnClickBtnChoose();
    EXPECT_EQ(Notice(), "FINISH DECORATION CHAPTER 1!");
    // A FREE frame is owned once the list shows it; a GIFT frame shows its own lock picture.
    EXPECT_FALSE(Store()->IsFramesUnlocked(0));
    FrameCell(0);
    EXPECT_TRUE(Store()->IsFramesUnlocked(0));
    ItemChooseFrames* gift = FrameCell(6);
    EXPECT_TRUE(gift->bgIcon->gameObject()->activeSelf());
    EXPECT_EQ(gift->bgIcon->sprite()->name, "frame_lock_6");
}

}  // namespace
}  // namespace hubtest
