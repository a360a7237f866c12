#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/DeveloperMode.h"
#include "core/ui/UILoseNormal.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/satisfying/task_collection/DiscardTask.h"
#include "minigames/satisfying/task_collection/InteractManager.h"
#include "minigames/satisfying/task_collection/InteractSender.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"
#include "minigames/satisfying/task_collection/MoravendTimer.h"
#include "minigames/satisfying/task_collection/MoravindGameplayManager.h"
#include "minigames/satisfying/task_collection/MoravindLevels.h"
#include "minigames/satisfying/task_collection/QuilloDataManager.h"
#include "minigames/satisfying/task_collection/StartLevelRequest.h"
#include "minigames/satisfying/task_collection/TutManager.h"
#include "minigames/satisfying/task_collection/UiBrain.h"
#include "minigames/satisfying/task_collection/UiMoravindIngame.h"
#include "minigames/satisfying/task_collection/UiSelectLevel.h"
#include "minigames/satisfying/task_collection/UiTimesUp.h"
#include "tests/minigames/satisfying/task_collection/MoravindPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/HubRoadFixture.h"

namespace {

namespace mv = Quillo::Moravind;

TEST(MoravindStarsTest, StarsFollowTheTimePastTheBaseAndShowAsMinutesAndSeconds) {
    struct Case {
        float elapsed;
        int stars;
    };
    for (Case c : {Case{100, 2}, Case{100.5f, 1}, Case{160, 1}, Case{161, 1}, Case{220, 1}, Case{221, 0}})
        EXPECT_EQ(mv::StarDataManager::CalculateStars(c.elapsed, 100), c.stars) << c.elapsed;
    EXPECT_EQ(mv::MoravindStringHelper::UpdateTimerDisplay(75.5f), "01:15");
    EXPECT_EQ(mv::MoravindStringHelper::UpdateTimerDisplay(0), "00:00");
    EXPECT_EQ(mv::MoravindStringHelper::UpdateTimerDisplay(240), "04:00");
}

TEST(MoravindOrderTest, TheObjectLaterInTheHierarchyComesFirst) {
    using P = mv::InteractManager::HierachyPriority;
    EXPECT_EQ((P{{1, 2}}).CompareTo(P{{1, 3}}), -1);
    EXPECT_EQ((P{{2}}).CompareTo(P{{1, 9}}), 1);
    EXPECT_EQ((P{{1, 2}}).CompareTo(P{{1}}), 1);  // a child after its parent
    EXPECT_EQ((P{{1}}).CompareTo(P{{1, 2}}), 0);
}

// The pointer picks the sender drawn on top, a blocking collider above it stops the pick, and a drop is
// offered to each receiver under the pointer down to the first blocking one.
class MoravindPickTest : public testsupport::EngineTest {
protected:
    struct CountingReceiver : mv::InteractReceiver {
        std::vector<mv::InteractSender*> got;
        void Receive(mv::InteractSender* sender) override { got.push_back(sender); }
    };
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Level", [](engine::Scene&) {});
        camera = AddOrthographicMainCamera(5);
        manager = E().CreateObject("InteractManager")->AddComponent<mv::InteractManager>();
        RunFrames(1);
    }
    template <typename T>
    T* Piece(const char* name, const char* tag = nullptr) {
        engine::SceneObject* o = E().CreateObject(name);
        if (tag) o->setTag(tag);
        o->AddComponent<engine::BoxCollider2D>()->setSize({2, 2});
        return o->AddComponent<T>();
    }
    engine::SceneObject* Blocker() {
        engine::SceneObject* o = E().CreateObject("Block");
        o->setTag("BlockInteract");
        o->AddComponent<engine::BoxCollider2D>()->setSize({2, 2});
        return o;
    }
    engine::PointerEventData At(engine::Vector3 world) {
        engine::PointerEventData e;
        e.position = camera->WorldToScreenPoint(world).xy();
        return e;
    }
    engine::Camera* camera = nullptr;
    mv::InteractManager* manager = nullptr;
};

