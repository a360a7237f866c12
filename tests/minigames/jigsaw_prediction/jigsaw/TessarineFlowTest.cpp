#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/jigsaw_prediction/common/SoundController.h"
#include "minigames/jigsaw_prediction/jigsaw/GroupDragByPhysics2D.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawBoosters.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"
#include "minigames/jigsaw_prediction/jigsaw/ParentColliderFromChildren2D.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceCells.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"
#include "tests/support/game/HubRoadFixture.h"

namespace tj = Minigame::Tessarine;

namespace {

// The jigsaw opened straight from the game manager with a saved state, past the tutorial.
class TessarineFlowTest : public testsupport::HubRoadTest {
protected:
    static tj::PieceManager* M() { return tj::PieceManager::Instance(); }
    static tj::UiBrain* Brain() { return tj::UiBrain::Instance(); }
    // Loads the scene and waits until it has started; with settle, also until a deal has finished.
    void Open(int level, int continueFlag, bool settle = true) {
        E().prefs().SetInt("IsFirstOpenTessaro", 1);
        E().prefs().SetInt("Tessaro_Level", level);
        E().prefs().SetInt("Tessaro_Continue_Level", continueFlag);
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_TESSARINE));
        for (int i = 0;
             i < 50 && !(M() && Brain() && (Brain()->uiMainMenu->IsShow() || M()->board.count() > 0)); ++i)
            RunSeconds(0.1);
        ASSERT_NE(M(), nullptr);
        Ui()->uiChooseLevel->Show(false, false);
        if (settle) RunSeconds(3.0);
    }
    bool RunUntilShown(UICanvas* screen, double seconds) {
        for (double t = 0; t < seconds && !screen->IsShow(); t += 0.05) RunSeconds(0.05);
        return screen->IsShow();
    }
    void Home() {
        GM()->LoadHome();
        RunSeconds(2.0);
    }
    // Entry k is the slot of card k.
    static std::vector<int> OrderOf(const std::vector<int>& cardOnSlot) {
        std::vector<int> order(cardOnSlot.size());
        for (size_t n = 0; n < cardOnSlot.size(); ++n)
            order[static_cast<size_t>(cardOnSlot[n])] = static_cast<int>(n);
        return order;
    }
    // Lays the cards out as given and lets them settle.
    void Install(const std::vector<int>& cardOnSlot) {
        ASSERT_TRUE(M()->board.Deal(OrderOf(cardOnSlot)));
        M()->movePiece = true;
        M()->ForceStopAndSnap();
        RunFrames(2);
    }
};

// The scene's sound player: the first-ever deal holds the card sounds but not the click or the prediction
// toys' sounds, card flips sound at most once a second, and with sound off only the stops act.
TEST_F(TessarineFlowTest, TheSoundPlayerHoldsTheFirstDealsCardSoundsAndOneFlipSoundASecond) {
    StartApp();
    E().prefs().SetInt("MusicSetting", 0);
    Open(27, 1);
    tj::SoundController* sound = tj::SoundController::Instance();
    ASSERT_NE(sound, nullptr);
    auto& audio = E().System<engine::AudioSystem>();
    EXPECT_EQ(audio.CountStarts("Tessarine_Bgm"), 0);  // music off when the scene opened
    audio.ClearLog();

    M()->isFirstInit = true;
    for (tj::TessaroSound s :
         {tj::TessaroSound::DealCards, tj::TessaroSound::Drag, tj::TessaroSound::Drop,
          tj::TessaroSound::Pairing, tj::TessaroSound::OpenCard, tj::TessaroSound::Compelete})
        sound->PlaySound(s);
    sound->PlayFxLike();
    EXPECT_TRUE(audio.log().empty());
    sound->PlaySoundButton();
    sound->PlayFXPredicPop();
    sound->PlayFXCompleteBlessing();
    EXPECT_EQ(audio.log().size(), 3u);
    M()->isFirstInit = false;

    RunSeconds(5.0);  // the deal's own flips are over
    audio.ClearLog();
    ASSERT_FALSE(sound->flagOpenCard);
    for (int i = 0; i < 30; ++i) sound->PlaySound(tj::TessaroSound::OpenCard);
    EXPECT_EQ(audio.CountStarts("Tessarine_OpenCard"), 1);
    RunSeconds(0.95);
    sound->PlayFXOpenCard();
    EXPECT_EQ(audio.CountStarts("Tessarine_OpenCard"), 1);
    RunSeconds(0.1);
    EXPECT_FALSE(sound->flagOpenCard);
    sound->PlayFXOpenCard();
    EXPECT_EQ(audio.CountStarts("Tessarine_OpenCard"), 2);

    sound->PlayFXPredicSwap();
    ASSERT_TRUE(sound->fxSound2->isPlaying());
    sound->isSound = false;
    audio.ClearLog();
    sound->PlaySound(tj::TessaroSound::Drag);
    sound->PlaySoundButton();
    sound->PlayFXPredicPop();
    sound->PlayFXPredicSwap();
    EXPECT_TRUE(audio.log().empty());
    sound->StopFXPredicSwap();
    EXPECT_FALSE(sound->fxSound2->isPlaying());
    EXPECT_FALSE(sound->fxSound2->loop);
}

