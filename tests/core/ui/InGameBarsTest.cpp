/*
 * Drives the in-game bars, the hub list, the unlock popup, the loading screen and a side panel
 * inside the loaded master scene, by pressing buttons, advancing time and reading back the state.
 * The fixture puts a four-minigame record into the store and has the hub list rebuilt from it, and
 * that order decides what next and home lead to. Tests that need a running minigame from the hub
 * call Playing first. Ad requests land in a local AdRecorder, whose Grant pays a pending video, so
 * the state before and after payment can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "core/ui/LoadingCanvas.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILeftMove.h"
#include "core/ui/UiController.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/ui/AdRecorder.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace Pelican;

namespace {

// The master scene with a small hub record: order A, B, C, D, and C locked behind three videos.
class InGameBarsTest : public testsupport::MasterSceneTest {
protected:
    // Cast to int, each of these values is the level's number in the store and its index in
    // nameGame. That number is not the hub index: C sits at hub index 2 whatever its enum value
    // is.
    static constexpr LEVEL_NAME A = LEVEL_NAME::LVL_KNIFE_HIT;
    static constexpr LEVEL_NAME B = LEVEL_NAME::LVL_TIC_TAC_TOE;
    static constexpr LEVEL_NAME C = LEVEL_NAME::LVL_LUDO;
    static constexpr LEVEL_NAME D = LEVEL_NAME::LVL_FLAPPY_DUNK;

    // Works on a copy of the store's record and then points the store at that copy, so the edits
    // below go to record_. The copy is a fixture member because the store keeps its address for
    // the whole test.
    void SetUp() override {
        MasterSceneTest::SetUp();
        LoadMaster();
        ASSERT_NE(GM(), nullptr);
        record_ = *Store()->dataLevel;
        record_.ListLevelChoose = {A, B, C, D};
        // The entry holds the level, the number of videos that open it and the level number the
        // popup shows as the other way in.
        record_.ListLevelLock = {{C, 3, 5}};
        // The name is written by enum value, so a table too short for C is grown before the write.
        if (record_.nameGame.size() <= static_cast<size_t>(C)) record_.nameGame.resize(44);
        record_.nameGame[static_cast<size_t>(C)] = "LUDO";
        Store()->dataLevel = &record_;
        // The rebuild carries the new record into GM()->ListLevelChoose, which Playing indexes.
        // Without it the hub would still hold the order from before the record was replaced.
        Ui()->uiChooseLevel->ResetListLevelChoose();
        bar_ = Ui()->uiInGameNormal.get();
    }
    // Takes a position in the hub order, not an enum value, and fills in the level from it:
    // Playing(3) makes D the running minigame. The bar is shown last because it works out its next
    // level from these fields.
    void Playing(int hubIndex) {
        GM()->levelEnterChoose = hubIndex;
        LEVEL_NAME level = GM()->ListLevelChoose[static_cast<size_t>(hubIndex)];
        GM()->CurrentMinigamePlaying = level;
        GM()->levelNow = static_cast<int>(level);
        // Hiding first makes the second call a fresh showing even if the bar was already up, and
        // the one-jump limit and the button pulse both count from a showing.
        bar_->Show(false, false);
        bar_->Show(true, false);
    }
    DataLevel record_;
    UIInGameNormal* bar_ = nullptr;
};

// Hearts are saved in the store, and the second reset makes the list take them in. B and D move to
// the front, and A and C follow in their record order.
TEST_F(InGameBarsTest, HubOrderPutsFavouritesFirst) {
    Store()->SetHeartLevel(static_cast<int>(B), true);
    Store()->SetHeartLevel(static_cast<int>(D), true);
    Ui()->uiChooseLevel->ResetListLevelChoose();
    EXPECT_EQ(GM()->ListLevelChoose, (std::vector<LEVEL_NAME>{B, D, A, C}));
}

TEST_F(InGameBarsTest, NextWrapsToTheFirstAndJumpsOncePerShowing) {
    testsupport::AdRecorder ads;
    Playing(3);  // D, the last of the hub order
    // Hub index 3 is the last of four, so the step to 4 wraps to 0.
    EXPECT_EQ(bar_->levelNext, 0);
    bar_->btnNextLevel->Press();
    EXPECT_EQ(GM()->levelEnterChoose, 0);
    EXPECT_EQ(GM()->CurrentMinigamePlaying, A);
    EXPECT_EQ(ads.Last(), "it_next_LVL_FLAPPY_DUNK");  // named after the minigame being left
    // Counted after the first jump has asked for its ad, so any growth from here on would come
    // from the second tap.
    size_t requests = ads.requests.size();
    bar_->ChangeNextLevel(false);  // a second tap while the jump runs
    EXPECT_EQ(ads.requests.size(), requests);
    EXPECT_EQ(GM()->levelEnterChoose, 0);
}

// Follows a locked next level from the bar to the popup, through three paid videos, to the open
// button that finally starts it. Until that button is pressed B stays the current minigame.
TEST_F(InGameBarsTest, LockedNextMinigameGoesThroughTheUnlockPopup) {
    testsupport::AdRecorder ads;
    Playing(1);  // B; next is C, locked
    bar_->OnClickBtnNextLevel();
    PopUpUnlockLevel* popup = Ui()->uiChooseLevel->popUpUnlockLevel.get();
    ASSERT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->numChoose, static_cast<int>(C));
    EXPECT_EQ(popup->txtVideo->text(), "OR WATCH 3 VIDEOS");
    EXPECT_EQ(popup->txtVideoBtn->text(), "0/3");
    EXPECT_EQ(GM()->CurrentMinigamePlaying, B);  // nothing loads from the bar
    RunFrames(1);
    // Each round asks for one video and pays it. The count starts at 0/3, so the third Grant
    // reaches the limit and opens the level.
    for (int i = 0; i < 3; ++i) {
        popup->btnUnlockVideo->Press();
        EXPECT_EQ(ads.Last(), "Unlock_LVL_LUDO");
        ads.Grant();
    }
    // This getter answers true while the level is locked, so false means it is now open.
    EXPECT_FALSE(Store()->GetUnlockLvl(C));
    EXPECT_EQ(popup->txtVideo->text(), "LUDO");
    EXPECT_TRUE(popup->btnOpenGame->gameObject()->activeSelf());
    RunFrames(1);
    popup->btnOpenGame->Press();
    EXPECT_EQ(GM()->CurrentMinigamePlaying, C);
    // The popup was given a level number, yet the hub index has to follow as well: C is third in
    // the order, hence 2.
    EXPECT_EQ(GM()->levelEnterChoose, 2);
}

// Init takes the level number, the index of its entry in ListLevelLock and a callback, left empty
// here. The three calls cover an index outside the list, a normal entry and an entry whose videos
// have already been watched.
TEST_F(InGameBarsTest, UnlockPopupCases) {
    PopUpUnlockLevel* popup = Ui()->uiChooseLevel->popUpUnlockLevel.get();
    record_.ListLevelLock = {{C, 1, 4}, {D, 2, 6}};
    // An entry that is missing keeps the minigame locked, offers no video and says why.
    bool lockedState = Store()->GetUnlockLvl(C);
    // The list has two entries, so index 7 points at none. Neither button may appear, since there
    // is no video count to offer and no unlock to act on.
    popup->Init(static_cast<int>(C), 7, {});
    EXPECT_EQ(Store()->GetUnlockLvl(C), lockedState);
    EXPECT_FALSE(popup->btnUnlockVideo->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btnOpenGame->gameObject()->activeSelf());
    EXPECT_TRUE(log_.Contains("no video lock entry 7 for LVL_LUDO; the minigame stays locked"));
    // Entry 0 asks for one video, which also tests the singular: "1 VIDEO" here against "3 VIDEOS"
    // in the test above.
    popup->Init(static_cast<int>(C), 0, {});
    EXPECT_EQ(popup->txtVideo->text(), "OR WATCH 1 VIDEO");
    EXPECT_EQ(popup->txtLimitLevel->text(), "LEVEL 4");
    // A count already reached unlocks at once.
    Store()->SetVideoUnlockLvl(D, 2);
    // Entry 1 needs two videos and two are already saved. The count is set before Init because
    // Init is what compares them.
    popup->Init(static_cast<int>(D), 1, {});
    EXPECT_FALSE(Store()->GetUnlockLvl(D));
    EXPECT_FALSE(popup->txtLimitLevel->gameObject()->activeSelf());
}

// Started from the list screen's scene data: idle, then the extra animations in turn, each once, with the
// interval of idle between them.
TEST_F(InGameBarsTest, TheListSitsAboveTheAdAreaAndItsShowingLeavesAnyModeForTheLobbyMusic) {
    UIChooseLevel* list = Ui()->uiChooseLevel.get();
    struct Case {
        bool ads;
        float parent, scroll;
    };
    // The heights are the bottom edges of the two rectangles. With ads they rise from 170 to 336
    // and from 186 to 340.
    for (Case c : {Case{true, 336.0f, 340.0f}, Case{false, 170.0f, 186.0f}}) {
        SCOPED_TRACE(c.ads);
        // offsetMin holds x and y together, so x is remembered to show that setting the height
        // leaves the left edge alone.
        float x = list->rectScroll->offsetMin().x;
        list->SetSizeParentListGame(c.ads);
        EXPECT_FLOAT_EQ(list->rectParentListGames->offsetMin().y, c.parent);
        EXPECT_FLOAT_EQ(list->rectScroll->offsetMin().y, c.scroll);
        EXPECT_FLOAT_EQ(list->rectScroll->offsetMin().x, x);
    }
    auto& audio = E().System<engine::AudioSystem>();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_TRUE(sound && sound->soundData && !sound->soundData->AudiosLobby.empty());
    // Adds up the starts of every lobby clip, so the check holds whichever of them is played.
    auto lobbyStarts = [&] {
        int n = 0;
        for (const auto& clip : sound->soundData->AudiosLobby) n += audio.CountStarts(clip->name);
        return n;
    };
    // The list is hidden before the mode is changed, so the Show below is a real opening. The
    // count is taken between the two, which leaves exactly one new start to that opening.
    list->Show(false, false);
    GM()->MINIGAME_CURRENT_MODE = 2;
    int before = lobbyStarts();
    list->Show(true, false);
    EXPECT_EQ(GM()->MINIGAME_CURRENT_MODE, 0);
    EXPECT_EQ(lobbyStarts(), before + 1);
}

TEST_F(InGameBarsTest, AListWithoutItsCharacterSaysSoWhenItStarts) {
    const std::string error = "SkeletonGraphic or animations list is not set!";
    // Counts whole messages equal to the error text. The log is not cleared, so the expected total
    // grows by one with each incomplete list.
    auto said = [&] {
        auto errors = log_.Messages(engine::LogLevel::Error);
        return std::count(errors.begin(), errors.end(), error);
    };
    // Zero at this point shows that the scene's own list has its character and animations.
    ASSERT_EQ(said(), 0);
    // A character with nothing to play is as incomplete as no character.
    UIChooseLevel* noAnimations = E().CreateObject("ListWithoutAnimations")->AddComponent<UIChooseLevel>();
    noAnimations->skeletonGraphic = Ui()->uiChooseLevel->skeletonGraphic;
    // The complaint comes when the component starts, which takes a frame. The graphic is assigned
    // before that frame, so only the animations are lacking.
    RunFrames(1);
    EXPECT_EQ(said(), 1);
    E().CreateObject("BareList")->AddComponent<UIChooseLevel>();
    RunFrames(1);
    EXPECT_EQ(said(), 2);
}

TEST_F(InGameBarsTest, TheListCharacterIdlesBetweenItsExtraAnimations) {
    UIChooseLevel* list = Ui()->uiChooseLevel.get();
    list->Show(true, false);
    engine::AnimationState* state = list->skeletonGraphic->state();
    ASSERT_NE(state, nullptr);
    // An empty track gives an empty name, so a comparison fails with a readable message instead of
    // following a null entry.
    auto playing = [&] {
        auto entry = state->GetCurrent(0);
        return entry ? entry->animationName() : std::string();
    };
    // The times below count from this call, and the checks fall at 0.5, 3.2, 12.2, 13.5 and 23.5
    // s. Each lies a little past the expected change, so frame rounding cannot move it across.
    list->StartCoroutine(list->DelayNextAnimation());
    RunSeconds(0.5);
    EXPECT_EQ(playing(), "idle");
    EXPECT_TRUE(state->GetCurrent(0)->Loop);
    RunSeconds(2.7);  // 3 s after the start
    EXPECT_EQ(playing(), "wave");
    EXPECT_FALSE(state->GetCurrent(0)->Loop);
    // The idle loop's first lap started the interval's wait at 2 s: the next extra animation follows 10 s
    // later, and after it the idle again.
    RunSeconds(9.0);  // 12.2 s
    EXPECT_EQ(playing(), "jump");
    RunSeconds(1.3);  // the 1 s jump is over
    EXPECT_EQ(playing(), "idle");
    RunSeconds(10.0);  // 10 s of idle after the jump: the list starts again
    EXPECT_EQ(playing(), "wave");
}

// The button works as a toggle: the first press saves the heart and shows the label, the second
// takes both away. No frame runs in between, so neither may wait for an animation or a later save.
TEST_F(InGameBarsTest, HeartSavesAtOnceAndShowsTheMovedLabel) {
    Playing(0);
    bar_->btnHeart->Press();
    EXPECT_TRUE(Store()->GetIsHeartLevel(static_cast<int>(A)));
    ASSERT_TRUE(bar_->txtMoveTopList->gameObject()->activeSelf());
    // Read before any frame has passed, so this is the position the label starts from.
    EXPECT_EQ(bar_->txtMoveTopList->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition(),
              engine::Vector2(0, 500));
    bar_->btnHeart->Press();
    EXPECT_FALSE(Store()->GetIsHeartLevel(static_cast<int>(A)));
    EXPECT_FALSE(bar_->txtMoveTopList->gameObject()->activeSelf());
}

TEST_F(InGameBarsTest, MergeGamesHideNextAndMoveTheButtons) {
    // Only levelNow is set, because this level is not in the four-entry hub list that Playing
    // reads from.
    GM()->levelNow = static_cast<int>(LEVEL_NAME::LVL_MERGE_ANIMAL);
    bar_->Show(false, false);
    bar_->Show(true, false);
    EXPECT_FALSE(bar_->btnNextLevel->gameObject()->activeSelf());
    // Home and heart stand in one column at x 114, with 148 units between them.
    EXPECT_EQ(bar_->btnHome->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition(),
              engine::Vector2(114, -70));
    EXPECT_EQ(bar_->btnHeart->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition(),
              engine::Vector2(114, -218));
}

TEST_F(InGameBarsTest, TheNextButtonPulsesFromEachShowing) {
    Playing(0);
    engine::Transform* next = bar_->btnNextLevel->transform();
    // No frame has run since the showing, so the scale is still at its starting value.
    EXPECT_FLOAT_EQ(next->localScale().x, 1.0f);
    RunSeconds(0.3);
    EXPECT_GT(next->localScale().x, 1.02f);  // on its way to 1.1 and back
}

// The challenge bar: its label, the list, home and a skip paid by a video that replays the running minigame.
TEST_F(InGameBarsTest, ChallengeBarButtons) {
    UIInGameChallenge* bar = Ui()->uiInGameChallenge.get();
    GM()->typeLevelPlay = TypeLevelPlay::CHALLENGE;
    GM()->LevelDisplay = 7;
    // Init writes the label from LevelDisplay, so the number has to be set before the call.
    bar->Init();
    EXPECT_EQ(bar->txtLevel->text(), "LEVEL 7");
    struct Case {
        const char* what;
        engine::Button* button;
        ScreenAds::Kind kind;
        const char* placement;
        bool atHub;  // the list is up afterwards
    };
    // The first two buttons lead to the hub after an interstitial; the third stays in the game and
    // needs a rewarded video.
    const Case cases[] = {
        {"level", bar->btnLevel.get(), ScreenAds::Kind::Interstitial, "inter_choose_level", true},
        {"home", bar->btnHome.get(), ScreenAds::Kind::Interstitial, "inter_choose_home", true},
        {"skip", bar->btnSkip.get(), ScreenAds::Kind::Rewarded, "video_btn_skip_lvl", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round starts from a running A, since the round before may have ended at the hub.
        // The wait lets the load finish, otherwise a later IsLevelLoading could be true because of
        // this load and not the button.
        GM()->LoadAddressbleLevel(static_cast<int>(A));
        GM()->CurrentMinigamePlaying = A;
        RunSeconds(1.5);
        ASSERT_FALSE(GM()->IsLevelLoading());
        bar->Show(true, false);
        RunFrames(1);
        // A new recorder for each round keeps the earlier buttons' requests out of the checks.
        testsupport::AdRecorder ads;
        c.button->Press();
        ASSERT_FALSE(ads.requests.empty());
        EXPECT_EQ(ads.requests.back().first, c.kind);
        EXPECT_EQ(ads.Last(), c.placement);
        // Read straight after the press: the interstitial cases reach the hub without a Grant.
        EXPECT_EQ(Ui()->uiChooseLevel->IsShow(), c.atHub);
        if (c.kind != ScreenAds::Kind::Rewarded) continue;
        EXPECT_FALSE(GM()->IsLevelLoading());  // nothing before the video pays
        ads.Grant();
        EXPECT_TRUE(GM()->IsLevelLoading());
        RunSeconds(1.5);
        EXPECT_EQ(GM()->levelNow, static_cast<int>(A));  // the same minigame again
        // A skip replays the minigame without moving the challenge number on.
        EXPECT_EQ(GM()->LevelDisplay, 7);
    }
}

TEST_F(InGameBarsTest, HomeAsksForTheInterstitialFirst) {
    testsupport::AdRecorder ads;
    Playing(0);
    // Set by hand so that the 0 below can only come from pressing home. The placement is
    // "it_home_" followed by the name of the minigame being left.
    GM()->isPlaying = 1;
    bar_->btnHome->Press();
    EXPECT_EQ(ads.Last(), "it_home_LVL_KNIFE_HIT");
    EXPECT_EQ(GM()->isPlaying, 0);
}

TEST_F(InGameBarsTest, LoadingOverlayTimings) {
    LoadingCanvas* loading = Ui()->Loading.get();
    bool opened = false;
    // The circle has shrunk to nothing by 0.4 s, but the callback waits until 0.5 s, so whatever
    // it changes happens behind a fully covered screen.
    loading->OpenLoading([&] { opened = true; });
    RunSeconds(0.4);
    EXPECT_FALSE(opened);
    EXPECT_NEAR(loading->circleMask->transform()->localScale().x, 0.0f, 1e-3f);
    RunSeconds(0.1);
    EXPECT_TRUE(opened);
    // An empty callback is accepted. The closing takes 0.5 s: the screen still covers at 0.45 s,
    // and by 0.55 s it is gone and its object inactive.
    loading->CloseLoading({});
    RunSeconds(0.45);
    EXPECT_TRUE(loading->IsCovering());
    RunSeconds(0.1);
    EXPECT_FALSE(loading->IsCovering());
    EXPECT_FALSE(loading->gameObject()->activeSelf());
}

// The controller keeps the loading screen up for at least 0.5 s of game time after it opened it, however
// soon the close is asked; a close asked later takes effect at once, and a paused game keeps it waiting.
// The screen's own closing animation takes 0.5 s more.
TEST_F(InGameBarsTest, TheLoadingScreenStaysAtLeastHalfASecondOfGameTime) {
    LoadingCanvas* loading = Ui()->Loading.get();
    Ui()->OpenLoading(true, {});
    RunSeconds(0.1);
    // Asked at 0.1 s, held until 0.5 s and finished at 1.0 s, so the checks at 0.9 s and 1.1 s lie
    // on either side of the end.
    Ui()->OpenLoading(false, {});
    RunSeconds(0.8);
    EXPECT_TRUE(loading->IsCovering());  // the close began at 0.5 s
    RunSeconds(0.2);
    EXPECT_FALSE(loading->IsCovering());

    Ui()->OpenLoading(true, {});
    RunSeconds(2.0);
    // The half second passed long ago, so only the closing animation is left and 0.55 s is enough.
    Ui()->OpenLoading(false, {});
    RunSeconds(0.55);
    EXPECT_FALSE(loading->IsCovering());

    Ui()->OpenLoading(true, {});
    RunSeconds(0.1);
    // Only 0.1 s of game time has passed when it stops, and the two paused seconds add none. After
    // the restart 0.4 s of waiting and 0.5 s of closing remain, which fit into the last second.
    E().time().timeScale = 0.0f;
    Ui()->OpenLoading(false, {});
    RunSeconds(2.0);
    EXPECT_TRUE(loading->IsCovering());
    E().time().timeScale = 1.0f;
    RunSeconds(1.0);
    EXPECT_FALSE(loading->IsCovering());
}

TEST_F(InGameBarsTest, SidePanelSlidesOutAndBack) {
    engine::SceneObject* root = Ui()->gameObject()->CreateChild("Side");
    engine::SceneObject* point = root->CreateChild("Point");
    engine::SceneObject* shown = root->CreateChild("Shown");
    auto* panel = root->AddComponent<UILeftMove>();
    panel->pointMove = point;
    panel->objMove = shown;
    panel->isMoveLeft = true;
    // Each click switches between the two ends. The first slides the point to x -210 and shows the
    // object, and the second brings it back to 0 and hides the object.
    panel->OnClickBtnMove();
    RunSeconds(0.3);
    EXPECT_NEAR(point->transform()->localPosition().x, -210.0f, 1e-3f);
    EXPECT_TRUE(shown->activeSelf());
    panel->CheckMoveLeft();  // already out: nothing
    panel->OnClickBtnMove();
    RunSeconds(0.3);
    EXPECT_NEAR(point->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_FALSE(shown->activeSelf());
}

}  // namespace
