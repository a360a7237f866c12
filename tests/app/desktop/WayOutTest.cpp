// Ways out of a minigame as the player takes them in the desktop window: the back key takes one step back
// wherever the player is, nothing traps them, and the hub they come back to works and is where they left it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/desktop/AdPlaceholder.h"
#include "app/desktop/CanvasDrawList.h"
#include "app/desktop/OverlayLayer.h"
#include "app/desktop/SdlMicrophone.h"
#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/kits/MissionCount.h"
#include "core/ui/BackButton.h"
#include "core/ui/EndScreenKit.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Clock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "hub/currency/CurrencyManager.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/UiDecorBuild.h"
#include "hub/decor/UiDecorStory.h"
#include "hub/decor/UiLobbyDecoration.h"
#include "hub/decor/UiNotEnoughStars.h"
#include "hub/decor/UiOpenChapterReward.h"
#include "hub/decor/UiUnlockNewChapter.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/challenge/guess/ButtonChooseColor.h"
#include "minigames/challenge/guess/GuessColorManager.h"
#include "minigames/challenge/guess/GuessSceneBuilder.h"
#include "minigames/challenge/guess/UIGameplayGuessColor.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/tapcorrect/TapCorrectSceneBuilder.h"
#include "minigames/challenge/tapcorrect/TapCorrectStarManager.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"
#include "minigames/makeup/flappy/FlappySceneBuilder.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"
#include "minigames/pets_music/music_box/MBThemeCompCtrl.h"
#include "minigames/pets_music/music_box/MusicBoxEntity.h"
#include "minigames/pets_music/music_box/MusicBoxManager.h"
#include "minigames/satisfying/toilet_picking/ToiletLevelManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "services/ads/UiTeaBreak.h"
#include "tests/app/desktop/DesktopPlayerFixture.h"