TEST_F(MoravindPickTest, TheSenderOnTopIsPickedUnlessABlockLiesAboveIt) {
    auto* lower = Piece<mv::InteractSender>("Lower");
    auto* upper = Piece<mv::InteractSender>("Upper");  // later in the hierarchy: drawn on top
    RunFrames(2);
    auto press = At({0, 0, 0});
    manager->OnPointerDown(press);
    EXPECT_EQ(manager->currentSender(), upper);
    manager->OnPointerUp(press);
    EXPECT_EQ(manager->currentSender(), nullptr);

    Blocker();
    RunFrames(2);
    manager->OnPointerDown(press);
    EXPECT_EQ(manager->currentSender(), nullptr);
    (void)lower;
}

TEST_F(MoravindPickTest, ADropIsOfferedToTheStackedReceiversDownToTheFirstBlockingOne) {
    auto* bottom = Piece<CountingReceiver>("Bottom");
    auto* middle = Piece<CountingReceiver>("Middle", "BlockInteract");
    auto* top = Piece<CountingReceiver>("Top");
    RunFrames(2);
    // A tap with nothing held: the receivers from the top down to the blocking one hear none.
    manager->CheckInteract(At({0, 0, 0}).position);
    EXPECT_EQ(top->got, std::vector<mv::InteractSender*>{nullptr});
    EXPECT_EQ(middle->got, std::vector<mv::InteractSender*>{nullptr});
    EXPECT_TRUE(bottom->got.empty());
}

class MoravindCollectionTest : public testsupport::HubRoadTest {
protected:
    // fullStart: the whole app start-up, so that rewarded videos are loaded.
    void Open(bool fullStart = false) {
        if (fullStart)
            StartApp();
        else
            LoadMaster();
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_MORAVIND));
        RunSeconds(2.5);
        ASSERT_NE(mv::LoadManager::Instance(), nullptr);
    }
    mv::LoadManager* Loader() { return mv::LoadManager::Instance(); }
    mv::UiBrain* Brain() { return mv::UiBrain::Instance(); }
    int Pref(const std::string& key, int def = -1) { return E().prefs().GetInt(key, def); }
};

TEST_F(MoravindCollectionTest, TheEntryFlagsPickTheLevelSkippingLockedOnesAndAreUsedOnce) {
    const int count = static_cast<int>(mv::MoravindLevels::All().arrAllLevels.size());
    struct Case {
        const char* flag;
        const char* indexKey;
        int stored;
        const char* unlocked;  // an unlock key set first, or none
        int level;
    };
    // Levels 6 (video) and 7 (ticket) are locked; past the end the search starts over at 0.
    const Case cases[] = {
        {"continue_level_moravinth", "continue_level_next_moravinth", 3, nullptr, 3},
        {"continue_level_moravinth", "continue_level_next_moravinth", 99, nullptr, 0},
        {"continue_level_moravinth", "continue_level_next_moravinth", 6, nullptr, 0},
        {"continue_level_moravinth", "continue_level_next_moravinth", 6, "_IS_LEVEL_7_UNLOCKED", 7},
        {"replay_level_moravinth", "replay_level_now_moravinth", 6, nullptr, 6},
        {"replay_level_moravinth", "replay_level_now_moravinth", -4, nullptr, 0}};
    LoadMaster();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " " + std::to_string(c.stored));
        E().prefs().SetInt(c.flag, 1);
        E().prefs().SetInt(c.indexKey, c.stored);
        E().prefs().DeleteKey("_IS_LEVEL_7_UNLOCKED");
        if (c.unlocked) E().prefs().SetInt(c.unlocked, 1);
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_MORAVIND));
        RunSeconds(3.0);
        ASSERT_NE(Loader(), nullptr);
        EXPECT_EQ(Loader()->CurrentLevelIndex(), c.level);
        EXPECT_TRUE(Loader()->IsLevelLoaded());
        EXPECT_EQ(GM()->isPlaying, c.level + 1);
        EXPECT_EQ(Pref(c.flag), 0);
        EXPECT_LT(c.level, count);
    }
    // With no flag the select shows.
    GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_MORAVIND));
    RunSeconds(3.0);
    EXPECT_FALSE(Loader()->IsLevelLoaded());
    EXPECT_TRUE(Brain()->menuBackground->activeSelf());
}

