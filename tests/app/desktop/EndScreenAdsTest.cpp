// The end screens and the popups over them as the player meets them with the ads shown: a banner, the
// collab natives or a medium rectangle in the bottom ad area, and never an ad over a button.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/desktop/AdPlaceholder.h"
#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/ui/EndScreenKit.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Clock.h"
#include "minigames/satisfying/candy_fruit_rhythm/UILoseChallengeCandy.h"
#include "minigames/scream_chicken/stickbridge/UiEndlessEndgame.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/PelicanAdManager.h"
#include "shop/fashion/wardrobe/ShopBG.h"
#include "shop/fashion/wardrobe/ShopController.h"
#include "tests/app/desktop/DesktopPlayerFixture.h"

namespace {

using Pelican::PelicanAdManager;
using Pelican::PlacementAdsNative;

constexpr int kShards = 8;

class EndScreenAdsTest : public testsupport::DesktopPlayerTest {
protected:
    enum class Area { Mrec, Collab };

    std::vector<desktop::BannerPlaceholders::Shown> Ads() { return app_->banners()->OnScreen(); }
    // Whether an ad placeholder of that kind shows ("NATIVE" is the collab or fashion native, not the native
    // banner).
    bool Shows(const std::string& kind) {
        for (const auto& a : Ads())
            if (a.label == "Ad \xC2\xB7 " + kind) return true;
        return false;
    }
    // The end screens ask for the collab natives unless one closed a moment ago; then for the medium
    // rectangle. Both kinds are made ready first, so the screen gets what it asks for.
    void PrepareArea(Area area) {
        auto* natives = Pelican::NativeAdsMananger::Instance();
        RunUntil(
            [&] {
                return !natives || (natives->IsLoadedAds(PlacementAdsNative::NATIVE_COLLAB_1) &&
                                    natives->IsLoadedAds(PlacementAdsNative::NATIVE_COLLAB_2));
            },
            8.0);
        PelicanAdManager::cappedTimeCollab() =
            area == Area::Mrec ? PelicanAdManager::Now() : PelicanAdManager::Now().AddDays(-1);
    }
    // Every button of the screen a player could press: clear of every ad placeholder, and a tap at its
    // centre reaches it.
    void ExpectButtonsUsable(engine::SceneObject* screen, const std::string& what) {
        auto ads = Ads();
        int checked = 0;
        for (engine::Button* b : screen->GetComponentsInChildren<engine::Button>()) {
            if (!b->isActiveAndEnabled() || !b->IsInteractable()) continue;
            ++checked;
            engine::Rect r = RectOf(b->gameObject());
            // A tap-anywhere area (larger than half the screen) is still reached beside an ad.
            bool tapAnywhere = r.width * r.height > 1080.0f * 1920.0f * 0.5f;
            for (const auto& ad : ads)
                EXPECT_TRUE(tapAnywhere || !ad.rect.Overlaps(r))
                    << what << ": " << Path(b->gameObject()) << " is under \"" << ad.label << "\"";
            // A locked item's overlay takes the taps of its button on purpose.
            const engine::SceneObject* hit = TopHitAt(r.center());
            bool locked = hit && hit->name() == "Lock" && Within(hit, b->gameObject()->parentObject());
            EXPECT_TRUE(locked || TakesTheTap(b)) << what << ": a tap on " << Path(b->gameObject())
                                                  << " reaches " << (hit ? Path(hit) : "nothing");
        }
        EXPECT_GT(checked, 0) << what << " shows no button";
    }
    // Shows an end screen as its minigame does, waits for the ad it asks for, checks it and hides it.
    template <typename Show, typename Hide>
    void Walk(engine::SceneObject* screen, const std::string& what, bool asksForAds, Show show, Hide hide) {
        for (Area area : {Area::Collab, Area::Mrec}) {
            PrepareArea(area);
            show();
            const char* kind = area == Area::Mrec ? "MEDIUM RECTANGLE" : "NATIVE";
            bool came = RunUntil([&] { return Shows(kind); }, 4.0);
            if (asksForAds) {
                EXPECT_TRUE(came) << what << ": no " << kind << " came";
            }
            Run(1.0);  // buttons placed, popping animations done, challenge end screens taking taps
            std::string seen =
                what + (area == Area::Mrec ? " over a medium rectangle" : " over the collab natives");
            Shot(seen);
            ExpectButtonsUsable(screen, seen);
            hide();
            EndScreenKit::CloseRatePopup();
            Run(0.3);
        }
    }
};

class EveryMinigame : public EndScreenAdsTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMinigame, EndScreensKeepTheirButtonsClearOfTheAdsAndTakeTheirTaps) {
    const int count = static_cast<int>(GM()->listLevels.size());
    ASSERT_GT(count, 40);
    // The rate prompt of the fourth win has a test of its own.
    E().prefs().SetInt(Pelican::PlayerDataManager::ShowRateKey, 1);
    for (int index = GetParam(); index < count; index += kShards) {
        std::string scene = SceneOf(index);
        if (scene.empty()) continue;
        ASSERT_TRUE(Open(index)) << scene << " did not come up";
        Run(1.0);
        engine::Scene* own = E().scenes().GetSceneByName(scene);
        auto mine = [&](engine::Component* c) { return c->gameObject()->scene() == own; };
        // The game is under way: its start menus and choosers are gone when a round ends.
        for (UICanvas* s : E().FindObjectsOfType<UICanvas>())
            if (mine(s) && s->IsShow()) s->Show(false, false);
        for (UIGameWin* win : E().FindObjectsOfType<UIGameWin>(true))
            if (mine(win))
                Walk(
                    win->gameObject(), scene + " " + Path(win->gameObject()), true,
                    [win] { win->Show(true, true); }, [win] { win->Show(false, false); });
        for (UILoseNormal* lose : E().FindObjectsOfType<UILoseNormal>(true))
            if (mine(lose))
                Walk(
                    lose->gameObject(), scene + " " + Path(lose->gameObject()), true,
                    [lose] {
                        lose->ShowSkipLevel();
                        lose->Show(true);
                    },
                    [lose] { lose->Show(false); });
        for (UIGameLose* lose : E().FindObjectsOfType<UIGameLose>(true))
            if (mine(lose))
                Walk(
                    lose->gameObject(), scene + " " + Path(lose->gameObject()), false,
                    [lose] { lose->Show(true); }, [lose] { lose->Show(false); });
        for (UILoseHighscore* lose : E().FindObjectsOfType<UILoseHighscore>(true))
            if (mine(lose))
                Walk(
                    lose->gameObject(), scene + " " + Path(lose->gameObject()), true,
                    [lose] {
                        lose->Show(true);
                        lose->Init(12, 12, true);
                    },
                    [lose] { lose->Show(false); });
        for (auto* revive : E().FindObjectsOfType<Quillo::Minigame::ToiletPicking::UiRevive>(true))
            if (mine(revive))
                Walk(
                    revive->gameObject(), scene + " " + Path(revive->gameObject()), false,
                    [revive] { revive->Show(true, true); }, [revive] { revive->Show(false, false); });
        // The minigames' own end screens that ask for the bottom ad area.
        for (auto* lose : E().FindObjectsOfType<Parvand::Game2::UILoseChallengeCandy>(true))
            if (mine(lose))
                Walk(
                    lose->gameObject(), scene + " " + Path(lose->gameObject()), true,
                    [lose] { lose->Show(true); }, [lose] { lose->Show(false); });
        for (auto* end : E().FindObjectsOfType<Quillo::Minigame::StickBridge::UiEndlessEndgame>(true))
            if (mine(end))
                Walk(
                    end->gameObject(), scene + " " + Path(end->gameObject()), false,
                    [end] { end->Show(true, true); }, [end] { end->Show(false, false); });
        GM()->LoadHome();
        ASSERT_TRUE(RunUntil([&] { return AtHub(); }, 10.0));
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryMinigame, ::testing::Range(0, kShards));

}  // namespace