namespace {

constexpr int kShards = 8;

class WayOutTest : public testsupport::DesktopPlayerTest {
protected:
    // Presses the back key until the hub is back (at most `max` presses); the number it took, or -1.
    int PressesToHub(int max) {
        for (int press = 1; press <= max; ++press) {
            Escape();
            if (RunUntil([this] { return AtHub(); }, 3.0)) return press;
        }
        return -1;
    }
    int Unnamed(const std::string& word) {
        const auto& words = GM()->listUnnamed;
        for (size_t i = 0; i < words.size(); ++i)
            if (words[i] == word) return kLevelNameCount + static_cast<int>(i);
        return -1;
    }
    static int Of(LEVEL_NAME level) { return static_cast<int>(level); }
    bool Click(const std::string& path) { return engine::UiDriver(E()).Click(path); }
    // With the normal bar over a minigame, nothing of the minigame a player taps or reads as a control (a
    // button, a glyph such as a close cross) lies under the bar's home, heart or next buttons.
    void ExpectBarButtonsClear(engine::Scene* own, const std::string& scene) {
        auto* bar = GM()->UiController()->uiInGameNormal.get();
        if (!bar || !bar->IsShow()) return;
        std::vector<engine::Rect> barRects;
        for (engine::Button* b : {bar->btnHome.get(), bar->btnHeart.get(), bar->btnNextLevel.get()})
            if (b && b->isActiveAndEnabled()) barRects.push_back(RectOf(b->gameObject()));
        auto clash = [&](const engine::Rect& r, const std::string& what) {
            for (const engine::Rect& barRect : barRects)
                EXPECT_FALSE(barRect.Overlaps(r)) << scene << ": " << what << " lies under the in-game bar";
        };
        // What the game itself covers (a chooser over its in-game screen) and tap-anywhere areas do not
        // count.
        auto coveredByTheGame = [&](const engine::SceneObject* o, const engine::Rect& r) {
            const engine::SceneObject* hit = TopHitAt(r.center());
            return hit && hit->scene() == own && !Within(hit, o);
        };
        for (engine::Button* b : E().FindObjectsOfType<engine::Button>()) {
            if (b->gameObject()->scene() != own || !b->isActiveAndEnabled() || !b->IsInteractable()) continue;
            engine::Rect r = RectOf(b->gameObject());
            if (r.width * r.height > 1080.0f * 1920.0f * 0.5f || coveredByTheGame(b->gameObject(), r))
                continue;
            clash(r, Path(b->gameObject()));
        }
        for (const desktop::UiDrawCommand& c : desktop::CanvasDrawList::Build(E())) {
            // The next minigame's icon on NEXT is its picture, never a close cross over the button.
            if (c.source && Within(c.source->gameObject(), bar->btnNextLevel->gameObject())) {
                EXPECT_NE(c.glyph, desktop::PlaceholderGlyphs::Glyph::Close)
                    << scene << ": a cross is drawn over NEXT (" << c.objectName << ")";
            }
            if (c.kind != desktop::UiDrawCommand::Kind::Quad ||
                c.glyph == desktop::PlaceholderGlyphs::Glyph::None)
                continue;
            if (!c.source || c.source->gameObject()->scene() != own || c.color.a < 0.1f) continue;
            engine::Rect r(c.corners[0].x, c.corners[0].y, c.corners[2].x - c.corners[0].x,
                           c.corners[2].y - c.corners[0].y);
            if (coveredByTheGame(c.source->gameObject(), r)) continue;
            clash(r, "the glyph of " + Path(c.source->gameObject()));
        }
    }
    bool Visible(const std::string& path) { return engine::UiDriver(E()).IsVisible(path); }
    // Starts CHALLENGE play at the entry that plays the minigame of that word, as the lobby's play button
    // does, and waits until it is up.
    void StartChallengeOf(const std::string& word) {
        GM()->LevelDisplay = 1;
        for (size_t i = 0; i < GM()->listChallenge.size(); ++i)
            if (GM()->MinigameName(GM()->listChallenge[i]) == word)
                GM()->LevelDisplay = static_cast<int>(i) + 1;
        GM()->StartChallenge();
        ASSERT_TRUE(RunUntil([&] { return MinigameUp(SceneOf(GM()->levelNow)); }, 10.0)) << word;
    }
    // With the normal bar showing, its home button is seen: nothing opaque of the minigame is drawn over
    // it, unless the screen that covers it has a home button of its own that a tap reaches.
    void ExpectBarHomeSeen(engine::Scene* own, const std::string& scene) {
        auto* bar = GM()->UiController()->uiInGameNormal.get();
        if (!bar || !bar->IsShow() || !bar->btnHome || !bar->btnHome->isActiveAndEnabled()) return;
        engine::Rect home = RectOf(bar->btnHome->gameObject());
        std::string over;
        bool after = false;
        for (const desktop::UiDrawCommand& c : desktop::CanvasDrawList::Build(E())) {
            if (c.source && c.source->gameObject() == bar->btnHome->gameObject()) after = true;
            if (!after || !c.source || Within(c.source->gameObject(), bar->gameObject()) || c.color.a < 0.95f)
                continue;
            engine::Rect r(c.corners[0].x, c.corners[0].y, c.corners[2].x - c.corners[0].x,
                           c.corners[2].y - c.corners[0].y);
            if (r.Contains(home.center())) over = Path(c.source->gameObject());
        }
        if (over.empty()) return;
        for (engine::Button* b : E().FindObjectsOfType<engine::Button>())
            if (b->gameObject()->scene() == own && b->isActiveAndEnabled() && b->IsInteractable() &&
                b->gameObject()->name().find("Home") != std::string::npos && TakesTheTap(b))
                return;
        ADD_FAILURE() << scene << ": " << over
                      << " covers the bar's HOME and the screen has no HOME of its own";
    }
};

class EveryMinigameWayOut : public WayOutTest, public ::testing::WithParamInterface<int> {};

// From a minigame's first screen the back key leads home (its first press may close a popup the game
// opens with), and from its win screen one press does; the app itself never ends.
TEST_P(EveryMinigameWayOut, TheBackKeyLeadsHomeFromTheFirstScreenAndInOnePressFromTheWinScreen) {
    const int count = static_cast<int>(GM()->listLevels.size());
    // The rate prompt of the fourth win (a popup the back key closes first) has a test of its own.
    E().prefs().SetInt(Pelican::PlayerDataManager::ShowRateKey, 1);
    for (int index = GetParam(); index < count; index += kShards) {
        std::string scene = SceneOf(index);
        if (scene.empty()) continue;
        // As its hub tile does: the next button goes on from the minigame's place in the hub order.
        const auto& order = GM()->ListLevelChoose;
        for (size_t at = 0; at < order.size(); ++at)
            if (static_cast<int>(order[at]) == index) GM()->levelEnterChoose = static_cast<int>(at);
        ASSERT_TRUE(Open(index)) << scene;
        Run(1.0);
        Shot(scene + "-first");
        ExpectBarButtonsClear(E().scenes().GetSceneByName(scene), scene);
        ExpectBarHomeSeen(E().scenes().GetSceneByName(scene), scene);
        EXPECT_LE(PressesToHub(2), 2) << scene << ": the back key does not lead home";
        ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0)) << scene;
        ASSERT_TRUE(app_->Step(1.0 / 60.0)) << scene << ": the back key ended the app";

        ASSERT_TRUE(Open(index)) << scene;
        Run(1.0);
        engine::Scene* own = E().scenes().GetSceneByName(scene);
        UIGameWin* win = nullptr;
        for (UIGameWin* w : E().FindObjectsOfType<UIGameWin>(true))
            if (w->gameObject()->scene() == own) win = w;
        if (win) {
            win->Show(true, true);
            Run(1.0);
            EXPECT_EQ(PressesToHub(1), 1) << scene << ": the win screen takes more than one press";
        }
        if (!AtHub()) GM()->LoadHome();
        ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0)) << scene;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryMinigameWayOut, ::testing::Range(0, kShards));