TEST_F(MoravindCollectionTest, ASecondTapWhileALevelLoadsIsIgnored) {
    Open();
    const auto& levels = mv::MoravindLevels::All().arrAllLevels;
    EXPECT_TRUE(mv::StartLevelRequest::WithLoadingScreen(levels[0]));
    EXPECT_FALSE(mv::StartLevelRequest::WithLoadingScreen(levels[2]));
    EXPECT_FALSE(mv::StartLevelRequest::Direct(levels[2]));
    RunSeconds(2.0);
    EXPECT_EQ(Loader()->CurrentLevelIndex(), 0);
    EXPECT_EQ(E().scenes().sceneCount(), 3);
}

TEST_F(MoravindCollectionTest, TimesUpWaitsForTheAskedVideoAndALateRewardRevivesNothing) {
    E().prefs().SetInt("replay_level_moravinth", 1);
    E().prefs().SetInt("replay_level_now_moravinth", 2);
    Open(true);
    RunSeconds(3.0);
    mv::MoravendTimer* timer = mv::MoravindGameplayManager::Instance()->Timer();
    timer->StartCounting(0.05f);
    RunSeconds(0.2);
    mv::UiTimesUp* timesUp = Brain()->uiTimesUp.get();
    ASSERT_TRUE(timesUp->IsShow());
    // No video ready: the decision countdown runs on.
    E().System<engine::PlatformServices>().http().SetOffline(true);
    timesUp->OnClickBtnReviveByAd();
    EXPECT_TRUE(timesUp->runTimer);
    // A video shows: the countdown waits for it.
    E().System<engine::PlatformServices>().http().SetOffline(false);
    timesUp->OnClickBtnReviveByAd();
    EXPECT_FALSE(timesUp->runTimer);
    RunSeconds(1.0);
    timesUp->ChangeToEndgame();
    timesUp->ChangeToEndgame();
    EXPECT_EQ(Count("corvid_level_lose"), 1);
    EXPECT_TRUE(Brain()->uiLose->gameObject()->activeSelf());
    // The reward that comes after the loss changes nothing.
    timesUp->OnRewardVideo();
    EXPECT_FALSE(timer->IsCounting());
    EXPECT_FALSE(Brain()->uiMoravindIngame->IsShow());
}
TEST_F(MoravindCollectionTest, TheHintPictureFollowsTheTaskAndTheShortcutEndingsNeedDeveloperMode) {
    E().prefs().SetInt("replay_level_moravinth", 1);
    E().prefs().SetInt("replay_level_now_moravinth", 5);  // face care: hints at 1, 3 and 4
    Open();
    mv::UiMoravindIngame* screen = Brain()->uiMoravindIngame.get();
    EXPECT_EQ(screen->GetIndexTutSprite(), 0);
    // A threshold list shorter than the pictures leaves the last picture for the later tasks.
    mv::LevelInfo shortList = Loader()->CurrentLevelInfo();
    shortList.indexSpriteTut = {1};
    Loader()->SetLevelInfo(shortList);
    EXPECT_EQ(screen->GetIndexTutSprite(), 0);
    mv::MoravellLevelManager::Instance()->tasks[0]->Complete();
    EXPECT_EQ(screen->GetIndexTutSprite(), 2);
    // The first hint is free, the next one asks for a video.
    screen->OnClickBtnHint();
    EXPECT_EQ(Pref("First_hint_moravinth"), 1);
    EXPECT_TRUE(Brain()->uiTut->objTut->activeSelf());
    // The timed close leaves the hint up for two seconds.
    Brain()->uiTut->DelayOffTut();
    RunSeconds(1.9);
    EXPECT_TRUE(Brain()->uiTut->objTut->activeSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(Brain()->uiTut->objTut->activeSelf());
    EXPECT_TRUE(screen->imgHintAds->activeSelf());
    // The add-time video's reward gives a minute.
    mv::MoravendTimer* timer = mv::MoravindGameplayManager::Instance()->Timer();
    float before = timer->CountTime();
    screen->OnRewardAddTime();
    EXPECT_FLOAT_EQ(timer->CountTime(), before + 60.0f);
    // Outside developer mode the win button ends nothing.
    Tools::DeveloperMode::SetEnabled(false);
    screen->OnClickBtnWin();
    EXPECT_EQ(Pref(" _LevelStars_5"), -1);
    EXPECT_TRUE(timer->IsCounting());
    EXPECT_FALSE(screen->btnWin->gameObject()->activeSelf());
}

TEST_F(MoravindCollectionTest, TheCountdownEndsOnceAndALevelEndsWithItsEventsAndAStarValueOnlyEverRaised) {
    E().prefs().SetInt("replay_level_moravinth", 1);
    E().prefs().SetInt("replay_level_now_moravinth", 2);
    Open();
    mv::MoravindGameplayManager* gm = mv::MoravindGameplayManager::Instance();
    mv::MoravendTimer* timer = gm->Timer();
    const mv::LevelInfo level = Loader()->CurrentLevelInfo();
    const std::string starKey = " _LevelStars_" + level.levelId;
    // The in-game screen writes the running countdown as minutes and seconds.
    mv::UiMoravindIngame* screen = Brain()->uiMoravindIngame.get();
    ASSERT_TRUE(screen->IsShow());
    EXPECT_TRUE(screen->objTimeLevel->activeSelf());
    timer->StartCounting(75.5f);
    RunFrames(2);
    EXPECT_EQ(screen->txtTime->text(), "01:15");
    // The countdown calls back once; time added afterwards waits until counting is switched on again.
    int timesUp = 0;
    auto original = timer->OnTimesUp;
    timer->OnTimesUp = [&] { ++timesUp; };
    timer->StartCounting(0.05f);
    RunSeconds(0.3);
    EXPECT_EQ(timesUp, 1);
    timer->AddTime(5.0f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(timer->CountTime(), 5.0f);
    timer->ResumeCounting();
    RunSeconds(0.5);
    EXPECT_LT(timer->CountTime(), 5.0f);
    EXPECT_EQ(timesUp, 1);
    timer->OnTimesUp = original;

    std::vector<std::string> heard;
    mv::EventManager* events = mv::EventManager::Instance();
    ASSERT_NE(events, nullptr);
    events->OnLevelEnd = [&] { heard.push_back("end"); };
    events->OnLevelLose = [&] { heard.push_back("lose"); };
    events->OnLevelWin = [&] { heard.push_back("win"); };
    // A loss stops the countdown, ends then loses, and stores no star value.
    gm->Endgame(LevelResult::Lose);
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "lose"}));
    EXPECT_FALSE(timer->IsCounting());
    EXPECT_FLOAT_EQ(timer->CountTime(), 0.0f);
    EXPECT_EQ(Pref(starKey), -1);
    // A slow win stores its value; a worse one later leaves a better stored value alone.
    struct Win {
        float elapsed;
        int stored;
    };
    for (Win w : {Win{level.levelBaseTime + 121.0f, 0}, Win{level.levelBaseTime + 61.0f, 1},
                  Win{level.levelBaseTime + 130.0f, 1}, Win{level.levelBaseTime, 2},
                  Win{level.levelBaseTime + 70.0f, 2}}) {
        SCOPED_TRACE(w.elapsed);
        heard.clear();
        timer->StartCounting(1000.0f);
        timer->UpdateTimer(w.elapsed);
        gm->Endgame(LevelResult::Win);
        EXPECT_EQ(heard, (std::vector<std::string>{"end", "win"}));
        EXPECT_EQ(Pref(starKey), w.stored);
    }
    EXPECT_FALSE(screen->IsShow());
    EXPECT_FALSE(screen->objTimeLevel->activeSelf());
}

