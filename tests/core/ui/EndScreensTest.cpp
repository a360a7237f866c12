/*
 * Puts the win and lose screens on a canvas over the loaded master scene and presses their buttons
 * as a player would. The effects are read from several places: the ad requests caught by an
 * AdRecorder, the saved preferences, the game manager's state, the analytics events and the
 * positions of the buttons. The game manager is told which minigame is running before the screens
 * are built, since most ad placements end in that name. Rewards are held back by the recorder, so
 * a test can look at the state before and after a video pays out.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UISetting.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/ui/PopupRateGame.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "services/ads/PopupPackIAP.h"
#include "tests/core/ui/AdRecorder.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;

namespace {

class EndScreensTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        ASSERT_NE(GM(), nullptr);
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_KNIFE_HIT;
        GM()->levelNow = static_cast<int>(LEVEL_NAME::LVL_KNIFE_HIT);
        // The canvas goes into the scene loaded last, the place a running minigame would have.
        canvas_ = engine::UiFactory::CreateCanvas(*E().scenes().GetSceneAt(E().scenes().sceneCount() - 1),
                                                  "MinigameCanvas", 10);
        win_ = BuildUIGameWin(canvas_);
        loseNormal_ = BuildUILoseNormal(canvas_);
        gameLose_ = BuildUIGameLose(canvas_);
        highscore_ = BuildUILoseHighscore(canvas_);
        RunFrames(1);
    }
    engine::SceneObject* canvas_ = nullptr;
    UIGameWin* win_ = nullptr;
    UILoseNormal* loseNormal_ = nullptr;
    UIGameLose* gameLose_ = nullptr;
    UILoseHighscore* highscore_ = nullptr;
};

TEST_F(EndScreensTest, EveryNavigationButtonNamesTheRunningMinigame) {
    // Showing and finding the button are stored as functions, because each case must open its
    // screen afresh and read the button after that.
    struct Case {
        const char* what;
        std::function<void()> show;
        std::function<engine::Button*()> button;
        ScreenAds::Kind kind;
        const char* placement;
    };
    const Case cases[] = {
        {"win replay", [&] { win_->Show(true, false); }, [&] { return win_->btnReplay.get(); },
         ScreenAds::Kind::Interstitial, "it_w_next_LVL_KNIFE_HIT"},
        {"win home", [&] { win_->Show(true, false); }, [&] { return win_->btnHome.get(); },
         ScreenAds::Kind::Interstitial, "it_w_home_LVL_KNIFE_HIT"},
        {"lose replay", [&] { loseNormal_->Show(true); }, [&] { return loseNormal_->btnKeepGoing.get(); },
         ScreenAds::Kind::Interstitial, "it_lose_rlay_LVL_KNIFE_HIT"},
        {"lose home", [&] { loseNormal_->Show(true); }, [&] { return loseNormal_->btnNoThanks.get(); },
         ScreenAds::Kind::Interstitial, "it_lose_home_LVL_KNIFE_HIT"},
        {"challenge replay", [&] { gameLose_->Show(true); }, [&] { return gameLose_->btnNoThanks.get(); },
         ScreenAds::Kind::Interstitial, "it_lose_LVL_KNIFE_HIT"},
        {"challenge home", [&] { gameLose_->Show(true); }, [&] { return gameLose_->btnMoreGames.get(); },
         ScreenAds::Kind::InterstitialInGame, "inter_end_game_lose_home"},
        {"score replay", [&] { highscore_->Show(true); }, [&] { return highscore_->btnKeepGoing.get(); },
         ScreenAds::Kind::Interstitial, "it_lose_rlay_LVL_KNIFE_HIT"},
        {"score home", [&] { highscore_->Show(true); }, [&] { return highscore_->btnNoThanks.get(); },
         ScreenAds::Kind::Interstitial, "it_lose_home_LVL_KNIFE_HIT"},
    };
    // Challenge home is the odd one out: its placement is a fixed text without the minigame's
    // name, and its kind is InterstitialInGame.
    for (const Case& c : cases) {
        // A recorder per case starts with no requests, so a button that asks for nothing cannot
        // pass on the request of the case before it.
        testsupport::AdRecorder ads;
        c.show();
        RunFrames(1);
        c.button()->Press();
        ASSERT_FALSE(ads.requests.empty()) << c.what;
        EXPECT_EQ(ads.requests.back().first, c.kind) << c.what;
        EXPECT_EQ(ads.Last(), c.placement) << c.what;
        RunSeconds(1.5);  // let the navigation settle before the next case
        // The navigation just triggered can change which minigame counts as running, so both
        // values are set again for the next placement.
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_KNIFE_HIT;
        GM()->levelNow = static_cast<int>(LEVEL_NAME::LVL_KNIFE_HIT);
    }
}

// winNormal counts the first three wins and then stays at 3. The fourth win finds it full and sets
// showRate to 1; the fifth changes neither value.
TEST_F(EndScreensTest, RatePromptComesOnceOnTheFourthWin) {
    for (int n = 1; n <= 5; ++n) {
        // Hiding first makes each Show(true) a new opening of the screen.
        win_->Show(false, false);
        win_->Show(true, false);
        EXPECT_EQ(E().prefs().GetInt("winNormal", 0), std::min(n, 3)) << n;
        EXPECT_EQ(E().prefs().GetInt("showRate", 0), n >= 4 ? 1 : 0) << n;
        if (n == 4) {
            // The prompt follows the win with a short delay: not yet there at the fourth Show, but
            // up within 0.6 s. Instantiated() is asked first so that the check reaches for the
            // popup only when one exists.
            EXPECT_FALSE(UI::PopupRateGame::Instantiated() && UI::PopupRateGame::Instance()->IsShow());
            RunSeconds(0.6);
            ASSERT_NE(UI::PopupRateGame::Instance(), nullptr);
            EXPECT_TRUE(UI::PopupRateGame::Instance()->IsShow());
        }
    }
    win_->Show(false, false);
    int before = E().prefs().GetInt("winNormal", 0);
    EXPECT_EQ(before, 3);  // hiding touches nothing
}

TEST_F(EndScreensTest, ReplayAndHomeSetPlayingCounterAndContinueFlags) {
    testsupport::AdRecorder ads;
    win_->typeWin = TypeWin::REPLAY_LEVEL;
    GM()->isPlaying = 2;
    win_->OnClickBtnReplay();
    // Replay adds one to the running count, 2 to 3, while going home sets it back to 0.
    EXPECT_EQ(GM()->isPlaying, 3);
    win_->OnClickHome();
    EXPECT_EQ(GM()->isPlaying, 0);

    // Replays of the soccer minigame go straight back into the mode that was played.
    GM()->levelNow = static_cast<int>(LEVEL_NAME::LVL_SOCCER_WC);
    auto* menu = canvas_->CreateChild("Menu")->AddComponent<SimpleLevelMenuManager>();
    menu->Awake();
    // The mode is set after Awake, so nothing Awake does can replace it before the replay reads
    // it.
    menu->gameMode = SimpleLevelMenuManager::kModePvp;
    win_->OnClickBtnReplay();
    EXPECT_EQ(E().prefs().GetInt("Continue_Level_Soccer_Pvp", 0), 1);
    // Only the flag of the mode that was played is set; the campaign must not continue after a
    // player-versus-player match.
    EXPECT_EQ(E().prefs().GetInt("Continue_Level_Soccer_Campaign", 0), 0);
}

TEST_F(EndScreensTest, SkipLevelAdvancesTheCounterOnlyWhenTheVideoPays) {
    testsupport::AdRecorder ads;
    auto* level = canvas_->CreateChild("Level")->AddComponent<LevelControl>();
    level->LEVEL_KEY = "KnifeLevel";
    level->Init();
    // The screen skips levels through this link, so it is set before the skip button is shown and
    // pressed.
    loseNormal_->levelControl = level;
    loseNormal_->ShowSkipLevel();
    loseNormal_->Show(true);
    RunFrames(1);
    loseNormal_->btnSkipLevel->Press();
    EXPECT_EQ(ads.Last(), "video_lose_skip_LVL_KNIFE_HIT");
    // The press has asked for the video, but the counter stays at 0 until the reward is granted. A
    // video that never pays therefore leaves the level as it was.
    EXPECT_EQ(level->GetLevel(), 0);
    ads.Grant();
    EXPECT_EQ(level->GetLevel(), 1);
}

// The buttons of each end screen never cover each other, before or after they make room for an MREC.
TEST_F(EndScreensTest, ButtonsKeepApartWhenTheyMakeRoomForAnMrec) {
    struct Case {
        const char* what;
        std::function<void()> adjust;
        std::vector<engine::RectTransform*> buttons;
    };
    const Case cases[] = {
        {"lose normal",
         [&] { loseNormal_->AdjustButtonsForMREC(false); },
         {loseNormal_->btnKeepGoingRect.get(), loseNormal_->btnNoThanksRect.get(),
          loseNormal_->btnSkipLevelRect.get()}},
        {"lose highscore",
         [&] { highscore_->AdjustButtonsForMREC(false); },
         {highscore_->btnKeepGoingRect.get(), highscore_->btnNoThanksRect.get()}},
        {"win",
         [&] { win_->AdjustButtonsForMREC(false); },
         {win_->btnReplayRect.get(), win_->btnHomeRect.get()}},
    };
    // Gives left, bottom, right and top, with the anchored position taken as the centre: position
    // (0, -900) and size (400, 100) become -200, -950, 200, -850. Comparing two boxes this way
    // holds while the buttons share a parent and anchors, have centred pivots and are not scaled.
    auto box = [](engine::RectTransform* r) {
        engine::Vector2 p = r->anchoredPosition(), s = r->sizeDelta();
        return std::array<float, 4>{p.x - s.x / 2, p.y - s.y / 2, p.x + s.x / 2, p.y + s.y / 2};
    };
    // The comparisons are strict, so buttons that merely touch do not overlap: spans 0 to 100 and
    // 100 to 200 fail on 100 < 100.
    auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    for (const Case& c : cases) {
        // The plain layout has to come first, because the adjustment moves the buttons and is not
        // undone.
        for (bool mrec : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (mrec ? " over an MREC" : ""));
            if (mrec) c.adjust();
            // Starting j after i compares each pair once and never a button with itself; three
            // buttons make three pairs.
            for (size_t i = 0; i < c.buttons.size(); ++i)
                for (size_t j = i + 1; j < c.buttons.size(); ++j)
                    EXPECT_FALSE(overlap(box(c.buttons[i]), box(c.buttons[j]))) << i << " and " << j;
        }
    }
}

TEST_F(EndScreensTest, CappedCollabPlacesButtonsAtOnceAndHighscoreShowsTheBest) {
    // False places the buttons within the call, so the positions can be read without running a
    // frame.
    loseNormal_->AdjustButtonsForMREC(false);
    EXPECT_FLOAT_EQ(loseNormal_->btnKeepGoingRect->anchoredPosition().y, loseNormal_->mrecButtonPosY);
    EXPECT_FLOAT_EQ(loseNormal_->btnSkipLevelRect->anchoredPosition().y, loseNormal_->mrecButtonSkipPosY);
    // Animated: the move takes timeMoveButton seconds of unscaled time, also while the game is paused.
    // (The shared layout keeps its buttons above the ad area from the start; a scene that moves them
    // gives its own line.)
    float start = win_->btnHomeRect->anchoredPosition().y;
    // The target is set 200 above the current place, to leave a distance on which a halfway
    // position can be told from both ends.
    win_->mrecButtonPosY = start + 200.0f;
    E().time().timeScale = 0.0f;
    win_->AdjustButtonsForMREC(true);
    // After 0.1 s the button must have left its start and not yet arrived; after 0.3 s in all it
    // must be there. A much longer or shorter timeMoveButton breaks one of these checks. With the
    // time scale at 0, a move on scaled time would not start at all.
    RunSeconds(0.1);
    float midway = win_->btnHomeRect->anchoredPosition().y;
    EXPECT_GT(midway, start + 1.0f);
    EXPECT_LT(midway, win_->mrecButtonPosY - 1.0f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(win_->btnHomeRect->anchoredPosition().y, win_->mrecButtonPosY);
    E().time().timeScale = 1.0f;

    // The marks and figures the player reads: a new best is the best shown, and a run without a point
    // is never a new best (it beats nothing, even a best of 0).
    struct Case {
        int score, best;
        bool newBest;
        bool marks;
        const char* bestShown;
    };
    // In {3, 0} the best passed in is still the old 0, yet 3 is shown, because the new score
    // replaces it. In {5, 12} the earlier 12 stands and no marks appear.
    for (Case k : {Case{12, 12, true, true, "12"}, Case{3, 0, true, true, "3"}, Case{0, 0, true, false, "0"},
                   Case{5, 12, false, false, "12"}}) {
        highscore_->Init(k.score, k.best, k.newBest);
        EXPECT_EQ(highscore_->objectNewBest->activeSelf(), k.marks) << k.score << "/" << k.best;
        EXPECT_EQ(highscore_->objectConfetti->activeSelf(), k.marks) << k.score << "/" << k.best;
        EXPECT_EQ(highscore_->txtYourScore->text(), std::to_string(k.score));
        EXPECT_EQ(highscore_->txtBestScore->text(), k.bestShown) << k.score << "/" << k.best;
    }
}

TEST_F(EndScreensTest, ChallengeLoseHidesNoAdsForPassOwnersAndReplaysAfterTheVideo) {
    RunSeconds(2.0);  // the analytics hub is up
    // The pass is granted before the screen opens, since the button's visibility is checked right
    // after Show.
    Store()->SetNoAds();
    Store()->SetDisplayLevel(4);
    // The loss events already logged are counted first, so the check below covers the one added by
    // showing the screen.
    size_t loses = Events("corvid_level_lose").size();
    gameLose_->Show(true);
    EXPECT_FALSE(gameLose_->btnNoAds->gameObject()->activeSelf());
    // Showing it reports the loss of the displayed level as stuck.
    auto events = Events("corvid_level_lose");
    // This has to hold before back() is read, which is undefined on an empty list.
    ASSERT_EQ(events.size(), loses + 1);
    EXPECT_EQ(events.back()["params"]["reason"], "stuck_level");
    EXPECT_EQ(events.back()["params"]["level"], 4);
    RunFrames(1);
    // Made after the screen has opened, so it holds requests from here on.
    testsupport::AdRecorder ads;
    gameLose_->btnKeepGoing->Press();
    EXPECT_EQ(ads.Last(), "video_keep_going");
    // Asking for the video must not start the level; loading begins when the reward is granted.
    EXPECT_FALSE(GM()->IsLevelLoading());
    ads.Grant();
    EXPECT_TRUE(GM()->IsLevelLoading());
    // The reload has to finish before the next button is pressed, or two navigations would run
    // into each other.
    RunSeconds(1.5);
    // More games leaves for the hub and remembers that the player found the way there.
    EXPECT_EQ(E().prefs().GetInt("HandLoseGame", 0), 0);
    gameLose_->btnMoreGames->Press();
    EXPECT_EQ(E().prefs().GetInt("HandLoseGame", 0), 1);
    EXPECT_TRUE(Ui()->uiChooseLevel->IsShow());
}

TEST_F(EndScreensTest, SettingsAndNoAdsButtonsOpenTheirPopups) {
    struct Case {
        const char* what;
        std::function<void()> show;
        std::function<engine::Button*()> button;
        std::function<UICanvas*()> popup;
    };
    // The list's button is looked up by its object name. A missing child gives null, which the
    // assertion in the loop reports instead of crashing on the press.
    auto listNoAds = [&]() -> engine::Button* {
        engine::Transform* t = Ui()->uiChooseLevel->transform()->Find("BtnNoAds");
        return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    };
    // The popups are of different classes; the casts to their shared base let one loop show, hide
    // and query them.
    const Case cases[] = {
        {"challenge lose settings", [&] { gameLose_->Show(true); },
         [&] { return gameLose_->btnMoreSetting.get(); },
         [&] { return static_cast<UICanvas*>(Ui()->uISetting.get()); }},
        {"challenge lose no-ads", [&] { gameLose_->Show(true); }, [&] { return gameLose_->btnNoAds.get(); },
         [&] { return static_cast<UICanvas*>(Ui()->PopupPackIAP.get()); }},
        {"minigame list no-ads", [&] { Ui()->OpenChooseLevel(true); }, listNoAds,
         [&] { return static_cast<UICanvas*>(Ui()->PopupPackIAP.get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UICanvas* popup = c.popup();
        ASSERT_NE(popup, nullptr);
        // The popup is closed beforehand, so finding it open later proves that the press opened
        // it.
        popup->Show(false, false);
        c.show();
        RunFrames(1);
        engine::Button* button = c.button();
        ASSERT_NE(button, nullptr);
        button->Press();
        RunSeconds(0.5);
        EXPECT_TRUE(popup->IsShow());
        // This also fails if a parent is inactive, which would keep the popup off the screen.
        EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
        // Both the popup and the lose screen are closed, so neither is left over the next case.
        popup->Show(false, false);
        gameLose_->Show(false);
    }
}

// Closing the banner moves the win buttons to mrecButtonPosY, except while the rate popup is up,
// when they stay where they are.
TEST_F(EndScreensTest, AClosedCollabBannerLeavesTheWinButtonsWhileTheRatePopupShows) {
    for (bool rateShowing : {true, false}) {
        SCOPED_TRACE(rateShowing ? "rate popup showing" : "no rate popup");
        win_->Show(true, false);
        RunFrames(1);
        // A known starting height makes the two outcomes distinct: still at -900, or moved to
        // mrecButtonPosY.
        win_->btnReplayRect->setAnchoredPosition({0, -900});
        if (rateShowing) {
            UI::PopupRateGame::Instance()->Show();
        } else if (UI::PopupRateGame::Instantiated()) {
            UI::PopupRateGame::Instance()->Hide();
        }
        RunFrames(1);
        win_->OnCloseCollabBanner();
        // A full second leaves time for an animated move to end before the height is compared.
        RunSeconds(1.0);
        EXPECT_FLOAT_EQ(win_->btnReplayRect->anchoredPosition().y,
                        rateShowing ? -900.0f : win_->mrecButtonPosY);
        win_->Show(false, false);
    }
}

}  // namespace