// The box around what lies under it: colliders (triggers when asked), sprites, inactive ones too, in
// the object's own scale; the board frame's box is its picture's.
TEST_F(TessarineFlowTest, AParentBoxEnclosesItsChildrenWhenItIsMade) {
    StartApp();
    Open(27, 1);
    engine::SceneObject* frame = E().Find("IngamePlay/BoardFrame");
    ASSERT_NE(frame, nullptr);
    auto* frameBox = frame->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(frameBox, nullptr);
    engine::Bounds drawn = frame->GetComponent<engine::SpriteRenderer>()->bounds();
    engine::Vector3 scale = frame->transform()->lossyScale();
    EXPECT_NEAR(frameBox->size().x, drawn.size().x / scale.x, 1e-3f);
    EXPECT_NEAR(frameBox->size().y, drawn.size().y / scale.y, 1e-3f);

    engine::SceneObject* parent = E().CreateObject("Group");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setLocalScale({2, 2, 1});
    engine::SceneObject* a = parent->CreateChild("A");
    a->transform()->setPosition({12, 1, 0});
    a->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});  // world 2 x 2 at (12, 1)
    engine::SceneObject* trigger = parent->CreateChild("Trigger");
    trigger->transform()->setPosition({6, 0, 0});
    auto* circle = trigger->AddComponent<engine::CircleCollider2D>();
    circle->setIsTrigger(true);
    RunFrames(1);
    auto* box = parent->AddComponent<tj::ParentColliderFromChildren2D>();
    RunFrames(1);
    ASSERT_TRUE(box->box);
    // From the trigger's left edge to the box's right edge.
    float left = circle->bounds().min().x;
    EXPECT_NEAR(box->box->size().x, (13.0f - left) / 2.0f, 1e-2f);
    box->includeTriggers = false;
    box->RebuildCollider();
    // Only A and the parent's own place: x from 10 to 13, y from 0 to 2, in the parent's scale.
    EXPECT_NEAR(box->box->size().x, 1.5f, 1e-2f);
    EXPECT_NEAR(box->box->size().y, 1.0f, 1e-2f);
    EXPECT_NEAR(box->box->offset().x, (11.5f - 10.0f) / 2.0f, 1e-2f);
    EXPECT_NEAR(box->box->offset().y, 0.5f, 1e-2f);

    engine::SceneObject* lone = E().CreateObject("Lone");
    auto* empty = lone->AddComponent<tj::ParentColliderFromChildren2D>();
    ASSERT_TRUE(empty->box);
    EXPECT_EQ(empty->box->size().x, 0.0f);
    EXPECT_EQ(empty->box->size().y, 0.0f);
}