TEST_F(MoravindCollectionTest, TheSimpleLevelManagersStartTheCountdownAtTheBaseTime) {
    E().prefs().SetInt("replay_level_moravinth", 1);
    E().prefs().SetInt("replay_level_now_moravinth", 2);
    Open();
    mv::MoravendTimer* timer = mv::MoravindGameplayManager::Instance()->Timer();
    const float base = Loader()->CurrentLevelInfo().levelBaseTime;
    timer->StopCounting();
    Brain()->uiMoravindIngame->Show(false, false);
    // The plain manager waits for the iris to open, then shows the in-game screen and starts the countdown.
    auto* plain = E().CreateObject("PlainLevel")->AddComponent<mv::LevelManager>();
    RunFrames(2);
    EXPECT_FALSE(timer->IsCounting());
    RunSeconds(2.0);
    EXPECT_EQ(plain->gameplayManager.get(), mv::MoravindGameplayManager::Instance());
    EXPECT_TRUE(timer->IsCounting());
    EXPECT_GT(timer->CountTime(), base - 2.0f);
    EXPECT_TRUE(Brain()->uiMoravindIngame->IsShow());
    plain->Endgame(LevelResult::Lose);
    EXPECT_FALSE(timer->IsCounting());
    // The fodder manager only starts the countdown.
    auto* fodder = E().CreateObject("FodderLevel")->AddComponent<mv::FodderLevelManager>();
    RunFrames(2);
    fodder->StartLevel();
    EXPECT_TRUE(timer->IsCounting());
    EXPECT_FLOAT_EQ(timer->CountTime(), base);
    EXPECT_FALSE(Brain()->uiMoravindIngame->IsShow());
    fodder->Endgame(LevelResult::Lose);
    EXPECT_FALSE(timer->IsCounting());
}

