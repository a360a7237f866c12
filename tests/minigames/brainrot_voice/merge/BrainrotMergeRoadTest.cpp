#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/brainrot_voice/merge/BrainrotMergeManager.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/UILobbyBrainrot.h"
#include "tests/minigames/brainrot_voice/merge/MergeTestKit.h"

namespace mb = Minigame::MergeBrainrot;

namespace {

class BrainrotMergeRoadTest : public mergetest::MergeTest {
protected:
    bool LobbyShown() { return mb::BrainrotMergeManager::Ins->uiLobbyBrainrot->IsShow(); }
    // Each piece on the board with its position, in list order.
    std::vector<std::pair<std::string, engine::Vector3>> Board(const mb::FruitsManager* gm) {
        std::vector<std::pair<std::string, engine::Vector3>> out;
        for (const auto& r : gm->listFruits)
            if (r && !r->isMerge && r->fruitState != mb::FruitState::Ready)
                out.emplace_back(r->spriteFruit->sprite->name, r->transform()->position());
        return out;
    }
};

// The shop's dots tell when a background sold for stars is affordable: the cheapest costs 30.
TEST_F(BrainrotMergeRoadTest, TheShopDotsShowOnceAStarPricedBackgroundIsAffordable) {
    StartApp();
    engine::UiDriver driver(E());
    Store()->SetStar(29);
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_BRAINROT_MERGE));
    RunSeconds(2.0);
    ASSERT_NE(mb::FruitsManager::Ins.get(), nullptr);
    // The dots on the game's shop button and on the lobby's.
    auto dots = [] {
        const auto& all = mb::BrainrotMergeManager::Ins->objNoti;
        EXPECT_EQ(all.size(), 2u);
        int shown = 0;
        for (const auto& dot : all) shown += dot && dot->activeSelf() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(dots(), 0);
    // The shop's star label refreshes them.
    ASSERT_TRUE(driver.Click("MergeCanvas/UIInGameBrainrot/BtnShop"));
    RunFrames(2);
    EXPECT_EQ(dots(), 0);
    ASSERT_TRUE(driver.Click("MergeCanvas/ShopBrainrot/Panel/Box/BtnClose"));
    RunFrames(2);
    Store()->SetStar(30);
    ASSERT_TRUE(driver.Click("MergeCanvas/UIInGameBrainrot/BtnShop"));
    RunFrames(2);
    EXPECT_EQ(dots(), 2);
    // Bought, nothing else is affordable: the dots go.
    ASSERT_TRUE(driver.Click("MergeCanvas/ShopBrainrot/Panel/Box/TabBrainrotBG/Entry_1"));
    RunFrames(2);
    EXPECT_EQ(Store()->GetStar(), 0);
    EXPECT_EQ(dots(), 0);
}