TEST_F(TessarineFlowTest, TheSceneStartOpensTheMenuAtAChapterStartOrWhenLeftFromTheMenuElseTheLevel) {
    StartApp();
    struct Case {
        int level, continueFlag;
        bool menu;
        std::string label;
        int startEventLevel;  // 0: no level started
    };
    const Case cases[] = {
        {26, 1, true, "LEVEL 26", 0},
        {27, 1, false, "LEVEL 27", 27},
        {80, 1, false, "LEVEL REACTION", 56},  // past the 55 levels: a random one, reported as 56
        {2, 0, true, "LEVEL 2", 0},
    };
    for (const Case& c : cases) {
        size_t starts = Events("corvid_level_start").size();
        Open(c.level, c.continueFlag);
        EXPECT_EQ(Brain()->uiMainMenu->IsShow(), c.menu) << c.level;
        if (c.menu) {
            EXPECT_EQ(Brain()->uiMainMenu->textMeshProUGUI->text(), c.label) << c.level;
            EXPECT_EQ(Events("corvid_level_start").size(), starts) << c.level;
        } else {
            EXPECT_EQ(Brain()->uiIngame->textLevel->text(), c.label) << c.level;
            auto events = Events("corvid_level_start");
            ASSERT_EQ(events.size(), starts + 1) << c.level;
            EXPECT_EQ(events.back()["params"]["level"], c.startEventLevel) << c.level;
            EXPECT_GT(M()->board.count(), 0);
        }
        Home();
    }
    // Left past the level list, the menu has no card to lay out: the cards hide and Play is offered.
    Open(80, 0);
    ASSERT_TRUE(Brain()->uiMainMenu->IsShow());
    EXPECT_FALSE(M()->menuContainer->activeSelf());
    EXPECT_TRUE(Brain()->uiMainMenu->btnPlay->gameObject()->activeSelf());
}

// The deal: the cards wait face down on the last slot for 0.8 s, leave for their slots one by one 1 / N s
// apart (one deal sound each) gliding 0.4 s, then all turn at once, 0.2 s to the edge where the picture
// shows and 0.2 s back, after which the board takes drags.
TEST_F(TessarineFlowTest, TheDealSendsFaceDownCardsFromTheLastSlotOneByOneAndThenTurnsThemAll) {
    StartApp();
    auto& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();
    Open(4, 1, false);  // 3 x 3, started at most 0.1 s ago
    ASSERT_TRUE(M()->pause);
    const int n = M()->board.count();
    ASSERT_EQ(n, 9);
    const auto& cards = M()->pieceChild1s;
    ASSERT_EQ(static_cast<int>(cards.size()), n);
    const engine::Vector2 last = M()->posPieceParent.back();
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(cards[static_cast<size_t>(k)]->gameObject()->name(), "PieceChild1_" + std::to_string(k));
        EXPECT_FALSE(cards[static_cast<size_t>(k)]->faceUp);
        EXPECT_NEAR(cards[static_cast<size_t>(k)]->transform()->position().x, last.x, 1e-3f);
        EXPECT_NEAR(cards[static_cast<size_t>(k)]->transform()->position().y, last.y, 1e-3f);
        EXPECT_EQ(M()->GetChildAtSlot(M()->indexPieceInit[static_cast<size_t>(k)]),
                  cards[static_cast<size_t>(k)].get());
    }
    RunSeconds(0.65);
    EXPECT_EQ(M()->GetChildAtSlot(0)->order, 0);  // still waiting
    double t = 0.0;
    while (M()->GetChildAtSlot(0)->order == 0 && t < 0.3) {
        RunFrames(1);
        t += kFrame;
    }
    ASSERT_EQ(M()->GetChildAtSlot(0)->order, 1);
    EXPECT_EQ(M()->GetChildAtSlot(1)->order, 0);
    RunSeconds(1.0 / 9 - 2 * kFrame);
    EXPECT_EQ(M()->GetChildAtSlot(1)->order, 0);
    RunSeconds(3 * kFrame);
    EXPECT_EQ(M()->GetChildAtSlot(1)->order, 1);
    EXPECT_EQ(M()->GetChildAtSlot(2)->order, 0);
    RunSeconds(0.4 - 1.0 / 9 - 3 * kFrame);  // the first card is home
    engine::Vector3 home = M()->GetChildAtSlot(0)->transform()->position();
    EXPECT_NEAR(home.x, M()->posPieceParent[0].x, 1e-3f);
    EXPECT_NEAR(home.y, M()->posPieceParent[0].y, 1e-3f);
    RunSeconds(1.0 - 0.4 + 0.1);  // every card has left; the turns are halfway to the edge
    EXPECT_EQ(audio.CountStarts("Tessarine_Deal"), 9);
    for (const auto& card : cards) {
        EXPECT_FALSE(card->faceUp);
        EXPECT_LT(card->transform()->localScale().x, M()->cardSize.x * 0.98f);
    }
    RunSeconds(0.2);  // past the edge: every face shows its slice
    for (size_t k = 0; k < cards.size(); ++k) {
        EXPECT_TRUE(cards[k]->faceUp);
        EXPECT_EQ(cards[k]->imageChild->sprite, M()->cfg.sprites[k]);
    }
    EXPECT_TRUE(M()->pause);
    RunSeconds(0.25);
    EXPECT_FALSE(M()->pause);
    for (const auto& card : cards) {
        EXPECT_NEAR(card->transform()->localScale().x, M()->cardSize.x, 1e-4f);
        EXPECT_EQ(card->order, 0);
    }
}