TEST_F(WayOutTest, OnePressLeavesTheEndScreensOfAnimalVoiceSoccerTheMergeGameAndTheJigsaw) {
    // Animal voice played to its win: the in-game row stays under the win screen.
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_ANIMAL_VOICE)));
    ASSERT_TRUE(Click("AnimalVoiceCanvas/Lobby/BtnPlay"));
    ASSERT_TRUE(RunUntil([this] { return Visible("AnimalVoiceCanvas/Screens/UIGameWin/BtnHome"); }, 30.0));
    Run(0.5);
    EXPECT_EQ(PressesToHub(1), 1) << "animal voice";
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));

    // A soccer campaign level won with a kick.
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_SOCCER_WC)));
    ASSERT_TRUE(Click("SoccerCanvas/MainMenu/BtnCampaign"));
    Run(3.0);
    auto* soccer = SimpleLevelMenuManager::Instance();
    ASSERT_NE(soccer, nullptr);
    if (soccer->IsChooseSkin) {
        soccer->uiChooseSkinObject->Show(false, false);
        soccer->uiChooseSkinObject->ActionNoThank();
    }
    Run(0.5);
    ASSERT_TRUE(Click("SoccerCanvas/UiChooseTeam/Panel/BtnNoThanks"));
    Run(0.6);
    engine::UiDriver(E()).DragScreen({540, 900}, {60, 660}, 8);
    ASSERT_TRUE(RunUntil([this] { return Visible("SoccerCanvas/Screens/UIGameWin/BtnHome"); }, 10.0));
    Run(0.5);
    EXPECT_EQ(PressesToHub(1), 1) << "soccer";
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));

    // The brainrot merge game over: its score screen over the board.
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_BRAINROT_MERGE)));
    Run(1.0);
    ASSERT_NE(Minigame::MergeBrainrot::FruitsManager::Ins.get(), nullptr);
    Minigame::MergeBrainrot::FruitsManager::Ins->LoseGame();
    Run(2.0);
    EXPECT_EQ(PressesToHub(1), 1) << "brainrot merge";
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));

    // A jigsaw picture put together: the in-game bar and the tutorial stay under the win screen.
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_TESSARINE)));
    Run(2.0);
    auto* brain = Minigame::Tessarine::UiBrain::Instance();
    ASSERT_NE(brain, nullptr);
    if (brain->uiMainMenu && brain->uiMainMenu->IsShow()) {
        TapAt(RectOf(brain->uiMainMenu->btnPlay->gameObject()).center());
        Run(2.0);
    }
    Minigame::Tessarine::UiBrain::Instance()->ShowPanelWin();
    Run(2.5);
    EXPECT_EQ(PressesToHub(1), 1) << "jigsaw";
}

TEST_F(WayOutTest, LudosFirstScreenIsLeftInOnePressAndAfterALevelUpInLudoTheHubTakesTaps) {
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_LUDO)));
    Run(1.0);
    EXPECT_EQ(PressesToHub(1), 1) << "ludo's seat menu";
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));

    // A long game of ludo: its play time brings level-ups with a reward. None of it comes over the board.
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_LUDO)));
    Run(1.0);
    auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance();
    ASSERT_NE(currency, nullptr);
    currency->AddExpToLeftSide(250.0f);
    Run(4.0);
    EXPECT_FALSE(Visible("Canvas/UiDisplayLevelReward")) << "a level-up popup over the board";
    EXPECT_EQ(PressesToHub(1), 1) << "the back key is taken by something the player cannot see";
    // Back in the hub the bar plays the level-ups: the gift shows, a tap closes it, and the list works.
    ASSERT_TRUE(RunUntil([this] { return Visible("Canvas/UiDisplayLevelReward/BtnTapToClose"); }, 6.0));
    for (int gift = 0; gift < 4 && Visible("Canvas/UiDisplayLevelReward"); ++gift) {
        Run(3.0);
        TapAt({540, 960});
        Run(2.0);
    }
    ASSERT_TRUE(RunUntil([this] { return !app_->HubTiles().empty(); }, 8.0)) << "hub tiles none";
    auto tiles = app_->HubTiles();
    TapAt(tiles.front().centre);
    EXPECT_TRUE(RunUntil([this] { return E().scenes().sceneCount() == 2 && !GM()->IsLevelLoading(); }, 10.0))
        << "a tap on " << tiles.front().path << " opens nothing";
}

TEST_F(WayOutTest, TheRatePopupClosesOnTheBackKeyAndGoesWithItsMinigame) {
    E().prefs().SetInt(Pelican::PlayerDataManager::ShowRateKey, 0);
    E().prefs().SetInt("winNormal", 3);
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_TIC_TAC_TOE)));
    UIGameWin* win = E().FindObjectOfType<UIGameWin>(true);
    ASSERT_NE(win, nullptr);
    win->Show(true, true);
    ASSERT_TRUE(RunUntil([] { return EndScreenKit::IsRatePopupShowing(); }, 2.0));
    Escape();
    Run(0.5);
    EXPECT_FALSE(EndScreenKit::IsRatePopupShowing()) << "the back key left the rate popup open";
    EXPECT_TRUE(win->IsShow()) << "one press closed more than the popup";
    EXPECT_EQ(PressesToHub(1), 1);

    // Shown again and left open, it does not follow the player into the hub.
    E().prefs().SetInt(Pelican::PlayerDataManager::ShowRateKey, 0);
    E().prefs().SetInt("winNormal", 3);
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_TIC_TAC_TOE)));
    win = E().FindObjectOfType<UIGameWin>(true);
    win->Show(true, true);
    ASSERT_TRUE(RunUntil([] { return EndScreenKit::IsRatePopupShowing(); }, 2.0));
    win->OnClickHome();
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));
    Run(0.5);
    EXPECT_FALSE(EndScreenKit::IsRatePopupShowing()) << "the rate popup followed the player into the hub";
    EXPECT_FALSE(app_->HubTiles().empty());
}

