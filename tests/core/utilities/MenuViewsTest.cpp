/*
 * Checks the menu's start and consent popups, the row layout of the minigame list and the icon
 * carousel. The start popup asks simulated permissions for the microphone before it raises its
 * start action, so the tests set the answer first, tap the button and then let time pass for the
 * dialog. The consent popup remembers its answer in prefs. Layout and carousel tests are index
 * arithmetic, the latter observed after timed steps.
 */
#include <gtest/gtest.h>

#include "core/utilities/Helper.h"
#include "core/utilities/menu/IconMainMenu.h"
#include "core/utilities/menu/MenuPopup.h"
#include "core/utilities/menu/MoveIconMainMenu.h"
#include "core/utilities/menu/PopupGDPR.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Text.h"
#include "hub/chooser/AnimalCellView.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::device::PermissionAnswer;
using engine::device::Permissions;

// The two counters record which way a tap on the start button ended: started or denied.
class MenuViewsTest : public uitest::UiTest {
protected:
    // The reference cast throws if the platform services hold another kind of permissions object,
    // so a wrong setup fails at once.
    engine::device::SimulatedPermissions& Perms() {
        return dynamic_cast<engine::device::SimulatedPermissions&>(
            E().System<engine::PlatformServices>().permissions());
    }
    // Builds the popup inactive and wires its fields before Show, then runs a frame so that it is
    // ready for clicks. The button sits at the canvas centre, which is why the tests tap at 540,
    // 960. Set the permission state before calling this when the test depends on it from the
    // start.
    MenuPopup* MakePopup() {
        auto* canvas = MakeCanvas("Canvas");
        auto* root = MakeFullScreen(canvas->gameObject(), "MenuPopup")->gameObject();
        root->SetActive(false);
        auto* popup = root->AddComponent<MenuPopup>();
        popup->startButton = MakeButton(root, "Start", {0, 0}, {200, 100}, nullptr);
        popup->textWarningNoMic = root->CreateChild("Warning");
        popup->isNotSoundBtn = true;
        popup->startAction.Add([this] { ++started; });
        popup->permissionDeniedAction = [this] { ++denied; };
        popup->Show(true, false);
        RunFrames(1);
        return popup;
    }
    int started = 0, denied = 0;
};

TEST_F(MenuViewsTest, GrantedEarlierStartsWithOneTap) {
    Perms().SetGranted(Permissions::kRecordAudio, true);
    MenuPopup* popup = MakePopup();
    ASSERT_TRUE(Ui().ClickAt({540, 960}));
    EXPECT_EQ(started, 1);
    // With the permission already held, the tap must go straight to the start action without a
    // system dialog.
    EXPECT_EQ(Perms().DialogCount(Permissions::kRecordAudio), 0);
    EXPECT_FALSE(popup->IsShow());
}

TEST_F(MenuViewsTest, DenialKeepsThePopupOpenWithItsWarning) {
    Perms().SetAnswer(Permissions::kRecordAudio, PermissionAnswer::DeniedForGood);
    MenuPopup* popup = MakePopup();
    EXPECT_FALSE(popup->textWarningNoMic->activeSelf());
    // The second tap shows that a permanent refusal does not lock the button: each tap reports the
    // denial again. The half second gives the simulated dialog time to answer.
    for (int i = 0; i < 2; ++i) {
        Ui().ClickAt({540, 960});
        RunSeconds(0.5);
    }
    EXPECT_EQ(started, 0);
    EXPECT_EQ(denied, 2);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(popup->textWarningNoMic->activeSelf());
    EXPECT_TRUE(log_.Contains("Quyền Micro bị từ chối vĩnh viễn!"));
    EXPECT_TRUE(Pelican::Utilities::Helper::IsPausePermission);
    // The flag is static and outlives the fixture, so it is put back for the tests that follow.
    Pelican::Utilities::Helper::IsPausePermission = false;
}

TEST_F(MenuViewsTest, GrantAfterTheDialogHidesTheWarningAndStarts) {
    Perms().SetAnswer(Permissions::kRecordAudio, PermissionAnswer::Denied);
    MenuPopup* popup = MakePopup();
    Ui().ClickAt({540, 960});
    RunSeconds(0.5);
    EXPECT_TRUE(log_.Contains("Quyền Micro bị từ chối tại Menu!"));
    // The same popup is used again, so the warning left by the first denial has to be cleared by
    // the grant.
    Perms().SetAnswer(Permissions::kRecordAudio, PermissionAnswer::Granted);
    Ui().ClickAt({540, 960});
    RunSeconds(0.5);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(popup->textWarningNoMic->activeSelf());
    Pelican::Utilities::Helper::IsPausePermission = false;
}