// A group that grew pulses to 1.03 and back, 0.15 s each way, with the pairing sound, adds one to the
// streak and, one time in four once the player has dragged, shows the like icon at the group's middle for
// 1 s; a scan in which nothing grew ends the streak.
TEST_F(TessarineFlowTest, AGrownGroupPulsesAddsToTheStreakAndSometimesShowsTheLike) {
    StartApp();
    Open(6, 1);                                       // a 4 x 3 level
    Install({4, 6, 2, 8, 0, 1, 9, 11, 10, 7, 5, 3});  // cards 0 and 1 paired on slots 4 and 5
    ASSERT_EQ(M()->board.GroupOf(0), 4);
    auto& audio = E().System<engine::AudioSystem>();
    auto scanAfterAGrowth = [] {
        for (const auto& card : M()->pieceChild1s) M()->quantityChild[card->gameObject()->name()] = 1;
        M()->CheckAllNeighborGroups(true, true);
    };
    M()->isMergeStart = false;
    M()->flagStartGame = true;
    M()->randomInt = [](int) { return 0; };
    audio.ClearLog();
    scanAfterAGrowth();
    EXPECT_EQ(M()->indexMerge, 1);
    EXPECT_EQ(audio.CountStarts("Tessarine_Pairing"), 1);
    engine::SceneObject* like = Brain()->uiPraise->iconLike.get();
    ASSERT_TRUE(like->activeSelf());
    engine::Vector3 middle = M()->GetMergeFxPosition(4);
    EXPECT_NEAR(like->transform()->position().x, middle.x, 1e-3f);
    engine::Transform* group = M()->GetParentAtSlot(4)->transform();
    RunSeconds(0.15);
    EXPECT_NEAR(group->localScale().x, 1.03f, 0.003f);
    RunSeconds(0.17);
    EXPECT_NEAR(group->localScale().x, 1.0f, 1e-4f);
    RunSeconds(0.7);
    EXPECT_FALSE(like->activeSelf());

    M()->randomInt = [](int) { return 1; };
    scanAfterAGrowth();
    scanAfterAGrowth();
    EXPECT_EQ(M()->indexMerge, 3);
    EXPECT_FALSE(like->activeSelf());
    RunSeconds(0.4);
    for (int k : {0, 1})
        M()->quantityChild[M()->pieceChild1s[static_cast<size_t>(k)]->gameObject()->name()] = 2;
    M()->CheckAllNeighborGroups(true, true);  // the sizes recorded are the sizes now: nothing grew
    EXPECT_EQ(M()->indexMerge, 0);
    EXPECT_EQ(audio.CountStarts("Tessarine_Pairing"), 3);
}