TEST_F(WayOutTest, TheBackKeyInTheFlappyFragmentAndTheFacePuzzleGoesHome) {
    ASSERT_TRUE(Open(Unnamed(Flappy::FlappySceneBuilder::kWord)));
    Run(1.0);
    EXPECT_EQ(PressesToHub(1), 1) << "flappy";
    EXPECT_TRUE(app_->Step(1.0 / 60.0)) << "the back key ended the app";

    ASSERT_TRUE(Open(Unnamed(Minigame::KirPA::FacePuzzleManager::kWord)));
    Run(0.5);
    ASSERT_TRUE(Click("FacePuzzleCanvas/Screens/ModeSelect/BtnClassic"));
    Run(1.0);
    EXPECT_EQ(PressesToHub(1), 1) << "face puzzle in play";
    ASSERT_TRUE(Open(Unnamed(Minigame::KirPA::FacePuzzleManager::kWord)));
    Run(0.5);
    EXPECT_TRUE(Visible("Canvas/UIInGameNormal/BtnHome")) << "the mode chooser has the bar's way home";
    EXPECT_EQ(PressesToHub(1), 1) << "face puzzle's mode chooser";
}

// A load asked for directly (not through a tile) puts the hub list away too, and the list a player comes
// back to sits where they left it.
TEST_F(WayOutTest, AMinigameIsNeverPlayedOverTheHubListAndTheListComesBackWhereItWas) {
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_TIC_TAC_TOE)));
    EXPECT_FALSE(E().Find("Canvas/UIChooseLevel")) << "the hub list stays up under the minigame";
    GM()->LoadHome();
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));
    Run(1.0);

    auto* scroll = E().Find("Canvas/UIChooseLevel/Scroll")->GetComponent<engine::ScrollRect>();
    auto* list = E().Find("Canvas/UIChooseLevel/Scroll")->GetComponent<engine::RecyclingListView>();
    ASSERT_TRUE(scroll && list);
    list->setScrollPosition(1400.0f);
    Run(1.0);
    float left = list->scrollPosition();
    ASSERT_GT(left, 1000.0f);
    auto tiles = app_->HubTiles();
    ASSERT_FALSE(tiles.empty());
    TapAt(tiles.front().centre);
    ASSERT_TRUE(RunUntil([this] { return E().scenes().sceneCount() == 2 && !GM()->IsLevelLoading(); }, 10.0));
    Run(1.0);
    EXPECT_GT(PressesToHub(2), 0);
    Run(1.0);
    EXPECT_NEAR(list->scrollPosition(), left, 1.0f) << "the hub list jumped";
}

}  // namespace

namespace {

// CHALLENGE play from the hub's button: a win offers the next challenge beside replay and home, the bar
// tells the level played, and a skip paid with a video plays the running challenge again at that level.
TEST_F(WayOutTest, AChallengeWinLeadsOnToTheNextChallengeAndTheBarTellsTheLevel) {
    const auto& sequence = GM()->listChallenge;
    ASSERT_GE(sequence.size(), 2u);
    engine::SceneObject* play = E().Find("Canvas/UIChooseLevel/BtnChallenge");
    ASSERT_NE(play, nullptr);
    TapAt(RectOf(play).center());
    std::string first = SceneOf(sequence[0]);
    ASSERT_TRUE(RunUntil([&] { return MinigameUp(first); }, 10.0)) << first;
    Run(1.0);
    auto* bar = GM()->UiController()->uiInGameChallenge.get();
    ASSERT_TRUE(bar->IsShow());
    EXPECT_EQ(bar->txtLevel->text(), "LEVEL 1");

    auto* game = E().FindObjectOfType<Challenge::ChallengeGame>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->Win(0));
    UIGameWin* win = E().FindObjectOfType<UIGameWin>(true);
    ASSERT_TRUE(RunUntil([&] { return win->IsShow(); }, 5.0));
    Run(1.0);
    Shot("challenge-win");
    for (engine::Button* b : {win->btnReplay.get(), win->btnHome.get(), win->btnNextChallenge.get()}) {
        ASSERT_TRUE(b && b->isActiveAndEnabled())
            << "the win screen offers no " << (b ? Path(b->gameObject()) : "");
        EXPECT_TRUE(TakesTheTap(b)) << Path(b->gameObject());
        for (const auto& ad : app_->banners()->OnScreen())
            EXPECT_FALSE(ad.rect.Overlaps(RectOf(b->gameObject())))
                << Path(b->gameObject()) << " under " << ad.label;
    }
    TapAt(RectOf(win->btnNextChallenge->gameObject()).center());
    std::string second = SceneOf(sequence[1]);
    ASSERT_TRUE(RunUntil([&] { return MinigameUp(second); }, 10.0)) << "the next challenge did not open";
    Run(1.0);
    EXPECT_FALSE(E().scenes().GetSceneByName(first));
    EXPECT_EQ(GM()->typeLevelPlay, TypeLevelPlay::CHALLENGE);
    EXPECT_EQ(bar->txtLevel->text(), "LEVEL 2");