TEST_F(MoravindCollectionTest, ABinCountsEachSenderOnceAndTheBreakComesOnceAtHalfTimeInLongLevels) {
    E().prefs().SetInt("replay_level_moravinth", 1);
    E().prefs().SetInt("replay_level_now_moravinth", 7);  // spring clean: 200 s, wipe and two cans
    Open();
    auto tasks = E().FindObjectsOfType<mv::DiscardTask>();
    ASSERT_FALSE(tasks.empty());
    auto* cans = tasks.front();
    ASSERT_EQ(cans->targetSenders.size(), 2u);
    cans->OnDiscard(cans->targetSenders[0].get());
    cans->OnDiscard(cans->targetSenders[0].get());
    EXPECT_FALSE(cans->completed());
    EXPECT_EQ(cans->discardedAmount, 1);
    // Half the time gone: the next finished task brings the break, only once.
    mv::MoravendTimer* timer = mv::MoravindGameplayManager::Instance()->Timer();
    timer->StartCounting(100.0f);
    cans->OnDiscard(cans->targetSenders[1].get());
    EXPECT_TRUE(cans->completed());
    EXPECT_TRUE(mv::MoravellLevelManager::Instance()->showAdsFirst);
}

TEST_F(MoravindCollectionTest, AFlungItemStaysWhereItsFlingEndsUnderTheBinsFront) {
    E().prefs().SetInt("replay_level_moravinth", 1);
    E().prefs().SetInt("replay_level_now_moravinth", 7);  // spring clean: two cans and a bin
    Open();
    moravindtest::MoravindPlayer player(E());
    engine::SceneObject* can = player.Find("Can");
    ASSERT_NE(can, nullptr);
    auto* cans = E().FindObjectsOfType<mv::DiscardTask>().front();
    player.Press(moravindtest::MoravindPlayer::Screen(can));
    player.MoveTo(moravindtest::MoravindPlayer::Screen(engine::Vector2{3.3f, -4.4f}));
    RunSeconds(0.6);  // held over the bin's mouth until the can has caught up
    engine::Vector3 dropped = can->transform()->position();
    player.Release();
    RunSeconds(0.4);
    EXPECT_EQ(cans->discardedAmount, 1);
    EXPECT_TRUE(can->activeInHierarchy());
    EXPECT_NEAR(can->transform()->position().x, dropped.x, 0.05f);
    EXPECT_NEAR(can->transform()->position().y, dropped.y - 1.2f, 0.05f);
    // The bin's front is drawn after the can and covers it.
    std::vector<engine::DrawItem> items = engine::RenderQueue::Build(E(), *engine::Camera::main(E()));
    auto index = [&](const char* name) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].objectName == name) return static_cast<int>(i);
        return -1;
    };
    int canAt = index("Can"), frontAt = index("Front");
    ASSERT_GE(canAt, 0);
    ASSERT_GE(frontAt, 0);
    EXPECT_LT(canAt, frontAt);
    const engine::Rect& c = items[static_cast<size_t>(canAt)].rect;
    const engine::Rect& f = items[static_cast<size_t>(frontAt)].rect;
    EXPECT_TRUE(c.xMin() >= f.xMin() && c.xMax() <= f.xMax() && c.yMin() >= f.yMin() && c.yMax() <= f.yMax())
        << c.x << "," << c.y << " " << c.width << "x" << c.height;
}