TEST_F(TessarineFlowTest, ThePlaceBoosterChargesOnlyForAMoveAndRefillsByVideoAtZero) {
    StartApp();
    engine::UiDriver driver(E());
    Open(6, 1);  // a 4 x 3 level
    ASSERT_EQ(M()->board.cols(), 4);
    tj::SwapTruePosition* swap = M()->swapTruePosition.get();
    EXPECT_EQ(swap->stock.quantity, 3);
    // Cards 0 and 1 make a pair on slots 4 and 5; card 2 already sits home on slot 2.
    Install({4, 6, 2, 8, 0, 1, 9, 11, 10, 7, 5, 3});
    ASSERT_EQ(M()->board.LargestGroupSize(), 2);
    // The pair misses 4 below card 0, and 2 and 5 beside and below card 1; the second is chosen.
    M()->randomInt = [](int) { return 1; };
    ASSERT_TRUE(ClickObject(driver, Brain()->uiIngame->btnHint1->gameObject()));
    RunSeconds(1.0);
    EXPECT_EQ(swap->stock.quantity, 3);  // nothing could move: no charge
    EXPECT_EQ(E().prefs().GetInt("Tessaro_QuantityBoosterSwapTruePosition", 3), 3);
    EXPECT_EQ(M()->board.Card(0).indexNow, 4);
    EXPECT_FALSE(M()->useBooster);
    // Card 4 chosen: the pair and card 4 go to their true slots for one charge.
    M()->randomInt = [](int) { return 0; };
    ASSERT_TRUE(ClickObject(driver, Brain()->uiIngame->btnHint1->gameObject()));
    RunSeconds(1.0);
    EXPECT_EQ(swap->stock.quantity, 2);
    EXPECT_EQ(E().prefs().GetInt("Tessaro_QuantityBoosterSwapTruePosition", 3), 2);
    EXPECT_EQ(M()->board.Card(0).indexNow, 0);
    EXPECT_EQ(M()->board.Card(1).indexNow, 1);
    EXPECT_EQ(M()->board.Card(4).indexNow, 4);
    EXPECT_GE(M()->board.LargestGroupSize(), 4);  // 0, 1, 4 and card 2 beside 1
    EXPECT_FALSE(M()->useBooster);
    // At zero it offers its own video worth three charges, and moves nothing on that press.
    auto rewards = [this](const std::string& placement) {
        int n = 0;
        for (const auto& e : Events("corvid_ad_reward_received"))
            n += e["params"].value("location", "").rfind(placement + "_", 0) == 0 ? 1 : 0;
        return n;
    };
    swap->stock.quantity = 0;
    ASSERT_TRUE(ClickObject(driver, Brain()->uiIngame->btnHint1->gameObject()));
    RunSeconds(3.5);
    EXPECT_EQ(rewards("video_tessarine_swap_true_position"), 1);
    EXPECT_EQ(swap->stock.quantity, 3);
    EXPECT_EQ(E().prefs().GetInt("Tessaro_QuantityBoosterSwapTruePosition", 0), 3);
    EXPECT_EQ(M()->board.Card(4).indexNow, 4);

    // At zero the picture booster offers a video worth three charges and is not used on that press.
    Home();
    E().prefs().SetInt("Tessaro_QuantityBoosterImageCompelete", 0);
    Open(6, 1);
    tj::ImageCompelete* picture = M()->imageCompelete.get();
    EXPECT_EQ(picture->stock.quantity, 0);
    EXPECT_TRUE(picture->stock.videoIcon->activeSelf());
    ASSERT_TRUE(ClickObject(driver, Brain()->uiIngame->btnHint2->gameObject()));
    RunSeconds(3.5);
    EXPECT_EQ(rewards("video_tessarine_image_compelete"), 1);
    EXPECT_EQ(picture->stock.quantity, 3);
    EXPECT_EQ(picture->stock.quantityText->text(), "3");
    EXPECT_EQ(E().prefs().GetInt("Tessaro_QuantityBoosterImageCompelete", 0), 3);
    EXPECT_FALSE(picture->imageCompelete->gameObject()->activeSelf());
    // With charges it fades the whole picture in over the board and blocks drags meanwhile.
    ASSERT_TRUE(ClickObject(driver, Brain()->uiIngame->btnHint2->gameObject()));
    RunSeconds(1.5);  // fully faded in
    EXPECT_TRUE(picture->imageCompelete->gameObject()->activeSelf());
    EXPECT_NEAR(picture->imageCompelete->color.a, 1.0f, 0.03f);
    EXPECT_TRUE(M()->useBooster);
    EXPECT_EQ(picture->stock.quantity, 2);
    // Back waits for the booster: the picture is not left half shown over the next deal.
    E().prefs().SetInt("Tessaro_Continue_Level", 1);
    ASSERT_TRUE(ClickObject(driver, Brain()->uiIngame->btnBack->gameObject()));
    RunSeconds(0.1);
    EXPECT_TRUE(Brain()->ingamePlay->activeSelf());
    EXPECT_EQ(E().prefs().GetInt("Tessaro_Continue_Level", 0), 1);
    RunSeconds(1.3);
    EXPECT_TRUE(M()->useBooster);
    RunSeconds(0.2);
    EXPECT_FALSE(picture->imageCompelete->gameObject()->activeSelf());
    EXPECT_FALSE(M()->useBooster);
}