    // The skip plays the running challenge again; the level it shows stays the one reached.
    TapAt(RectOf(bar->btnSkip->gameObject()).center());
    ASSERT_TRUE(RunUntil([&] { return GM()->IsLevelLoading(); }, 12.0)) << "the skip's video paid nothing";
    ASSERT_TRUE(RunUntil([&] { return MinigameUp(second); }, 10.0));
    Run(1.0);
    EXPECT_EQ(bar->txtLevel->text(), "LEVEL 2");
}

}  // namespace

namespace {

// Guess the colour's lose screen comes over the board, also over a board made after a right tap.
TEST_F(WayOutTest, GuessTheColourShowsItsLoseScreenOverTheBoard) {
    ASSERT_TRUE(Open(Unnamed(Challenge::Guess::GuessSceneBuilder::kColorWord)));
    Run(0.5);
    auto* manager = Challenge::Guess::GuessColorManager::Ins.get();
    ASSERT_NE(manager, nullptr);
    auto tapButton = [&](bool odd) {
        auto* board = manager->uIGameplayGuessColor.get();
        int at = odd ? board->numButtonRandom
                     : (board->numButtonRandom + 1) % static_cast<int>(board->btnChooseColor.size());
        TapAt(RectOf(board->btnChooseColor[static_cast<size_t>(at)]->gameObject()).center());
    };
    tapButton(true);
    Run(1.0);
    tapButton(false);
    Run(2.0);
    UILoseNormal* lose = E().FindObjectOfType<UILoseNormal>();
    ASSERT_NE(lose, nullptr) << "no lose screen";
    for (engine::Button* b : {lose->btnKeepGoing.get(), lose->btnNoThanks.get()})
        EXPECT_TRUE(TakesTheTap(b)) << Path(b->gameObject()) << " lies under "
                                    << Path(TopHitAt(RectOf(b->gameObject()).center()));
    // And it is drawn over every button of the board.
    const engine::SceneObject* boardRoot = manager->uIGameplayGuessColor->gameObject();
    int lastBoard = -1, firstLose = -1, i = 0;
    for (const desktop::UiDrawCommand& c : desktop::CanvasDrawList::Build(E())) {
        const engine::SceneObject* o = c.source ? c.source->gameObject() : nullptr;
        if (Within(o, boardRoot)) lastBoard = i;
        if (firstLose < 0 && Within(o, lose->gameObject())) firstLose = i;
        ++i;
    }
    EXPECT_GT(firstLose, lastBoard) << "the board is drawn over the lose screen";
}

// An in-game interstitial comes where its minigame places one and only past its capping: a tea break
// before it. The music box asks when an instrument is placed, guess the colour at every right answer of
// free play; the first minute after the box sets a theme up, and after an ad, none comes.
TEST_F(WayOutTest, InGameBreaksComeWhereTheyArePlacedAndNotBeforeTheirCappingAllows) {
    auto* teaBreak = UiTeaBreak::Instance();
    ASSERT_NE(teaBreak, nullptr);
    auto onBreak = [&] { return teaBreak->teaBreakPanel && teaBreak->teaBreakPanel->activeInHierarchy(); };
    // The date and time the cappings count by follow the frames from here on.
    E().clock().SetUtcNow(E().clock().UtcNow());
    Run(61.0);  // past the first run's minute without ads

    ASSERT_TRUE(Open(Unnamed(Minigame::KirPA::MusicBoxManager::kWord)));
    ASSERT_TRUE(Click("MusicBoxCanvas/Menu/Tiles/Theme0/Button"));
    Run(1.5);
    auto* box = Minigame::KirPA::MusicBoxManager::Instance.get();
    ASSERT_TRUE(box && box->playUIControl);
    // Drags an open instrument of the palette onto a character without one.
    auto place = [&](int character) {
        std::string play = "MusicBoxCanvas/Holder/Play_Forest";
        engine::UiDriver driver(E());
        for (int slot = 0; slot < 8; ++slot) {
            std::string inst = play + "/Palette/Inst" + std::to_string(slot);
            if (!driver.IsVisible(inst) || driver.IsVisible(inst + "/Lock")) continue;
            engine::Vector2 from, to;
            ASSERT_TRUE(driver.ScreenCenter(inst, from));
            ASSERT_TRUE(driver.ScreenCenter(play + "/Characters/Character" + std::to_string(character), to));
            ASSERT_TRUE(driver.Drag(inst, {0, 0}, to - from, 8));
            if (box->entities[static_cast<size_t>(character)]->Activated()) return;
        }
        FAIL() << "no instrument could be placed on character " << character;
    };
    place(1);
    Run(0.5);
    EXPECT_FALSE(onBreak()) << "a break right after the theme was set up";
    Run(40.0);
    place(2);
    Run(0.5);
    EXPECT_FALSE(onBreak()) << "a break within the minute after the theme was set up";
    Run(25.0);
    place(3);
    EXPECT_TRUE(RunUntil(onBreak, 1.0)) << "no break where the box places one";
    ASSERT_TRUE(RunUntil([&] { return !onBreak() && !app_->ads()->active(); }, 15.0));
    GM()->LoadHome();
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));

    // Guess the colour in free play: right after an ad no break; a minute later the next right answer
    // brings one. In CHALLENGE play right answers never do.
    ASSERT_TRUE(Open(Unnamed(Challenge::Guess::GuessSceneBuilder::kColorWord)));
    auto* guess = Challenge::Guess::GuessColorManager::Ins.get();
    ASSERT_NE(guess, nullptr);
    auto right = [&] {
        auto* board = guess->uIGameplayGuessColor.get();
        TapAt(RectOf(board->btnChooseColor[static_cast<size_t>(board->numButtonRandom)]->gameObject())
                  .center());
    };
    right();
    Run(0.5);
    EXPECT_FALSE(onBreak()) << "a break within the minute after the last ad";
    Run(61.0);
    right();
    EXPECT_TRUE(RunUntil(onBreak, 1.0)) << "no break at a right answer past the capping";
    ASSERT_TRUE(RunUntil([&] { return !onBreak() && !app_->ads()->active(); }, 15.0));
    GM()->LoadHome();
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));
    Run(61.0);
    StartChallengeOf(Challenge::Guess::GuessSceneBuilder::kColorWord);
    guess = Challenge::Guess::GuessColorManager::Ins.get();
    right();
    Run(1.0);
    EXPECT_FALSE(onBreak()) << "a break in CHALLENGE play";
}

}  // namespace