TEST_F(MenuViewsTest, ConsentPopupOfferedOncePerInstall) {
    auto* canvas = MakeCanvas("Canvas");
    auto* root = MakeFullScreen(canvas->gameObject(), "PopupGDPR")->gameObject();
    root->SetActive(false);
    auto* popup = root->AddComponent<PopupGDPR>();
    popup->txtName = root->CreateChild("Name")->AddComponent<engine::Text>();
    // IsChecked has a side effect: with no stored answer it returns false and opens the popup.
    EXPECT_FALSE(popup->IsChecked());
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->txtName->text(), "Thanks for playing\nMinigame Collection");
    popup->OnClikNoAgree();
    // A refusal is stored as 2 and counts as an answer, so the later IsChecked returns true and
    // leaves the popup closed.
    EXPECT_EQ(E().prefs().GetInt("agreeGDPR"), 2);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_TRUE(popup->IsChecked());
    EXPECT_FALSE(popup->IsShow());
}

TEST(AnimalCellViewLayout, OddListsEndWithASingleTile) {
    using L = AnimalCellView::Layout;
    // Row r starts at index 2r and its second tile is 2r + 1, or -1 when an odd list has run out.
    auto row = [](int r, int n, bool noAds) { return AnimalCellView::RowLayout(r, n, noAds); };
    // 7 minigames with no-ads: rows 0..3, row 3 holds one tile.
    EXPECT_EQ(row(2, 7, true).second, 5);
    EXPECT_EQ(row(3, 7, true).first, 6);
    EXPECT_EQ(row(3, 7, true).second, -1);
    // Without no-ads (two advertisement tiles in the list): row 3 holds two tiles, row 4 one.
    EXPECT_EQ(row(3, 7, false).second, 7);
    // Seven minigames and two advertisement tiles make nine, so index 8 has no partner.
    L last = row(4, 7, false);
    EXPECT_EQ(last.first, 8);
    EXPECT_EQ(last.second, -1);
    // Even lists: always two.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(row(r, 8, r % 2 == 0).second, 2 * r + 1);
}

TEST_F(MenuViewsTest, CarouselWrapsItsSpriteIndex) {
    // With six sprites the icons take s0 to s3 and the index stands at 4. The steps hand out s4,
    // s5 and s0, leaving 5, 0 and 1. With four sprites, index 4 is already past the end, so the
    // steps hand out s0, s1 and s2, leaving 1, 2 and 3.
    struct Case {
        int sprites;
        std::vector<int> indices;  // after each of three steps
        const char* firstRecycled;
    };
    // With as many sprites as icons the first recycled icon starts the list again.
    for (const Case& c : {Case{6, {5, 0, 1}, "s4"}, Case{4, {1, 2, 3}, "s0"}}) {
        SCOPED_TRACE(c.sprites);
        auto* canvas = MakeCanvas("Canvas");
        auto* strip = canvas->gameObject()->CreateChild("Strip");
        auto* carousel = strip->AddComponent<MoveIconMainMenu>();
        carousel->rectParent = strip;
        for (int i = 0; i < 4; ++i) {
            auto* iconObj = strip->CreateChild("Icon" + std::to_string(i));
            // Icons are laid out leftwards at 0, -100, -200 and -300, which gives the spacing of
            // 100 checked below.
            iconObj->transform()->setPosition({-100.0f * i, 0, 0});
            auto* icon = iconObj->AddComponent<IconMainMenu>();
            icon->icon = iconObj->AddComponent<engine::Image>();
            carousel->listIcons.push_back(icon);
        }
        for (int i = 0; i < c.sprites; ++i)
            carousel->listSpriteIcons.push_back(
                std::make_shared<engine::Sprite>(std::string("s").append(std::to_string(i))));
        // The first frame sets up the carousel; before it the index and the spacing are not ready
        // to check.
        RunFrames(1);
        EXPECT_EQ(carousel->indexIcon, 4);
        EXPECT_FLOAT_EQ(carousel->offSetX, 100.0f);
        std::vector<int> indices;
        for (int step = 0; step < 3; ++step) {
            // Long enough for one step to finish but not for two, so each pass records a single
            // index change.
            RunSeconds(1.5);
            indices.push_back(carousel->indexIcon);
            if (step == 0) {
                EXPECT_EQ(carousel->listIcons.back()->icon->sprite()->name, c.firstRecycled);
                // The move shrinks the third icon and brings the fourth to full size.
                EXPECT_FLOAT_EQ(strip->transform()->Find("Icon2")->localScale().x, 0.8f);
                EXPECT_FLOAT_EQ(strip->transform()->Find("Icon3")->localScale().x, 1.0f);
            }
        }
        EXPECT_EQ(indices, c.indices);
        // The icon that left the front sits one step behind the last one.
        auto back = carousel->listIcons.back()->transform()->position().x;
        auto before = carousel->listIcons[carousel->listIcons.size() - 2]->transform()->position().x;
        EXPECT_NEAR(before - back, 100.0f, 0.01f);
        // Removes this round's carousel before the next one is built; the extra frame lets the
        // destruction take effect.
        E().Destroy(canvas->gameObject());
        RunFrames(1);
    }
}

}  // namespace