// Each booster hint shows 1 s after it is started, marks its key and hides 4 s later.
TEST_F(TessarineFlowTest, TheBoosterHintsShowForFourSecondsAfterOne) {
    StartApp();
    Open(27, 1);
    tj::UIIntroBooster* hints = Brain()->uiIntroBooster.get();
    struct Case {
        void (tj::UIIntroBooster::*start)();
        engine::SceneObject* hint;
        const char* key;
    };
    for (const Case& c : {Case{&tj::UIIntroBooster::StartIntroBoosterImageController, hints->intro1.get(),
                               "IntroBoosterImageController"},
                          Case{&tj::UIIntroBooster::StartIntroBoosterSwapTruePosition, hints->intro2.get(),
                               "IntroBoosterSwapTruePosition"}}) {
        (hints->*c.start)();
        RunSeconds(0.95);
        EXPECT_FALSE(c.hint->activeSelf()) << c.key;
        EXPECT_EQ(E().prefs().GetInt(c.key, 0), 0);
        RunSeconds(0.1);
        EXPECT_TRUE(c.hint->activeSelf()) << c.key;
        EXPECT_EQ(E().prefs().GetInt(c.key, 0), 1);
        RunSeconds(3.9);
        EXPECT_TRUE(c.hint->activeSelf()) << c.key;
        RunSeconds(0.1);
        EXPECT_FALSE(c.hint->activeSelf()) << c.key;
    }
}

TEST_F(TessarineFlowTest, TheWinIsDeclaredOnceHoweverOftenTheScanRuns) {
    StartApp();
    Open(3, 1);
    size_t wins = Events("corvid_level_win").size();
    std::vector<int> solved(static_cast<size_t>(M()->board.count()));
    for (size_t i = 0; i < solved.size(); ++i) solved[i] = static_cast<int>(i);
    ASSERT_TRUE(M()->board.Deal(solved));
    for (int scan = 0; scan < 9; ++scan) M()->CheckAllNeighborGroups(true, true);
    EXPECT_TRUE(M()->levelWin);
    EXPECT_EQ(E().prefs().GetInt("Tessaro_Level", 0), 4);
    RunSeconds(1.5);
    auto events = Events("corvid_level_win");
    ASSERT_EQ(events.size(), wins + 1);
    EXPECT_EQ(events.back()["params"]["level"], 3);
    EXPECT_TRUE(Brain()->uiGameWin->IsShow());
}