namespace {

// In play, a game's own back button sits clear of the bar's next button.
TEST_F(WayOutTest, TheBarsNextButtonLeavesTheGamesOwnBackButtonFree) {
    int toilet = Unnamed(Quillo::Minigame::ToiletPicking::ToiletLevelManager::kWord);
    ASSERT_TRUE(Open(toilet));
    Run(0.5);
    ASSERT_TRUE(Click("ToiletCanvas/UiLobby/BtnPlay"));
    ASSERT_TRUE(RunUntil([&] { return Visible("ToiletCanvas/UiIngame/BtnBack"); }, 6.0))
        << "the toilet game's in-game screen never showed";
    Run(1.0);
    Shot("toilet-in-play");
    ASSERT_TRUE(Visible("Canvas/UIInGameNormal/BtnNextLevel"));
    ExpectBarButtonsClear(E().scenes().GetSceneByName(SceneOf(toilet)), "toilet picking in play");
    EXPECT_TRUE(TakesTheTap(E().Find("ToiletCanvas/UiIngame/BtnBack")->GetComponent<engine::Button>()));
}

}  // namespace

namespace {

// One press of the back key closes the popup on top, wherever it opened: the popups a challenge lose screen
// opens under the challenge bar (the screen stays), and every popup of the hub (the hub stays and takes
// taps).
TEST_F(WayOutTest, TheBackKeyClosesThePopupOnTopOverAnEndScreenAndInTheHub) {
    ASSERT_FALSE(GM()->listChallenge.empty());
    GM()->LevelDisplay = 1;
    GM()->StartChallenge();
    int game = GM()->listChallenge.front();
    ASSERT_TRUE(RunUntil([&] { return MinigameUp(SceneOf(game)); }, 10.0));
    Run(1.0);
    ASSERT_TRUE(GM()->UiController()->uiInGameChallenge->IsShow());
    engine::Scene* own = E().scenes().GetSceneByName(SceneOf(game));
    UIGameLose* lose = nullptr;
    for (UIGameLose* l : E().FindObjectsOfType<UIGameLose>(true))
        if (l->gameObject()->scene() == own) lose = l;
    ASSERT_NE(lose, nullptr);
    lose->Show(true);
    Run(1.0);
    Shot("challenge-lose");
    auto shownPopups = [&] {
        std::vector<UICanvas*> shown;
        for (UICanvas* s : E().FindObjectsOfType<UICanvas>())
            if (s->IsShow() && s->gameObject()->activeInHierarchy() && s->gameObject()->scene() != own)
                shown.push_back(s);
        return shown;
    };
    const size_t before = shownPopups().size();
    for (engine::Button* opener : {lose->btnMoreSetting.get(), lose->btnNoAds.get()}) {
        if (!opener || !opener->isActiveAndEnabled()) continue;
        std::string what = Path(opener->gameObject());
        ASSERT_TRUE(TakesTheTap(opener))
            << what << " lies under " << Path(TopHitAt(RectOf(opener->gameObject()).center()));
        TapAt(RectOf(opener->gameObject()).center());
        Run(0.8);
        ASSERT_GT(shownPopups().size(), before) << what << " opened nothing";
        Shot("back-over-" + what);
        Escape();
        Run(0.8);
        EXPECT_EQ(shownPopups().size(), before) << "one back press left the popup of " << what << " open";
        EXPECT_TRUE(lose->gameObject()->activeInHierarchy()) << "one back press closed more than the popup";
    }
    EndScreenKit::OpenNoAdsForeverOffer();
    Run(0.8);
    ASSERT_GT(shownPopups().size(), before) << "the no-ads offer did not open";
    Escape();
    Run(0.8);
    EXPECT_EQ(shownPopups().size(), before) << "one back press left the no-ads offer open";
    EXPECT_TRUE(lose->gameObject()->activeInHierarchy());
    EXPECT_EQ(PressesToHub(1), 1);

    // Every popup of the hub a player can open (the decoration room's screens open inside the room, whose
    // own tests walk them).
    Run(1.0);
    engine::Scene* master = GM()->gameObject()->scene();
    std::vector<const engine::SceneObject*> room;
    if (auto* decor = Quillo::Minigame::LobbyDecoration::DecorManager::Instance()) {
        auto add = [&](const auto& screen) {
            if (screen) room.push_back(screen->gameObject());
        };
        add(decor->uiLobbyDecoration);
        add(decor->uiDecorBuild);
        add(decor->uiDecorStory);
        add(decor->uiUnlockNewChapter);
        add(decor->uiNotEnoughStars);
        add(decor->uiOpenChapterReward);
    }
    auto inRoom = [&](const UICanvas* s) {
        return std::find(room.begin(), room.end(), s->gameObject()) != room.end();
    };
    int popups = 0;
    for (UICanvas* s : E().FindObjectsOfType<UICanvas>(true)) {
        if (s->gameObject()->scene() != master || s->IsShow() || !s->ClosesOnBack() || inRoom(s)) continue;
        if (s->gameObject()->parentObject() && s->gameObject()->parentObject()->name() != "Canvas") continue;
        s->Show(true, true);
        Run(0.6);
        if (!s->IsShow() || !s->gameObject()->activeInHierarchy()) continue;
        if (!s->ClosesOnBack()) {  // busy, as its close button is (the build screen while it sets up)
            s->Show(false, false);
            continue;
        }
        ++popups;
        Escape();
        Run(0.8);
        EXPECT_FALSE(s->IsShow() && s->gameObject()->activeInHierarchy())
            << "one back press left the hub's " << Path(s->gameObject()) << " open";
        if (s->IsShow()) s->Show(false, false);
        ASSERT_TRUE(AtHub()) << "the back key over " << Path(s->gameObject()) << " left the hub";
        ASSERT_TRUE(app_->Step(1.0 / 60.0)) << "the back key ended the app";
        Run(0.5);
    }
    EXPECT_GT(popups, 5);
    EXPECT_FALSE(app_->HubTiles().empty()) << "the hub takes no tap after its popups";
}

}  // namespace