TEST_F(BrainrotMergeRoadTest, FirstVisitPlaysAtOnceThenTheLobbyTheShopAThemeAndTheSavedBoardAfterARestart) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_BRAINROT_MERGE));
    RunSeconds(2.0);
    EXPECT_EQ(E().scenes().GetSceneAt(1)->name(), "Minigame_LVL_BRAINROT_MERGE");
    mb::FruitsManager* gm = mb::FruitsManager::Ins.get();
    ASSERT_NE(gm, nullptr);
    // The very first visit starts the game without the lobby, its first piece of type One.
    EXPECT_FALSE(LobbyShown());
    ASSERT_NE(gm->FruitReady(), nullptr);
    EXPECT_EQ(gm->FruitReady()->fruitType, mb::FruitType::One);
    auto starts = Events("corvid_level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["params"].value("option_2", ""), "brainrot_classic") << starts[0].dump();

    // The first merge counts the minigame as played.
    DropUntil(
        driver, [&] { return gm->scoreNow > 0; }, 40);
    ASSERT_GT(gm->scoreNow, 0);
    EXPECT_TRUE(Store()->IsFireEventPlayedMinigames(LEVEL_NAME::LVL_BRAINROT_MERGE));
    for (int i = 0; i < 4; ++i) {
        DropAt(driver, -2.5f + 1.6f * static_cast<float>(i));
        RunSeconds(0.8);
    }
    RunSeconds(1.5);
    int pieces = BoardPieces(gm);
    ASSERT_GT(pieces, 0);

    // Back: the board is saved and the lobby comes, offering to continue.
    ASSERT_TRUE(driver.Click("MergeCanvas/BtnBack"));
    RunSeconds(0.8);
    EXPECT_TRUE(LobbyShown());
    EXPECT_EQ(E().prefs().GetInt("numBrainrot1", 0), pieces);
    EXPECT_TRUE(E().data().Exists("pointsBrainrot.json"));
    EXPECT_FALSE(E().data().Exists("points.json"));
    auto quits = Events("corvid_level_lose");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]["params"].value("option_2", ""), "brainrot_classic");
    // Continue in the same visit keeps the board in the scene.
    auto before = Board(gm);
    ASSERT_TRUE(driver.Click("MergeCanvas/UILobbyBrainrot/BtnContinue"));
    RunSeconds(0.8);
    EXPECT_FALSE(LobbyShown());
    EXPECT_EQ(Board(gm).size(), before.size());
    EXPECT_EQ(Count("corvid_level_start"), 2);

    // The shop: a background for stars, and a theme that re-skins the board when the shop closes.
    Store()->AddStar(30, false);
    ASSERT_TRUE(driver.Click("MergeCanvas/UIInGameBrainrot/BtnShop"));
    RunFrames(2);
    ASSERT_TRUE(driver.IsVisible("MergeCanvas/ShopBrainrot/Panel/Box/TxtStar") ||
                driver.IsVisible("MergeCanvas/ShopBrainrot/Panel/Box/Stars/TxtStar"));
    ASSERT_TRUE(driver.Click("MergeCanvas/ShopBrainrot/Panel/Box/TabBrainrotBG/Entry_1"));
    EXPECT_EQ(Store()->GetStar(), 0);
    EXPECT_EQ(E().prefs().GetInt("LockBrainrotMergeBG1", 0), 1);
    EXPECT_EQ(E().prefs().GetInt("CurrentBrainrotMergeBG", 0), 1);
    auto spends = Events("spend");
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0]["params"].value("position", ""), "open_brairot_merge_BG") << spends[0].dump();
    // Too few stars: nothing is spent and the star shop opens in place of this shop.
    ASSERT_TRUE(driver.Click("MergeCanvas/ShopBrainrot/Panel/Box/TabBrainrotBG/Entry_3"));
    RunSeconds(1.0);
    EXPECT_EQ(E().prefs().GetInt("LockBrainrotMergeBG3", 0), 0);
    EXPECT_TRUE(Ui()->PopupShopStamp->IsShow());
    EXPECT_FALSE(driver.IsVisible("MergeCanvas/ShopBrainrot/Panel"));
    Ui()->PopupShopStamp->Show(false, false);
    RunSeconds(0.5);

    ASSERT_TRUE(driver.Click("MergeCanvas/UIInGameBrainrot/BtnShop"));
    RunFrames(2);
    before = Board(gm);
    ASSERT_TRUE(driver.Click("MergeCanvas/ShopBrainrot/Panel/Box/TabBrainrotThemes/Entry_1"));
    // The choice waits for the shop to close.
    EXPECT_NE(Board(gm)[0].first.find("_Classic_"), std::string::npos);
    ASSERT_TRUE(driver.Click("MergeCanvas/ShopBrainrot/Panel/Box/BtnClose"));
    RunFrames(1);
    auto after = Board(gm);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NE(after[i].first.find("_Len_"), std::string::npos) << after[i].first;
        EXPECT_NEAR(after[i].second.x, before[i].second.x, 0.05f);
        EXPECT_NEAR(after[i].second.y, before[i].second.y, 0.05f);
    }
    EXPECT_NE(gm->FruitReady()->spriteFruit->sprite->name.find("_Len_"), std::string::npos);
    RunSeconds(1.0);
    pieces = BoardPieces(gm);
    int score = gm->scoreNow;
    // Choosing the theme already applied and closing the shop leaves every piece as it was.
    auto piecesNow = [&gm] {
        std::vector<const mb::FruitCircle*> out;
        for (const auto& r : gm->listFruits) out.push_back(r.get());
        return out;
    };
    const auto kept = piecesNow();
    ASSERT_TRUE(driver.Click("MergeCanvas/UIInGameBrainrot/BtnShop"));
    RunFrames(2);
    ASSERT_TRUE(driver.Click("MergeCanvas/ShopBrainrot/Panel/Box/TabBrainrotThemes/Entry_1"));
    ASSERT_TRUE(driver.Click("MergeCanvas/ShopBrainrot/Panel/Box/BtnClose"));
    RunFrames(1);
    EXPECT_EQ(piecesNow(), kept) << "no change, no rebuild";

    // Back to the lobby and home: the next run opens on the lobby and continues the saved board.
    ASSERT_TRUE(driver.Click("MergeCanvas/BtnBack"));
    RunSeconds(0.8);
    ASSERT_TRUE(driver.Click("Canvas/UIInGameNormal/BtnHome"));
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    engine::UiDriver second(E());
    Open(LEVEL_NAME::LVL_BRAINROT_MERGE);
    gm = mb::FruitsManager::Ins.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(LobbyShown());
    EXPECT_EQ(BoardPieces(gm), 0);
    EXPECT_TRUE(mb::BrainrotMergeManager::Ins->uiLobbyBrainrot->continueButton->interactable());
    ASSERT_TRUE(second.Click("MergeCanvas/UILobbyBrainrot/BtnContinue"));
    RunSeconds(0.8);
    EXPECT_EQ(BoardPieces(gm), pieces);
    EXPECT_EQ(gm->scoreNow, score);
    EXPECT_NE(gm->FruitReady()->spriteFruit->sprite->name.find("_Len_"), std::string::npos);

    // Played to the end: declined revive, the score screen, a finished run with the theme, no saved game.
    auto reviveShown = [&] { return second.IsVisible("MergeCanvas/Screens/UiRevive/Panel/BtnNoThanks"); };
    DropUntil(second, reviveShown, 400);
    ASSERT_TRUE(reviveShown());
    ASSERT_TRUE(second.Click("MergeCanvas/Screens/UiRevive/Panel/BtnNoThanks"));
    RunSeconds(1.0);
    EXPECT_TRUE(second.IsVisible("MergeCanvas/Screens/UILoseHighscore/BtnNoThanks"));
    auto wins = Events("corvid_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"].value("option_2", ""), "brainrot_len");
    EXPECT_EQ(E().prefs().GetInt("numBrainrot1", -1), 0);
    EXPECT_EQ(E().prefs().GetInt("HighBrainrotMaker", 0), gm->highscore);
    int best = gm->highscore;
    second.Click("MergeCanvas/Screens/UILoseHighscore/BtnNoThanks");
    RunSeconds(1.5);

    RestartApp();
    StartApp();
    engine::UiDriver third(E());
    Open(LEVEL_NAME::LVL_BRAINROT_MERGE);
    EXPECT_TRUE(LobbyShown());
    EXPECT_FALSE(mb::BrainrotMergeManager::Ins->uiLobbyBrainrot->continueButton->interactable());
    EXPECT_EQ(mb::BrainrotMergeManager::Ins->uiLobbyBrainrot->txtHighscore->text(), std::to_string(best));
    // New Game starts an empty board in the chosen theme.
    ASSERT_TRUE(third.Click("MergeCanvas/UILobbyBrainrot/BtnNewGame"));
    RunSeconds(0.8);
    gm = mb::FruitsManager::Ins.get();
    EXPECT_FALSE(LobbyShown());
    EXPECT_EQ(BoardPieces(gm), 0);
    EXPECT_EQ(gm->scoreNow, 0);
    ASSERT_NE(gm->FruitReady(), nullptr);
}

// A lost board is gone: the in-game back button after a loss saves nothing, so the lobby offers no continue.
TEST_F(BrainrotMergeRoadTest, BackAfterALossLeavesNoBoardToContinue) {
    StartApp();
    engine::UiDriver driver(E());
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_BRAINROT_MERGE));
    RunSeconds(2.0);
    mb::FruitsManager* gm = mb::FruitsManager::Ins.get();
    ASSERT_NE(gm, nullptr);
    for (float x : {-1.0f, 0.0f, 1.0f}) DropAt(driver, x);
    RunSeconds(1.0);
    ASSERT_GT(BoardPieces(gm), 0);
    gm->LoseGame();
    EXPECT_EQ(E().prefs().GetInt("numBrainrot1", -1), 0);
    mb::UILobbyBrainrot* lobby = mb::BrainrotMergeManager::Ins->uiLobbyBrainrot.get();
    lobby->OnBack();
    EXPECT_EQ(E().prefs().GetInt("numBrainrot1", -1), 0) << "the lost board is not saved again";
    lobby->isJoinInGame = false;
    lobby->Init();
    EXPECT_FALSE(lobby->continueButton->interactable());
}

}  // namespace
