/*
 * Plays the make-up minigame from the hub and back again, once for the face scene and once for the
 * body scene. A test clicks the hub tile, picks level 1 on the level list, lets MakeUpPlayer play
 * it to the win and returns home. Along the way it checks loaded scenes, saved prefs and reported
 * events. It then restarts the app and looks at the list again, which shows that the unlock of
 * level 2 outlives the run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "hub/chooser/ItemChooseLevel.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/UILevelMakeUp.h"
#include "tests/minigames/makeup/makeup/MakeUpPlayer.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

using makeuptest::MakeUpPlayer;
namespace mu = TobiRK::Minigame::MakeUpASMR;

class MakeUpRoadTest : public testsupport::MasterSceneTest {
protected:
    std::vector<nlohmann::json> Events(const std::string& name) { return makeuptest::Events(E(), name); }

    // Jumps through the list row by row and clicks the first tile of this level that can really be
    // touched. Returns false when there is no list, or when no row yields such a tile.
    bool ClickHubTile(engine::UiDriver& driver, LEVEL_NAME level) {
        engine::RecyclingListView* list = Ui()->uiChooseLevel->enhancedScroller.get();
        if (!list) return false;
        std::vector<engine::RaycastResult> hits;
        // The bound runs two past scrollerRowCount: with a count of 5 the indices tried are 0 to
        // 6.
        for (int row = 0; row < GM()->scrollerRowCount + 2; ++row) {
            list->JumpToDataIndex(row);
            RunFrames(2);
            // Tiles are looked up again after every jump, because a recycling list reuses its row
            // objects and numChoose may have changed on them.
            for (auto* item : E().FindObjectsOfType<Pelican::ItemChooseLevel>()) {
                if (item->numChoose != static_cast<int>(level) || !item->btnChoose ||
                    !item->btnChoose->interactable())
                    continue;
                engine::Vector3 corners[4];
                item->btnChoose->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(
                    corners);
                // Corners 0 and 2 lie on a diagonal, so half their sum is the centre: (100, 200)
                // and (300, 260) give (200, 230).
                engine::Vector2 p =
                    engine::RectTransform::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
                engine::EventSystem::Of(E()).RaycastAll(p, hits);
                // Only a tile whose centre the touch reaches (not one half under the tab bar).
                bool reaches = false;
                // The front hit may be a child of the tile, so the walk climbs its parents looking
                // for the tile itself. With no hits it starts at null and the tile counts as
                // unreached.
                for (const engine::SceneObject* o = hits.empty() ? nullptr : hits.front().gameObject.get(); o;
                     o = o->parentObject())
                    reaches |= o == item->gameObject();
                // A covered tile doesn't end the search, since a later jump can scroll the same
                // tile into the clear.
                if (reaches) return driver.ClickAt(p);
            }
        }
        return false;
    }

    // Opens the minigame from its hub tile, through the unlock popup's videos when the tile is locked.
    void OpenFromHub(MakeUpPlayer& player, LEVEL_NAME level) {
        // A failed ASSERT leaves this helper but not the calling test, so callers go on to assert
        // something that only an opened scene provides.
        ASSERT_TRUE(ClickHubTile(player.driver(), level));
        RunSeconds(0.5);
        PopUpUnlockLevel* unlock = Ui()->uiChooseLevel->popUpUnlockLevel.get();
        if (unlock && unlock->IsShow()) {
            // The loop stops as soon as the video button is hidden, and the limit of six keeps a
            // button that stays visible from looping forever.
            for (int video = 0; video < 6 && unlock->btnUnlockVideo->gameObject()->activeInHierarchy();
                 ++video) {
                ASSERT_TRUE(player.ClickObject(unlock->btnUnlockVideo->gameObject()));
                RunSeconds(3.5);
            }
            ASSERT_TRUE(player.ClickObject(unlock->btnOpenGame->gameObject()));
        }
        RunSeconds(2.0);
    }

    // The list page of a level (1-based), found among the list's rows in view.
    mu::ItemLevelMakeUp* Page(int level) {
        // Inactive pages are passed over even if their number matches. Callers must check for null
        // before using the result.
        for (auto* page : E().FindObjectsOfType<mu::ItemLevelMakeUp>())
            if (page->numLevelMakeUp == level && page->gameObject()->activeInHierarchy()) return page;
        return nullptr;
    }
};

TEST_F(MakeUpRoadTest, FromTheHubTileThroughALevelToTheWinAndBackWithTheNextLevelOpen) {
    StartApp();
    MakeUpPlayer player(E());
    OpenFromHub(player, LEVEL_NAME::LVL_MAKE_UP_HUMAN);
    // The master scene stays loaded under the minigame, which is why the count is two and the
    // minigame sits at index 1.
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_MAKE_UP_HUMAN");
    EXPECT_FALSE(GM()->mainCamera->gameObject()->activeSelf());
    // The scene closes the loading screen itself and opens on its level list.
    mu::UIControllerMakeUp* ui = MakeUpPlayer::Ui();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->uiLevelMakeUp->IsShow());
    EXPECT_EQ(E().prefs().GetInt("MakeUpLevelBonus 1", 0), 1);
    mu::ItemLevelMakeUp* first = Page(1);
    mu::ItemLevelMakeUp* second = Page(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->objLock->activeSelf());
    EXPECT_TRUE(second->objLock->activeSelf());
    EXPECT_EQ(first->txtLvl->text(), "LEVEL 1");
    EXPECT_EQ(second->imgLvl->color, engine::Color(0.2f, 0.2f, 0.2f, 1)) << "a locked page is dimmed";
    // A level with an icon of its own shows it at the icon's native size.
    engine::SpriteLibrary::Of(E()).Register(engine::Sprite("MakeUpTestIcon", {180, 120}));
    mu::MakeUpManager::Ins()->levelSettings[0].IconLevelMakeUp = "MakeUpTestIcon";
    // Init takes a zero-based index while Page takes a one-based level, so 0 here is the page
    // showing "LEVEL 1". The call makes the page pick up the icon name just changed in the
    // settings.
    first->Init(0);
    EXPECT_EQ(first->imgLvl->sprite()->name, "MakeUpTestIcon");
    EXPECT_NEAR(first->imgLvl->rectTransform()->rect().width, 180.0f, 0.5f);
    EXPECT_NEAR(first->imgLvl->rectTransform()->rect().height, 120.0f, 0.5f);

    ASSERT_TRUE(player.ClickObject(first->btnAll->gameObject()));
    RunSeconds(2.0);
    EXPECT_FALSE(ui->uiLevelMakeUp->IsShow());
    ASSERT_NE(MakeUpPlayer::Level(), nullptr);
    EXPECT_TRUE(ui->uiConversation->IsShow());
    EXPECT_EQ(ui->uiConversation->textName->text(), "Lily");
    ASSERT_EQ(Events("corvid_level_start").size(), 1u);

    ASSERT_TRUE(player.PlayToWin());
    // The first upgrade was free; the next ones cost a video.
    EXPECT_EQ(E().prefs().GetInt("isUpgradeFirst", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("MakeUpLevelBonus 2", 0), 1);
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    // The default of 0 turns an absent "level" into a failed comparison that prints the event.
    EXPECT_EQ(wins[0]["params"].value("level", 0), 1) << wins[0].dump();
    // The colour kept is stored in the level's only choice slot.
    EXPECT_EQ(E().prefs().GetInt("MakeUpNumChoose0", -1), 0);

    // Home from the win screen: the hub again, no quit reported for a won level.
    ASSERT_TRUE(player.ClickObject(ui->uiGameWin->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_TRUE(GM()->mainCamera->gameObject()->activeSelf());
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    EXPECT_TRUE(Quits().empty());

    // The next run finds level 2 open on the list.
    RestartApp();
    StartApp();
    // This run loads the scene directly, without the hub tile. The page is then fetched afresh, as
    // pointers from before the restart belong to the previous run.
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_MAKE_UP_HUMAN));
    RunSeconds(2.0);
    mu::ItemLevelMakeUp* again = Page(2);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->objLock->activeSelf());
    EXPECT_FALSE(again->isWatchVideo);
}

TEST_F(MakeUpRoadTest, TheBodySalonFromItsHubTileThroughItsFirstLevelToTheWinAndTheSecondOpen) {
    StartApp();
    MakeUpPlayer player(E());
    OpenFromHub(player, LEVEL_NAME::LVL_MAKE_UP_BODY);
    ASSERT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_MAKE_UP_BODY");
    mu::UIControllerMakeUp* ui = MakeUpPlayer::Ui();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->uiLevelMakeUp->IsShow());
    // The body salon keeps its own list: the first level open, the second locked.
    EXPECT_EQ(E().prefs().GetInt("MakeUpLevelBonusBody1", 0), 1);
    // The face key has a space before its number and the body key has none. Reading both shows
    // that opening one scene leaves the other's progress untouched.
    EXPECT_EQ(E().prefs().GetInt("MakeUpLevelBonus 1", 0), 0);
    mu::ItemLevelMakeUp* first = Page(1);
    mu::ItemLevelMakeUp* second = Page(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->objLock->activeSelf());
    EXPECT_TRUE(second->objLock->activeSelf());

    ASSERT_TRUE(player.ClickObject(first->btnAll->gameObject()));
    RunSeconds(2.0);
    ASSERT_NE(MakeUpPlayer::Level(), nullptr);
    auto starts = Events("corvid_level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"].value("mode_play", ""), "lvl_make_up_body") << starts[0].dump();
    ASSERT_TRUE(player.PlayToWin());
    EXPECT_TRUE(ui->uiGameWin->IsShow());
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"].value("level", 0), 1) << wins[0].dump();
    EXPECT_EQ(wins[0]["params"].value("mode_play", ""), "lvl_make_up_body") << wins[0].dump();
    EXPECT_EQ(E().prefs().GetInt("MakeUpLevelBonusBody2", 0), 1);
    // Winning body level 1 must not open face level 2.
    EXPECT_EQ(E().prefs().GetInt("MakeUpLevelBonus 2", 0), 0);

    ASSERT_TRUE(player.ClickObject(ui->uiGameWin->btnHome->gameObject()));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
    EXPECT_TRUE(Quits().empty());

    // The next run of the app finds the second body level open, from the tile again.
    RestartApp();
    StartApp();
    // The restarted app gets its own player, and OpenFromHub copes whether or not the unlock popup
    // appears this time.
    MakeUpPlayer again(E());
    OpenFromHub(again, LEVEL_NAME::LVL_MAKE_UP_BODY);
    mu::ItemLevelMakeUp* next = Page(2);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->objLock->activeSelf());
}

}  // namespace