namespace {

// A tutorial over a game closes on the back key as its close button does; the game stays.
TEST_F(WayOutTest, TheBackKeyClosesTheDoReMiTutorialAndKeepsTheGame) {
    const std::string scene = SceneOf(Of(LEVEL_NAME::LVL_DO_RE_MI));
    ASSERT_TRUE(Open(Of(LEVEL_NAME::LVL_DO_RE_MI)));
    Run(0.5);
    ASSERT_TRUE(Click("DoReMiCanvas/UIChooseModeDoReMi/BtnTapTap"));
    Run(1.5);
    ASSERT_TRUE(Visible("DoReMiCanvas/TutDoreMi/BtnCloseTut")) << "the first play shows no tutorial";
    Shot("doremi-tutorial");
    Escape();
    Run(0.5);
    EXPECT_FALSE(Visible("DoReMiCanvas/TutDoreMi")) << "the back key left the tutorial open";
    EXPECT_TRUE(MinigameUp(scene)) << "the back key left the game instead of closing its tutorial";
    Shot("doremi-in-play");
    ExpectBarButtonsClear(E().scenes().GetSceneByName(scene), "DoReMi in play");
    EXPECT_EQ(PressesToHub(1), 1);
}

}  // namespace

namespace {

// A minigame that records stops recording when it is left, however it is left: the line that stands for
// the missing microphone goes with it, and the next opening asks for the mode again.
TEST_F(WayOutTest, LeavingTheCutChallengeInVoiceModeStopsTheRecordingWhicheverWayOut) {
    const int cut = Of(LEVEL_NAME::LVL_CUT_CHALLENGE);
    struct Case {
        const char* what;
        bool straight;  // opened straight in voice mode (a replay's mode), before any permission
        bool byBackKey;
    };
    for (const Case& c : {Case{"straight in, back key", true, true}, Case{"straight in, home", true, false},
                          Case{"chosen, back key", false, true}}) {
        if (c.straight) GM()->isPlaying = 2;
        ASSERT_TRUE(Open(cut)) << c.what;
        Run(1.0);
        if (!c.straight) {
            ASSERT_TRUE(Click("ChallengeCanvas/UIChooseMode/ButtonVoice")) << c.what;
            Run(2.0);  // the permission dialog and the return to the game
        }
        ASSERT_TRUE(app_->microphone()->RecordingWithoutCapture()) << c.what << ": the game does not listen";
        EXPECT_EQ(app_->overlays()->hint(), "No microphone: hold Space to make a sound") << c.what;
        if (c.byBackKey) {
            EXPECT_GT(PressesToHub(3), 0) << c.what;
        } else {
            GM()->LoadHome();
        }
        ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0)) << c.what;
        Run(0.5);
        EXPECT_FALSE(app_->microphone()->RecordingWithoutCapture())
            << c.what << ": still recording at the hub";
        EXPECT_EQ(app_->overlays()->hint(), "") << c.what;
        if (c.byBackKey) {
            EXPECT_EQ(GM()->isPlaying, 0) << c.what << ": the mode outlives the way home";
        }
        GM()->isPlaying = 0;
    }
}

}  // namespace