TEST_F(TessarineFlowTest, AFinishedChapterIsCelebratedOnceAndTheCollectionOpensFromLevel26) {
    StartApp();
    engine::UiDriver driver(E());
    Open(25, 0);
    ASSERT_TRUE(ClickObject(driver, Brain()->uiMainMenu->btnCollection->gameObject()));
    RunFrames(2);
    EXPECT_FALSE(Brain()->uiCollection->IsShow());
    EXPECT_TRUE(Brain()->uiNoif->flag);
    EXPECT_EQ(Brain()->uiNoif->_textNoif->text(),
              "Collection is unlocked at <color=#FF0000>LEVEL 26</color>");
    Home();

    Open(26, 1, false);
    ASSERT_TRUE(Brain()->uiMainMenu->IsShow());
    RunSeconds(1.0);
    EXPECT_TRUE(M()->imageMenuComplete->activeSelf());
    EXPECT_EQ(E().prefs().GetInt("Open_Collection_1_Tessarine", 0), 1);
    RunSeconds(1.6);  // 0.8 s of turning, 1 s of waiting, then a flight that starts slowly (in-quint)
    EXPECT_GT(M()->imageMenuComplete->transform()->localScale().x, 0.85f);
    for (int i = 0; i < 120 && M()->imageMenuComplete->activeSelf(); ++i) RunFrames(1);
    ASSERT_FALSE(M()->imageMenuComplete->activeSelf());
    EXPECT_NEAR(M()->imageMenuComplete->transform()->localScale().x, 0.1f, 0.01f);
    // The collection button pops to 1.1 and back, 0.07 s each way, and then the new chapter's cards slide
    // in from a container height below over 0.5 s (out-cubic).
    engine::Transform* button = Brain()->uiMainMenu->btnCollection->transform();
    RunSeconds(0.07);
    EXPECT_NEAR(button->localScale().x, 1.1f, 0.01f);
    RunSeconds(0.08);
    EXPECT_NEAR(button->localScale().x, 1.0f, 1e-3f);
    engine::SceneObject* sliding =
        driver.Find("TessarineCanvas/UIMainMenuTessarine/MenuContainer/PieceMenu_0");
    ASSERT_NE(sliding, nullptr);
    auto y = [sliding] { return sliding->GetComponent<engine::RectTransform>()->anchoredPosition().y; };
    float startY = y();
    RunSeconds(0.25);
    float midY = y();
    RunSeconds(3.25);
    const float h = M()->menuContainerSize.y;
    EXPECT_GT(y() - startY, 0.8f * h);
    EXPECT_GT(y() - midY, 0.05f * h);
    EXPECT_LT(y() - midY, 0.3f * h);
    EXPECT_TRUE(M()->isCompleteMenu);
    EXPECT_FALSE(M()->imageMenuComplete->activeSelf());
    ASSERT_TRUE(M()->menuContainer->activeSelf());
    // The new chapter's first card shows its number.
    engine::SceneObject* first = driver.Find("TessarineCanvas/UIMainMenuTessarine/MenuContainer/PieceMenu_0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetComponent<tj::PieceMenu>()->textLevelMenu->text(), "26");
    // The collection lists the finished chapter unlocked, the next one locked.
    ASSERT_TRUE(ClickObject(driver, Brain()->uiMainMenu->btnCollection->gameObject()));
    RunSeconds(1.0);
    ASSERT_TRUE(Brain()->uiCollection->IsShow());
    std::vector<tj::ItemCollection*> cells = E().FindObjectsOfType<tj::ItemCollection>();
    int unlocked = 0, locked = 0;
    for (tj::ItemCollection* cell : cells) {
        if (cell->chapter == 0) {
            ++unlocked;
            EXPECT_FALSE(cell->_lockImage->activeSelf());
            EXPECT_EQ(cell->_textLevel->text(), "1-25");
        } else if (cell->chapter == 1) {
            ++locked;
            EXPECT_TRUE(cell->_lockImage->activeSelf());
        }
    }
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(locked, 1);
    Home();

    // Back again: the celebration does not repeat.
    Open(26, 1);
    RunFrames(5);
    EXPECT_FALSE(M()->imageMenuComplete->activeSelf());
}

}  // namespace