TEST_F(MoravindCollectionTest, ThePagedSelectOpensUnlockedLevelsAndOffersLockedOnesInTheUnlockPopup) {
    Open(true);
    E().prefs().SetInt(" _LevelStars_0", 2);
    E().prefs().SetInt(" _LevelStars_1", 0);
    engine::UiDriver driver(E());
    ASSERT_TRUE(driver.Click("MoravindCanvas/MenuBackground/BtnPages"));
    RunSeconds(1.0);
    mv::UiSelectLevel* paged = Brain()->uiSelectLevel.get();
    ASSERT_TRUE(paged->IsShow());
    // A stored value v lights v + 1 stars.
    for (auto& cell : paged->arrItems) {
        if (cell->IsNativeAd() || cell->levelInfo.levelId.size() != 1 || cell->levelInfo.levelId[0] > '1')
            continue;
        const size_t lit = cell->levelInfo.levelId == "0" ? 3 : 1;
        for (size_t i = 0; i < cell->arrStars.size(); ++i)
            EXPECT_EQ(cell->arrStars[i]->sprite()->name, cell->starSprites[i < lit ? 0 : 1])
                << cell->levelInfo.levelId << " " << i;
    }
    ASSERT_EQ(paged->VisiblePages(), 2);
    // A level without a lock is open even without its unlock key; the locked ones show their lock.
    EXPECT_TRUE(paged->arrItems[4]->isUnlocked);
    EXPECT_FALSE(paged->arrItems[6]->isUnlocked);
    EXPECT_TRUE(paged->arrItems[6]->lockHolder->activeSelf());
    // The next arrow snaps to the second page.
    ASSERT_TRUE(ClickObject(driver, paged->btnNext->gameObject()));
    RunSeconds(1.5);
    EXPECT_EQ(paged->currentIndex, 1);
    EXPECT_NEAR(paged->scrollBar->horizontalNormalizedPosition(), 1.0f, 0.05f);
    // A scroll released short of half a page goes back; past it, on to the next page.
    for (auto [released, page] : {std::pair{0.3f, 0}, std::pair{0.6f, 1}}) {
        paged->scrollPos = released;
        paged->scrollBar->setHorizontalNormalizedPosition(released);
        RunSeconds(1.5);
        EXPECT_EQ(paged->currentIndex, page) << released;
        EXPECT_NEAR(paged->scrollBar->horizontalNormalizedPosition(), static_cast<float>(page), 0.05f)
            << released;
    }
    // The locked cell opens the unlock popup; its video opens the level and starts it.
    ASSERT_TRUE(ClickObject(driver, paged->arrItems[6]->btnSelect->gameObject()));
    RunSeconds(0.5);
    ASSERT_TRUE(Brain()->uiUnlockLevel->IsShow());
    ASSERT_TRUE(ClickObject(driver, Brain()->uiUnlockLevel->btnWatch->gameObject()));
    RunSeconds(4.0);
    EXPECT_EQ(Pref("_IS_LEVEL_6_UNLOCKED"), 1);
    EXPECT_TRUE(Loader()->IsLevelLoaded());
    EXPECT_EQ(Loader()->CurrentLevelIndex(), 6);
    EXPECT_FALSE(paged->IsShow());
    // The settings screen keeps its values and leads back to the select.
    Brain()->uiSetting->Open();
    ASSERT_TRUE(ClickObject(driver, Brain()->uiSetting->btnSfxDown->gameObject()));
    ASSERT_TRUE(ClickObject(driver, Brain()->uiSetting->btnVibration->gameObject()));
    EXPECT_NEAR(E().prefs().GetFloat("SFX_SETTING_VALUE_", 1.0f), 0.9f, 1e-4);
    EXPECT_EQ(Pref("VIBRATION_SETTING"), 0);
    EXPECT_EQ(Brain()->uiSetting->vibrationIcon->sprite()->name, Brain()->uiSetting->arrVibrateIcon[1]);
    ASSERT_TRUE(ClickObject(driver, Brain()->uiSetting->btnHome->gameObject()));
    RunSeconds(1.0);
    EXPECT_TRUE(Brain()->menuBackground->activeSelf());
    EXPECT_FALSE(mv::MoravindGameplayManager::Instance()->Timer()->IsCounting());
}

}  // namespace