namespace {

// The blind-bag lock card goes with the back key or with the next tab, and never stays over another
// screen.
TEST_F(WayOutTest, TheBlindBagLockCardClosesOnTheBackKeyAndWithTheNextTab) {
    const std::string bags = "Canvas/NavigationBar/ObjectNavBar/RealBar/BtnBlindBag";
    auto shown = [&] {
        for (const desktop::UiDrawCommand& c : desktop::CanvasDrawList::Build(E()))
            if (c.kind == desktop::UiDrawCommand::Kind::Text && c.source &&
                c.source->gameObject()->parentObject()->name() == "CardNotiLockBlindBag")
                return true;
        return false;
    };
    ASSERT_NE(E().Find(bags), nullptr);
    Run(1.0);
    TapAt(RectOf(E().Find(bags)).center());
    Run(0.3);
    ASSERT_TRUE(shown()) << "the locked tab shows no card";
    Escape();
    Run(0.3);
    EXPECT_FALSE(shown()) << "the back key leaves the card";
    EXPECT_TRUE(AtHub());
    ASSERT_TRUE(app_->Step(1.0 / 60.0)) << "the back key ended the app";
    TapAt(RectOf(E().Find(bags)).center());
    Run(0.3);
    ASSERT_TRUE(shown());
    TapAt(RectOf(E().Find("Canvas/NavigationBar/ObjectNavBar/RealBar/BtnHomeDecor")).center());
    Run(1.0);
    EXPECT_FALSE(shown()) << "the card stays over the decoration room";
}

}  // namespace

namespace {

// Thread the needle asks for its break after a threaded needle of free play, as the new needle comes in;
// a challenge's winning thread ends the round with the win screen and no break.
TEST_F(WayOutTest, ThreadTheNeedlesBreakFollowsAFreePlayThreadAndNeverEndsAChallenge) {
    using Challenge::TapCorrect::TapCorrectStarManager;
    auto* teaBreak = UiTeaBreak::Instance();
    ASSERT_NE(teaBreak, nullptr);
    auto onBreak = [&] { return teaBreak->teaBreakPanel && teaBreak->teaBreakPanel->activeInHierarchy(); };
    E().clock().SetUtcNow(E().clock().UtcNow());
    Run(61.0);  // past the first run's minute without ads
    // A tap as the thread passes over the eye.
    auto thread = [&](TapCorrectStarManager* m) {
        auto over = [m] {
            engine::Vector3 a = m->pointMoveUp->transform()->position();
            engine::Vector3 b = m->pointCheck->transform()->position();
            return std::hypot(a.x - b.x, a.y - b.y) <= m->disCheck * 0.5f;
        };
        ASSERT_TRUE(RunUntil(over, 5.0)) << "the thread never passes the eye";
        TapAt({540, 1100});
    };
    ASSERT_TRUE(Open(Unnamed(Challenge::TapCorrect::TapCorrectSceneBuilder::kNeedleWord)));
    Run(1.0);
    auto* needle = E().FindObjectOfType<TapCorrectStarManager>();
    ASSERT_TRUE(needle && needle->missionCount);
    thread(needle);
    EXPECT_FALSE(onBreak()) << "a break before the needle is threaded";
    ASSERT_TRUE(RunUntil(onBreak, 2.0)) << "no break after a threaded needle past the capping";
    EXPECT_EQ(needle->missionCount->numNow, 1) << "the break came before the thread was counted";
    ASSERT_TRUE(RunUntil([&] { return !onBreak() && !app_->ads()->active(); }, 15.0));
    GM()->LoadHome();
    ASSERT_TRUE(RunUntil([this] { return AtHub(); }, 5.0));

    Run(61.0);
    StartChallengeOf(Challenge::TapCorrect::TapCorrectSceneBuilder::kNeedleWord);
    Run(0.5);
    needle = E().FindObjectOfType<TapCorrectStarManager>();
    ASSERT_NE(needle, nullptr);
    thread(needle);
    ASSERT_TRUE(RunUntil([&] { return Visible("ChallengeCanvas/UIGameWin"); }, 5.0)) << "no win screen";
    Run(1.0);
    EXPECT_FALSE(onBreak()) << "a break over the challenge's end";
}

}  // namespace
