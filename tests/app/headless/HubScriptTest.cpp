/*
 * Plays the hub the way a player does and checks what is saved and what is shown. Play feeds lines
 * of commands to a PlayScript on the running engine and collects its messages in trace_. Other
 * steps call the game's objects or a UiDriver directly, so scripts and direct calls act on the
 * same engine and saved values. StartApp comes before the first script or click; a level set
 * before it counts as saved earlier, one set after it as reached during play.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/PlayScript.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/currency/CurrencyManager.h"
#include "hub/level/UiDisplayLevelReward.h"
#include "hub/level/UiTopExp.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/top/UiTop.h"
#include "tests/support/TestData.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

// The hub's bag and decoration tabs played by a script: taps by path and the bag torn by a held pointer.
class HubScriptTest : public testsupport::MasterSceneTest {
protected:
    // A call makes a new PlayScript on the same engine, so the game goes on where the last script
    // stopped. trace_ grows across calls, which is why a failing check can print its last entry as
    // the latest message.
    bool Play(const std::string& text) {
        app::PlayScript script(
            E(), [this](const std::string& line) { trace_.push_back(line); }, kFrame);
        std::istringstream in(text);
        return script.Run(in);
    }
    std::vector<std::string> trace_;
};

TEST_F(HubScriptTest, AScriptOpensABagByHoldingAndBuysAnObject) {
    StartApp();
    Store()->SetStar(30);
    Quillo::Minigame::UserLevel::PlayerLevelDataManager::SetLevel(3);
    // The level changed after the app had started, so the navigation bar is told to check its bag
    // button again.
    Ui()->NavigationBar->CheckBtnBlindBag();
    const std::string nav = "Canvas/NavigationBar/ObjectNavBar/RealBar/";
    // The exit button must stay hidden for 4 seconds after a hold of 0.5 seconds, so waiting alone
    // does not open the bag; a second hold of 1.2 seconds does. At the end 7 of the 30 stars must
    // be left.
    bool ok = Play("click " + nav + "BtnBlindBag/Button\n" +
                   "wait 1\n"
                   "click Canvas/UIBlindBag/BtnStampOpen\n"
                   "wait 1\n"
                   "expect-active Canvas/UIOpenBlindBag/BtnExit no\n"
                   "hold 540 960 0.5\n"
                   "wait 4\n"
                   "expect-active Canvas/UIOpenBlindBag/BtnExit no\n"  // a third torn, then left alone
                   "hold 540 960 1.2\n"
                   "wait 3\n"
                   "expect-active Canvas/UIOpenBlindBag/BtnExit yes\n"
                   "click Canvas/UIOpenBlindBag/BtnExit\n"
                   "wait 1\n"
                   "expect-key FirstBlindBox 1\n"
                   "expect-key _FRAME_10_UNLOCKED 1\n"
                   "click " +
                   nav + "BtnHomeDecor/Button\n" +
                   "wait 1\n"
                   "click Canvas/UiLobbyDecoration/BtnBuild\n"
                   "wait 1\n"
                   "click Canvas/UiDecorBuild/Window/Item0/BtnBuild\n"
                   "wait 6\n"
                   "expect-key LB_CHAPTER_0_OBJECT_0_UNLOCK_STATUS 1\n"
                   "expect-key _STAR_AMOUNT 7\n"
                   "expect-text Canvas/UiDecorBuild/Window/TxtProgress 1/6\n");
    // The whole trace is added to the failure, but not when the script went through.
    for (const auto& line : trace_)
        if (!ok) ADD_FAILURE() << line;
    EXPECT_TRUE(ok);
}

TEST_F(HubScriptTest, ALockOpensAtTheLevelItNamesAndTheLevelsRewardOpensIt) {
    StartApp();
    engine::UiDriver driver(E());
    // Before the level: the popup names the level that opens the game and asks for videos.
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_KNIFE_HIT));
    RunFrames(2);
    auto* popup = Ui()->uiChooseLevel->popUpUnlockLevel.get();
    ASSERT_TRUE(popup->IsShow());
    EXPECT_EQ(popup->txtLimitLevel->text(), "LEVEL 3");
    EXPECT_EQ(popup->txtProgress->text(), "PROGRESS LVL: 1/3");
    popup->OnClickBtnClose();
    RunFrames(2);
    // Experience up to the named level: the level's reward is the game, and its tile opens it.
    auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance();
    // Two rounds of 100 experience, a full bar at these levels, lift the stored level from 0 to 2.
    // The stored level counts from 0, while the texts count from 1, so 2 stored is the LEVEL 3
    // that the lock names.
    for (int i = 0; i < 2; ++i) {
        currency->AddExpToLeftSide(100.0f);
        // Waits up to 5 seconds, in steps of 0.25, and stops as soon as the reward popup is up. A
        // round without a popup just goes on.
        for (int s = 0; s < 20 && !Ui()->UiTop->UiTopLeftSide->UiDisplayLevelReward->IsShow(); ++s)
            RunSeconds(0.25);
        RunSeconds(3.0);
        if (Ui()->UiTop->UiTopLeftSide->UiDisplayLevelReward->IsShow())
            Ui()->UiTop->UiTopLeftSide->UiDisplayLevelReward->OnClickBtnClose();
        RunSeconds(2.0);
    }
    EXPECT_EQ(Quillo::Minigame::UserLevel::PlayerLevelDataManager::GetLevel(), 2);
    EXPECT_EQ(E().prefs().GetInt("Unlock_LVL_KNIFE_HIT", 0), 1);
    // The reward has opened the game, so the same click now loads the scene instead of asking for
    // videos.
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_KNIFE_HIT));
    RunSeconds(2.0);
    EXPECT_TRUE(E().scenes().GetSceneByName("Minigame_LVL_KNIFE_HIT")) << "the tile still asks for videos";
}

// Play-time experience earned inside a minigame shows on the hub's level badge when the hub is back, and a
// full bar raises the level it shows, after the level's reward popup; stars a minigame awards reach the
// star counter the same way.
TEST_F(HubScriptTest, TheLevelBadgeAndTheStarCounterFollowWhatPlayEarned) {
    StartApp();
    auto* top = Ui()->UiTop.get();
    auto* badge = top->UiTopExp.get();
    auto* side = top->UiTopLeftSide.get();
    // Ends back in the hub after a little over a minute of play, which is worth 75 experience; the
    // 61 seconds leave a margin above the full minute.
    const std::string minuteOfTicTacToe =
        "load-minigame LVL_TIC_TAC_TOE\nwait 2\n"
        "click TicTacToeCanvas/MenuPopup/Panel/BtnPVE\n"
        "click TicTacToeCanvas/DifficultyMenu/Panel/BtnMedium\n"
        "wait 61\nhome\nwait 1\n";
    ASSERT_TRUE(Play(minuteOfTicTacToe)) << trace_.back();
    RunSeconds(3.0);
    EXPECT_NEAR(E().prefs().GetFloat("_PLAYER_LEVEL_CURRENT_EXP_"), 75.0f, 1e-3);
    EXPECT_EQ(badge->txtLvl->text(), "LEVEL 1");
    EXPECT_NEAR(badge->imgExpFill->fillAmount(), 0.75f, 1e-3);

    // 75 and 75 make 150: 100 fill the first bar and raise the level, and the 50 left over fill
    // half of the next one, the 0.5 checked below.
    ASSERT_TRUE(Play(minuteOfTicTacToe)) << trace_.back();
    RunSeconds(2.0);
    ASSERT_TRUE(side->UiDisplayLevelReward->IsShow());  // level 2 gives avatars
    EXPECT_EQ(badge->txtLvl->text(), "LEVEL 2");
    RunSeconds(3.0);
    side->UiDisplayLevelReward->OnClickBtnClose();
    RunSeconds(3.0);
    EXPECT_EQ(badge->txtLvl->text(), "LEVEL 2");
    EXPECT_NEAR(badge->imgExpFill->fillAmount(), 0.5f, 1e-3);

    std::ifstream tray(testsupport::SourcePath("scripts/play/kneading-fit-pop.txt"));
    std::stringstream text;
    text << tray.rdbuf();
    // "home" is appended directly, so the script file must end with a line break.
    ASSERT_TRUE(Play(text.str() + "home\nwait 6\n")) << trace_.back();
    EXPECT_GT(Store()->GetStar(), 0);
    EXPECT_EQ(top->txtStarsTop->text(), std::to_string(Store()->GetStar()));

    // The star shop's video pays its 5 stars onto the counter.
    const int before = Store()->GetStar();
    ASSERT_TRUE(
        Play("click Canvas/UiTop/Band/StarTop/BtnShopStamp\nwait 1\n"
             "click Canvas/PopupShopStamp/Window/PackVideo/BtnVideo\nwait 5\n"))
        << trace_.back();
    EXPECT_EQ(Store()->GetStar(), before + 5);
    EXPECT_EQ(top->txtStarsTop->text(), std::to_string(before + 5));
}

TEST_F(HubScriptTest, APlayerPastALocksLevelIsNotAskedForVideos) {
    // The level was reached, its reward not seen (say the app was closed while it played).
    Quillo::Minigame::UserLevel::PlayerLevelDataManager::SetLevel(3);
    // Started after the level was set, so the app finds it already reached although no reward
    // popup has opened the game.
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_KNIFE_HIT));
    RunFrames(2);
    auto* popup = Ui()->uiChooseLevel->popUpUnlockLevel.get();
    ASSERT_TRUE(popup->IsShow());
    // The popup still appears, but offers to open the game instead of asking for videos, and the
    // unlock is already saved.
    EXPECT_FALSE(popup->btnUnlockVideo->gameObject()->activeSelf()) << popup->txtProgress->text();
    EXPECT_TRUE(popup->btnOpenGame->gameObject()->activeSelf());
    EXPECT_EQ(E().prefs().GetInt("Unlock_LVL_KNIFE_HIT", 0), 1);
    ASSERT_TRUE(ClickObject(driver, popup->btnOpenGame->gameObject()));
    RunSeconds(2.0);
    EXPECT_TRUE(E().scenes().GetSceneByName("Minigame_LVL_KNIFE_HIT"));
}

TEST_F(HubScriptTest, TheReadmeCountsTheMinigamesAsTheHubListsThem) {
    StartApp();
    std::ifstream file(testsupport::SourcePath("README.md"));
    ASSERT_TRUE(file) << "README.md";
    std::stringstream text;
    text << file.rdbuf();
    std::smatch count;
    // count keeps iterators into the searched text, so the text needs a named string that lives as
    // long as they are used.
    std::string readme = text.str();
    // A failed match must end the test here, since count[1] is read next.
    ASSERT_TRUE(std::regex_search(readme, count, std::regex("the hub lists ([0-9]+) of them")));
    EXPECT_EQ(std::stoi(count[1].str()), static_cast<int>(GM()->ListLevelChoose.size()));
}

TEST_F(HubScriptTest, AFirstRunPrintsNoWarningOrErrorThePlayerDidNotCause) {
    // Cleared before StartApp, so the messages of the start count and those of the fixture's setup
    // do not.
    log_.Clear();
    StartApp();
    const std::string nav = "Canvas/NavigationBar/ObjectNavBar/RealBar/";
    bool ok = Play(
        "wait 1\n"
        "load-minigame LVL_TIC_TAC_TOE\n"
        "wait 2\n"
        "click TicTacToeCanvas/MenuPopup/Panel/BtnPVE\n"
        "wait 1\n"
        "home\n"
        "wait 2\n"
        "load-minigame xray\n"
        "wait 2\n"
        "home\n"
        "wait 2\n"
        "load-minigame LVL_KNIFE_HIT\n"
        "wait 2\n"
        "home\n"
        "wait 2\n"
        // A stamp pack bought before the exchange rates have come.
        "click Canvas/UiTop/Band/StarTop/BtnShopStamp\n"
        "wait 1\n"
        "click Canvas/PopupShopStamp/Window/PACK_STAMP_2/BtnBuy\n"
        "wait 3\n"
        "expect-key _STAR_AMOUNT 300\n"
        "click Canvas/PopupShopStamp/Window/BtnClose\n"
        "wait 1\n"
        "click " +
        nav + "BtnHomeDecor/Button\n" +
        "wait 1\n"
        "click Canvas/UiLobbyDecoration/BtnBuild\n"
        "wait 2\n");
    for (const auto& line : trace_)
        if (!ok) ADD_FAILURE() << line;
    ASSERT_TRUE(ok);
    // A message at one of these two levels becomes a failure of its own, so one run shows them
    // all.
    for (engine::LogLevel level : {engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const std::string& line : log_.Messages(level)) ADD_FAILURE() << line;
}

}  // namespace
