#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/kits/SimplePool.h"
#include "core/ui/UiRevive.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/satisfying/toilet_picking/BoosterController.h"
#include "minigames/satisfying/toilet_picking/Guest.h"
#include "minigames/satisfying/toilet_picking/GuestAnimation.h"
#include "minigames/satisfying/toilet_picking/LevelTimer.h"
#include "minigames/satisfying/toilet_picking/PooledBurst.h"
#include "minigames/satisfying/toilet_picking/Toilet.h"
#include "minigames/satisfying/toilet_picking/ToiletLevelManager.h"
#include "minigames/satisfying/toilet_picking/ToiletTutorial.h"
#include "minigames/satisfying/toilet_picking/UiIngame.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

namespace tp = Quillo::Minigame::ToiletPicking;
using tp::ToiletLevelManager;

// The puzzle from its hub tile with the pointer: guests are dragged from the bench onto toilets on screen.
// Rewarded videos pay out at once and are recorded.
class ToiletPickingRoadTest : public testsupport::RecordedAdsTileTest {
protected:
    ToiletLevelManager* M() { return ToiletLevelManager::Instance; }
    engine::UiDriver Driver() { return engine::UiDriver(E()); }
    bool Shown(const std::string& path) {
        engine::SceneObject* o = Driver().Find("ToiletCanvas/" + path, false);
        return o && o->activeInHierarchy();
    }
    // The screen point of a world point: the scene's camera shows 16 units of height around the origin.
    static engine::Vector2 Screen(engine::Vector3 w) {
        return {540.0f + 120.0f * w.x, 960.0f + 120.0f * w.y};
    }
    engine::Vector2 ToiletAt(int c, int r) { return Screen(M()->ToiletAt(c, r)->transform()->position()); }
    engine::Vector2 BenchGuest(int i) {
        return Screen(M()->listGuestPlayer[static_cast<size_t>(i)]->transform()->position());
    }
    void DragTo(engine::Vector2 from, engine::Vector2 to) {
        Driver().DragScreen(from, to, 8);
        RunFrames(2);
    }
    tp::Guest* Seated(int c, int r) { return M()->ToiletAt(c, r)->guestSlot.slotOwner; }
    // The bursts playing now, by name.
    std::vector<std::string> Bursts() {
        std::vector<std::string> names;
        for (auto* fx : E().FindObjectsOfType<tp::PooledBurst>()) names.push_back(fx->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The objects of a pool that are out of it (shown).
    std::vector<engine::SceneObject*> OutOf(const char* pool) {
        std::vector<engine::SceneObject*> out;
        for (auto* member : E().FindObjectsOfType<PoolMember>(true))
            if (member->myPool == pool && member->gameObject()->activeSelf())
                out.push_back(member->gameObject());
        return out;
    }
    void OpenAndPlay() {
        ClickTile(ToiletLevelManager::kWord, ToiletLevelManager::kTitle);
        ASSERT_NE(M(), nullptr);
        ASSERT_TRUE(Shown("UiLobby"));
        // It has popped in to its full size.
        auto* pop = M()->uiLobby->GetComponent<engine::TweenAnimation>();
        ASSERT_NE(pop, nullptr);
        EXPECT_TRUE(pop->tween().IsComplete());
        EXPECT_FLOAT_EQ(M()->uiLobby->transform()->localScale().x, 1.0f);
        ASSERT_TRUE(Driver().Click("ToiletCanvas/UiLobby/BtnPlay"));
        RunFrames(2);
        EXPECT_FALSE(Shown("UiLobby"));
    }
};

TEST_F(ToiletPickingRoadTest, FirstLevelWonByDragsThenARestartedSecondLevelRunsOutOfTimeAndIsLost) {
    StartApp();
    OpenAndPlay();
    // The scene's own camera draws it; the core's is off until the scene goes.
    auto* gm = Pelican::GameManager::Instance();
    ASSERT_TRUE(gm && gm->mainCamera);
    EXPECT_FALSE(gm->mainCamera->gameObject()->activeSelf());
    EXPECT_EQ(M()->uiIngame->txtLevel->text(), "LEVEL 1");
    EXPECT_TRUE(Shown("FirstTutorial"));
    EXPECT_FALSE(Shown("SecondTutorial"));
    // Its hand slides from the bench to a toilet over a filling trail, again and again.
    auto* hand = M()->firstTutorial->GetComponent<tp::ToiletTutorial>();
    ASSERT_NE(hand, nullptr);
    RunSeconds(0.9);
    EXPECT_GT(hand->imgArrow->fillAmount(), 0.3f);
    EXPECT_LT(hand->imgArrow->fillAmount(), 1.0f);
    RunSeconds(0.4 + 1.0 + 0.4 + 0.3);  // one whole cycle of the hand
    EXPECT_GT(hand->imgArrow->fillAmount(), 0.3f);
    EXPECT_LT(hand->imgArrow->fillAmount(), 1.0f);
    ExpectOneEvent("corvid_level_start", 1);
    // A level without broken toilets or NPCs offers no booster.
    EXPECT_FALSE(Shown("UiIngame/BoosterHolder/BtnPlung"));
    EXPECT_FALSE(Shown("UiIngame/BoosterHolder/BtnRemove"));

    // A release over nothing sends the guest back to the bench.
    engine::Vector2 bench0 = BenchGuest(0), bench1 = BenchGuest(1);
    auto pose = [&](int i) { return M()->listGuestPlayer[static_cast<size_t>(i)]->Anim()->lastTrigger; };
    DragTo(bench0, {540, 1600});
    EXPECT_EQ(BenchGuest(0).x, bench0.x);
    EXPECT_EQ(pose(0), "isIdle");
    DragTo(bench0, ToiletAt(0, 0));
    EXPECT_EQ(Seated(0, 0), M()->listGuestPlayer[0]);
    EXPECT_EQ(pose(0), "isLand");
    // Side by side both are unhappy and the level goes on; moved one toilet on, both are content.
    DragTo(bench1, ToiletAt(1, 0));
    EXPECT_TRUE(M()->listGuestPlayer[0]->approveObjects[1]->activeSelf());
    EXPECT_TRUE(M()->listGuestPlayer[1]->approveObjects[1]->activeSelf());
    EXPECT_FALSE(M()->isEnded);
    // The angry mark shows a face drawn from the angry pool.
    tp::Guest* first = M()->listGuestPlayer[0];
    auto inPool = [](const std::vector<engine::SpriteRef>& pool, const engine::SpriteRef& s) {
        return s && std::find(pool.begin(), pool.end(), s) != pool.end();
    };
    EXPECT_TRUE(inPool(first->arrSpriteAngry, first->arrEmotions[1]->sprite));
    // A fade runs linearly from its start and never shows more than full opacity.
    first->TweenAlpha(1.0f, 0.0f, 1.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(first->body->color.a, 0.5f, 0.05f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(first->body->color.a, 0.0f);
    first->TweenAlpha(0.5f, 2.0f, 0.2f);
    EXPECT_FLOAT_EQ(first->body->color.a, 0.5f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(first->body->color.a, 1.0f);
    // Dropping onto a taken toilet returns the guest to its own.
    DragTo(ToiletAt(1, 0), ToiletAt(0, 0));
    EXPECT_EQ(Seated(1, 0), M()->listGuestPlayer[1]);
    EXPECT_EQ(pose(1), "isPee");
    DragTo(ToiletAt(1, 0), ToiletAt(2, 0));
    EXPECT_TRUE(M()->listGuestPlayer[0]->approveObjects[0]->activeSelf());
    EXPECT_TRUE(inPool(first->arrSpriteHappy, first->arrEmotions[0]->sprite));
    EXPECT_TRUE(M()->isEnded);
    RunSeconds(1.8);
    EXPECT_FALSE(Shown("Screens/UIGameWin"));
    EXPECT_TRUE(Events("corvid_level_win").empty());
    RunSeconds(0.4);
    EXPECT_TRUE(Shown("Screens/UIGameWin"));
    EXPECT_FALSE(Shown("FirstTutorial"));
    ExpectOneEvent("corvid_level_win", 1);
    EXPECT_EQ(E().prefs().GetInt("_TOILETPICKING_DISPLAY_LEVEL", 0), 1);
    RunSeconds(1.0);
    // The button leaves the scene it sits in, so only its effect is checked.
    Driver().Click("ToiletCanvas/Screens/UIGameWin/BtnHome");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_TRUE(gm->mainCamera->gameObject()->activeSelf());

    RestartApp();
    StartApp();
    OpenAndPlay();
    EXPECT_EQ(M()->uiIngame->txtLevel->text(), "LEVEL 2");
    EXPECT_TRUE(Shown("SecondTutorial"));
    RunSeconds(118.5);
    EXPECT_EQ(M()->uiIngame->txtTimer->text(), "00:01");
    RunSeconds(1.0);
    EXPECT_FALSE(M()->uiRevive->IsShow());
    EXPECT_EQ(M()->uiIngame->txtTimer->text(), "00:00");
    RunSeconds(1.0);
    ASSERT_TRUE(M()->uiRevive->IsShow());
    EXPECT_EQ(M()->uiIngame->txtTimer->text(), "00:00");
    EXPECT_TRUE(Events("corvid_level_lose").empty());
    RunSeconds(0.5);
    ASSERT_TRUE(Driver().Click("ToiletCanvas/Screens/UiRevive/Panel/BtnNoThanks"));
    RunSeconds(0.5);
    EXPECT_TRUE(Shown("Screens/UILoseNormal"));
    ExpectOneEvent("corvid_level_lose", 2);
    EXPECT_EQ(E().prefs().GetInt("_TOILETPICKING_DISPLAY_LEVEL", 0), 1);
    EXPECT_FALSE(Shown("SecondTutorial"));
}

TEST_F(ToiletPickingRoadTest, AReviveGivesSixtySecondsAndTheBackButtonGoesHome) {
    StartApp();
    OpenAndPlay();
    RunSeconds(120.5);
    ASSERT_TRUE(M()->uiRevive->IsShow());
    RunSeconds(0.5);
    ASSERT_TRUE(Driver().Click("ToiletCanvas/Screens/UiRevive/Panel/BtnRevive"));
    RunFrames(3);
    EXPECT_NEAR(M()->levelTimer->CountTime(), 60.0f, 0.1f);
    EXPECT_TRUE(M()->levelTimer->IsCounting());
    EXPECT_TRUE(M()->IsInputOn());
    // The bar's countdown group can be hidden and shown again.
    M()->uiIngame->ToggleTimer(false);
    EXPECT_FALSE(Shown("UiIngame/TimerHolder"));
    M()->uiIngame->ToggleTimer(true);
    EXPECT_TRUE(Shown("UiIngame/TimerHolder"));
    Driver().Click("ToiletCanvas/UiIngame/BtnBack");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    EXPECT_EQ(placements, (std::vector<std::string>{"it_home_" + std::string(ToiletLevelManager::kWord)}));
}

TEST_F(ToiletPickingRoadTest, AMovingNpcLandingBesideTheLatestGuestStaysAndInputReturnsOnlyThen) {
    StartApp();
    E().prefs().SetInt(ToiletLevelManager::kLevelKey, 4);  // "..M.." whose NPC jumps between 2 and 4
    OpenAndPlay();
    ASSERT_EQ(M()->listMovingNpc.size(), 1u);
    tp::GuestMovingNpc* npc = M()->listMovingNpc[0];
    EXPECT_EQ(Seated(2, 0), npc);
    // Beside it on 3: it jumps to 4, which is beside the guest too, and must not jump back.
    Driver().DragScreen(BenchGuest(0), ToiletAt(3, 0), 8);
    RunFrames(1);
    EXPECT_TRUE(npc->isMoving);
    EXPECT_EQ(npc->Anim()->lastTrigger, "isJump");
    EXPECT_FALSE(M()->IsInputOn());
    RunSeconds(0.3);
    EXPECT_FALSE(M()->IsInputOn());
    RunSeconds(0.5);
    EXPECT_FALSE(npc->isMoving);
    EXPECT_EQ(Seated(4, 0), npc);
    EXPECT_EQ(Seated(2, 0), nullptr);
    EXPECT_EQ(npc->Anim()->lastTrigger, "isPee");
    EXPECT_TRUE(M()->IsInputOn());
    RunSeconds(2.0);
    EXPECT_EQ(Seated(4, 0), npc);
    EXPECT_FALSE(npc->isMoving);
    // Moved on to 2 and joined by a second guest on 0, both are content, with the NPC alone on 4.
    DragTo(ToiletAt(3, 0), ToiletAt(2, 0));
    EXPECT_FALSE(M()->isEnded);
    DragTo(BenchGuest(1), ToiletAt(0, 0));
    EXPECT_TRUE(M()->isEnded);
}

TEST_F(ToiletPickingRoadTest, BoostersRepairABrokenToiletAndRemoveAnNpcForOneVideoEach) {
    StartApp();
    E().prefs().SetInt(ToiletLevelManager::kLevelKey, 2);  // ".B...", "N...N"
    OpenAndPlay();
    ASSERT_TRUE(Shown("UiIngame/BoosterHolder/BtnPlung"));
    ASSERT_TRUE(Shown("UiIngame/BoosterHolder/BtnRemove"));
    tp::Toilet* broken = M()->ToiletAt(1, 0);
    ASSERT_EQ(broken->toiletStatus, tp::ToiletStatus::BROKEN);
    EXPECT_FALSE(broken->detectCollider->enabled());
    // A broken toilet takes no guest.
    DragTo(BenchGuest(0), ToiletAt(1, 0));
    EXPECT_EQ(broken->guestSlot.slotOwner, nullptr);

    int activations = 0;
    tp::Booster* plung = M()->boosterController->arrBoosters[0].get();
    plung->OnActivate = [&] { ++activations; };
    EXPECT_FALSE(plung->IsOwnInputOn());
    ASSERT_TRUE(Driver().Click("ToiletCanvas/UiIngame/BoosterHolder/BtnPlung"));
    RunFrames(2);
    // Its own taps replace the board's drags while it waits.
    EXPECT_TRUE(plung->IsOwnInputOn());
    EXPECT_FALSE(M()->IsInputOn());
    EXPECT_EQ(rewarded, (std::vector<std::string>{"video_reward_PLUNG"}));
    EXPECT_EQ(activations, 1);
    // Its arrow stands 1.5 above the broken toilet.
    const auto& arrows = M()->boosterController->arrBoosters[0]->listArrow;
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_TRUE(arrows[0]->activeSelf());
    EXPECT_NEAR(arrows[0]->transform()->position().y, broken->transform()->position().y + 1.5f, 1e-4f);
    EXPECT_FALSE(M()->levelTimer->IsCounting());
    EXPECT_FALSE(Shown("UiIngame/BoosterHolder"));
    float held = M()->levelTimer->CountTime();
    // A tap beside any broken toilet keeps it waiting.
    Driver().ClickAt(ToiletAt(3, 0));
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(M()->levelTimer->CountTime(), held);
    Driver().ClickAt(ToiletAt(1, 0));
    RunFrames(2);
    EXPECT_FALSE(plung->IsOwnInputOn());
    EXPECT_TRUE(M()->IsInputOn());
    EXPECT_TRUE(M()->levelTimer->IsCounting());
    EXPECT_EQ(broken->toiletStatus, tp::ToiletStatus::BROKEN);  // the repair takes a second
    RunSeconds(1.1);
    EXPECT_EQ(broken->toiletStatus, tp::ToiletStatus::READY_TO_USE);
    EXPECT_TRUE(broken->detectCollider->enabled());  // it takes drops again
    EXPECT_FALSE(Shown("UiIngame/BoosterHolder/BtnPlung"));
    // The repair ends in a splash and a blink at the toilet; the removal below in a puff. Each clears itself.
    EXPECT_EQ(Bursts(), (std::vector<std::string>{"Blink", "Splash"}));
    for (auto* fx : E().FindObjectsOfType<tp::PooledBurst>())
        EXPECT_EQ(fx->transform()->position(), broken->transform()->position()) << fx->gameObject()->name();

    // The NPC on (0, 1) goes; the refresh shows its neighbour's new mood at once, with no win test.
    DragTo(BenchGuest(0), ToiletAt(1, 1));
    tp::Guest* seated = Seated(1, 1);
    ASSERT_NE(seated, nullptr);
    EXPECT_TRUE(seated->approveObjects[1]->activeSelf());
    ASSERT_TRUE(Driver().Click("ToiletCanvas/UiIngame/BoosterHolder/BtnRemove"));
    RunFrames(2);
    Driver().ClickAt(ToiletAt(0, 1));
    RunFrames(2);
    EXPECT_EQ(Seated(0, 1), nullptr);
    std::vector<std::string> bursts = Bursts();
    EXPECT_EQ(std::count(bursts.begin(), bursts.end(), "FxDisappear"), 1);
    EXPECT_TRUE(seated->approveObjects[0]->activeSelf());
    EXPECT_EQ(M()->listNpc.size(), 1u);
    EXPECT_TRUE(Shown("UiIngame/BoosterHolder/BtnRemove"));
    EXPECT_EQ(rewarded.size(), 2u);
    EXPECT_EQ(rewarded[1], "video_reward_REMOVE");
    EXPECT_FALSE(M()->isEnded);
    // The rest by drags: 1 on the top row's first toilet and 1 on its fourth.
    DragTo(BenchGuest(1), ToiletAt(0, 0));
    DragTo(BenchGuest(2), ToiletAt(3, 0));
    EXPECT_TRUE(M()->isEnded);
    RunSeconds(1.0);
    EXPECT_TRUE(Bursts().empty());
}

// The plunger and the bursts come from the shared pool: a second repair takes the first one's plunger back,
// and leaving the game in the middle of a repair parks every piece again.
TEST_F(ToiletPickingRoadTest, ASecondRepairTakesThePooledPlungerBackAndLeavingParksEveryPiece) {
    StartApp();
    E().prefs().SetInt(ToiletLevelManager::kLevelKey, 5);  // "N.B...", "...M..", "B....N"
    OpenAndPlay();
    auto* plung = dynamic_cast<tp::PlungBooster*>(M()->boosterController->arrBoosters[0].get());
    ASSERT_NE(plung, nullptr);
    ASSERT_EQ(plung->listBrokenToilets.size(), 2u);
    auto repair = [&](tp::Toilet* toilet) -> engine::SceneObject* {
        EXPECT_TRUE(Driver().Click("ToiletCanvas/UiIngame/BoosterHolder/BtnPlung"));
        RunFrames(2);
        Driver().ClickAt(Screen(toilet->transform()->position()));
        RunFrames(2);
        std::vector<engine::SceneObject*> working = OutOf(tp::PlungBooster::kPlungerTemplate);
        EXPECT_EQ(working.size(), 1u);
        return working.empty() ? nullptr : working[0];
    };
    engine::Ref<engine::SceneObject> first = repair(plung->listBrokenToilets[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->position(), plung->listBrokenToilets[0]->transform()->position());
    RunSeconds(1.1);
    ASSERT_TRUE(first) << "the plunger is kept for the next repair";
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount(tp::PlungBooster::kPlungerTemplate), 1);
    RunSeconds(1.0);  // the splash and the blink have died out and gone back
    EXPECT_EQ(SimplePool::GetStackCount(tp::PlungBooster::kSplashTemplate), 1);
    EXPECT_EQ(SimplePool::GetStackCount(tp::PlungBooster::kBlinkTemplate), 1);

    engine::SceneObject* second = repair(plung->listBrokenToilets[1]);
    EXPECT_EQ(second, first.get());
    EXPECT_EQ(SimplePool::GetStackCount(tp::PlungBooster::kPlungerTemplate), 0);
    // Home while the plunger works: the plunger and every arrow (two for the toilets, three for the NPCs)
    // are parked in the pool, none left shown.
    Driver().Click("ToiletCanvas/UiIngame/BtnBack");  // the scene goes with the click
    RunSeconds(1.5);
    ASSERT_EQ(E().scenes().sceneCount(), 1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount(tp::PlungBooster::kPlungerTemplate), 1);
    EXPECT_EQ(SimplePool::GetStackCount(tp::Booster::kArrowTemplate), 5);
    for (const char* pool : {tp::Booster::kArrowTemplate, tp::PlungBooster::kPlungerTemplate,
                             tp::PlungBooster::kSplashTemplate, tp::PlungBooster::kBlinkTemplate})
        EXPECT_TRUE(OutOf(pool).empty()) << pool;
    // The next visit takes its arrows from the pool again and makes none.
    auto made = [&](const char* pool) {
        int n = 0;
        for (auto* member : E().FindObjectsOfType<PoolMember>(true)) n += member->myPool == pool;
        return n;
    };
    ASSERT_EQ(made(tp::Booster::kArrowTemplate), 5);
    OpenAndPlay();
    EXPECT_EQ(SimplePool::GetStackCount(tp::Booster::kArrowTemplate), 0);
    EXPECT_EQ(made(tp::Booster::kArrowTemplate), 5);
    Driver().Click("ToiletCanvas/UiIngame/BtnBack");
    RunSeconds(1.5);
    EXPECT_EQ(SimplePool::GetStackCount(tp::Booster::kArrowTemplate), 5);
}

}  // namespace