namespace {

TEST_F(TessarineFlowTest, APressWhileTheCardsGlideSnapsThemAndPicksUpTheGroupAFrameLater) {
    StartApp();
    engine::UiDriver driver(E());
    Open(3, 1);
    M()->randomInt = [](int) { return 1; };
    auto screen = [](engine::Vector3 w) {
        return engine::Vector2{540.0f + w.x * 120.0f, 960.0f + w.y * 120.0f};
    };
    // Two single cards swapped; while they glide, a finger comes down on another single card.
    std::vector<int> singles;
    for (int n = 0; n < M()->board.count(); ++n)
        if (M()->board.Group(M()->board.GroupOf(M()->board.CardAt(n))).size() == 1) singles.push_back(n);
    ASSERT_GE(singles.size(), 3u);
    driver.DragScreen(screen(M()->GetParentAtSlot(singles[0])->transform()->position()),
                      screen(M()->GetParentAtSlot(singles[1])->transform()->position()), 8);
    RunFrames(2);
    ASSERT_TRUE(M()->movePiece);
    engine::Input& in = engine::Input::Of(E());
    in.InjectPointerDown(0, screen(M()->GetParentAtSlot(singles[2])->transform()->position()));
    RunFrames(1);
    EXPECT_FALSE(M()->movePiece);  // snapped at once
    for (int k = 0; k < M()->board.count(); ++k) {
        engine::Vector3 at = M()->pieceChild1s[static_cast<size_t>(k)]->transform()->position();
        engine::Vector2 slot = M()->posPieceParent[static_cast<size_t>(M()->board.Card(k).indexNow)];
        EXPECT_NEAR(at.x, slot.x, 1e-3f) << k;
        EXPECT_NEAR(at.y, slot.y, 1e-3f) << k;
    }
    tj::GroupDragByPhysics2D* drag = M()->gameObject()->GetComponent<tj::GroupDragByPhysics2D>();
    EXPECT_FALSE(drag->dragging);
    RunFrames(2);
    EXPECT_TRUE(drag->dragging);  // the finger still down picks the group up
    in.InjectPointerUp(0, screen(M()->GetParentAtSlot(singles[2])->transform()->position()));
    RunSeconds(1.0);
    EXPECT_FALSE(drag->dragging);
}

TEST_F(TessarineFlowTest, ANewlyWonCardTurnsOnceAndAHardLevelShowsItsNotice) {
    StartApp();
    Open(3, 0, false);  // levels 1 and 2 won
    ASSERT_TRUE(Brain()->uiMainMenu->IsShow());
    RunSeconds(0.3);
    engine::UiDriver driver(E());
    auto card = [&driver](int i) {
        std::string path = "TessarineCanvas/UIMainMenuTessarine/MenuContainer/PieceMenu_";
        path.append(std::to_string(i));
        engine::SceneObject* o = driver.Find(path);
        return o ? o->GetComponent<tj::PieceMenu>() : nullptr;
    };
    ASSERT_NE(card(1), nullptr);
    EXPECT_LT(card(1)->transform()->localScale().x, 0.99f);  // level 2's card is turning
    EXPECT_FALSE(card(1)->textLevelMenu->gameObject()->activeSelf() &&
                 card(1)->transform()->localScale().x > 0.99f);
    EXPECT_FLOAT_EQ(card(0)->transform()->localScale().x, 1.0f);  // level 1's is shown at once
    EXPECT_EQ(E().prefs().GetInt("Tessaro_LevelUnlockedMenu", 0), 1);
    RunSeconds(1.0);
    EXPECT_FALSE(card(1)->textLevelMenu->gameObject()->activeSelf());  // its picture shows
    EXPECT_TRUE(card(2)->textLevelMenu->gameObject()->activeSelf());   // the next level shows its number
    Home();
    Open(3, 0, false);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(card(1)->transform()->localScale().x, 1.0f);  // no second turn
    Home();

    Open(10, 1, false);  // a hard level
    EXPECT_TRUE(M()->listLevel[9].hardLevel);
    EXPECT_EQ(Brain()->uiIngame->textLevel->color, engine::Color(1, 0.25f, 0.25f, 1));
    ASSERT_TRUE(RunUntilShown(Brain()->uiHardLevel.get(), 2.0));
    RunSeconds(1.7);
    EXPECT_FALSE(Brain()->uiHardLevel->IsShow());
}

}  // namespace

TEST_F(TessarineFlowTest, ALevelsPictureIsPaintedOnceAndShownAgainOnTheNextVisit) {
    StartApp();
    Open(27, 1, false);
    std::shared_ptr<engine::Texture2D> first = M()->cfg.sourceTexture;
    ASSERT_NE(first, nullptr);
    std::vector<uint8_t> pixels(first->data(), first->data() + first->width() * first->height() * 4);
    Home();
    Open(28, 1, false);
    ASSERT_NE(M()->cfg.sourceTexture, nullptr);
    EXPECT_NE(M()->cfg.sourceTexture->id(), first->id());
    Home();
    Open(27, 1, false);
    ASSERT_EQ(M()->cfg.sourceTexture, first);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), first->data()));
}