namespace {

TEST_F(EndScreenAdsTest, PopupsOverTheEndScreensAndTheHubKeepTheirButtonsClearOfTheAds) {
    ASSERT_FALSE(GM()->listChallenge.empty());
    int game = GM()->listChallenge.front();
    ASSERT_TRUE(Open(game));
    Run(1.0);
    engine::Scene* own = E().scenes().GetSceneByName(SceneOf(game));
    UIGameLose* lose = nullptr;
    UIGameWin* win = nullptr;
    for (UIGameLose* l : E().FindObjectsOfType<UIGameLose>(true))
        if (l->gameObject()->scene() == own) lose = l;
    for (UIGameWin* w : E().FindObjectsOfType<UIGameWin>(true))
        if (w->gameObject()->scene() == own) win = w;
    ASSERT_TRUE(lose && win);
    auto* ui = GM()->UiController();
    // The challenge lose screen's settings and no-ads popups open over the collab natives.
    PrepareArea(Area::Collab);
    lose->Show(true);
    ASSERT_TRUE(RunUntil([&] { return Shows("NATIVE"); }, 4.0));
    auto over = [&](const std::function<void()>& open, const std::string& what) {
        std::vector<UICanvas*> before;
        for (UICanvas* s : E().FindObjectsOfType<UICanvas>())
            if (s->IsShow()) before.push_back(s);
        open();
        Run(0.8);
        UICanvas* popup = nullptr;
        for (UICanvas* s : E().FindObjectsOfType<UICanvas>())
            if (s->IsShow() && std::find(before.begin(), before.end(), s) == before.end()) popup = s;
        ASSERT_NE(popup, nullptr) << what << " did not open";
        ExpectButtonsUsable(popup->gameObject(), what);
        popup->Show(false, false);
        Run(0.3);
    };
    over([] { EndScreenKit::OpenSettings(); }, "settings over the challenge lose screen");
    over([] { EndScreenKit::OpenNoAdsPopup(); }, "no-ads packs over the challenge lose screen");
    over([] { EndScreenKit::OpenNoAdsForeverOffer(); }, "no-ads offer over the challenge lose screen");
    lose->Show(false);

    // The rate prompt of the fourth win opens over the win screen.
    E().prefs().SetInt(Pelican::PlayerDataManager::ShowRateKey, 0);
    E().prefs().SetInt("winNormal", 3);
    win->Show(true, true);
    ASSERT_TRUE(RunUntil([] { return EndScreenKit::IsRatePopupShowing(); }, 2.0));
    Run(0.5);
    engine::SceneObject* rate = E().Find("PopupRateGame");
    ASSERT_NE(rate, nullptr);
    ExpectButtonsUsable(rate, "the rate popup over the win screen");

    // Back in the hub, with the banner at the bottom, every popup of the hub.
    GM()->LoadHome();
    ASSERT_TRUE(RunUntil([&] { return AtHub(); }, 10.0));
    EXPECT_FALSE(EndScreenKit::IsRatePopupShowing()) << "the win screen's rate popup went with its minigame";
    Run(1.0);
    ASSERT_TRUE(Shows("BANNER") || Shows("NATIVE BANNER"));
    engine::Scene* master = GM()->gameObject()->scene();
    int popups = 0;
    for (UICanvas* s : E().FindObjectsOfType<UICanvas>(true)) {
        if (s->gameObject()->scene() != master || s->IsShow() || !s->ClosesOnBack()) continue;
        if (s->gameObject()->parentObject() && s->gameObject()->parentObject()->name() != "Canvas") continue;
        s->Show(true, true);
        Run(0.6);
        if (s->IsShow() && s->gameObject()->activeInHierarchy()) {
            ++popups;
            ExpectButtonsUsable(s->gameObject(), "the hub's " + Path(s->gameObject()));
        }
        s->Show(false, false);
        Run(0.2);
    }
    EXPECT_GT(popups, 5);
    (void)ui;
}

}  // namespace

namespace {

// The wardrobe's photo screen asks for the fashion native at the bottom; its backgrounds, poses and buttons
// stay above it.
TEST_F(EndScreenAdsTest, TheWardrobesPhotoScreenKeepsItsButtonsClearOfTheFashionNative) {
    // The date and time the cappings count by follow the frames from here on.
    E().clock().SetUtcNow(E().clock().UtcNow());
    Run(61.0);  // past the first run's minute without ads
    ASSERT_TRUE(Open(static_cast<int>(LEVEL_NAME::LVL_FASHION_MAGIC)));
    Run(1.0);
    auto* wardrobe = E().FindObjectOfType<Pelican::Shop::ShopController>(true);
    ASSERT_NE(wardrobe, nullptr);
    // The tea break the minigame's opening may bring comes and goes first.
    Run(3.0);
    ASSERT_TRUE(RunUntil([&] { return !app_->ads()->active(); }, 15.0));
    Run(1.0);
    wardrobe->Show(true, false);
    Run(1.0);
    PrepareArea(Area::Collab);
    PelicanAdManager::cappedTimeCollapFashion() = PelicanAdManager::Now().AddDays(-1);
    ASSERT_NE(wardrobe->btnShopBG, nullptr);
    TapAt(RectOf(wardrobe->btnShopBG->gameObject()).center());
    auto collapsible = [&] {
        for (const auto& a : Ads())
            if (a.rect.height > desktop::BannerPlaceholders::kBannerHeight) return true;
        return false;
    };
    ASSERT_TRUE(RunUntil(collapsible, 4.0)) << "no fashion native came";
    Run(0.5);
    auto* photo = E().FindObjectOfType<Pelican::Shop::ShopBG>();
    ASSERT_TRUE(photo && photo->IsShow());
    Shot("wardrobe-photo");
    ExpectButtonsUsable(photo->gameObject(), "the wardrobe's photo screen");
}

}  // namespace
