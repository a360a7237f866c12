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

    // At zero the picture booster offers a video worth three charges and is not used on that press.
    Home();
    E().prefs().SetInt("Tessaro_QuantityBoosterImageCompelete", 0);
    Open(6, 1);
    tj::ImageCompelete* picture = M()->imageCompelete.get();
    EXPECT_EQ(picture->stock.quantity, 0);
    EXPECT_TRUE(picture->stock.videoIcon->activeSelf());
    ASSERT_TRUE(ClickObject(driver, Brain()->uiIngame->btnHint2->gameObject()));
    RunSeconds(3.5);
    EXPECT_EQ(picture->stock.quantity, 3);
    EXPECT_EQ(picture->stock.quantityText->text(), "3");
    EXPECT_EQ(E().prefs().GetInt("Tessaro_QuantityBoosterImageCompelete", 0), 3);
    EXPECT_FALSE(picture->imageCompelete->gameObject()->activeSelf());
    // With charges it fades the whole picture in over the board and blocks drags meanwhile.
    ASSERT_TRUE(ClickObject(driver, Brain()->uiIngame->btnHint2->gameObject()));
    RunSeconds(1.0);
    EXPECT_TRUE(picture->imageCompelete->gameObject()->activeSelf());
    EXPECT_TRUE(M()->useBooster);
    EXPECT_EQ(picture->stock.quantity, 2);
    RunSeconds(2.5);
    EXPECT_FALSE(picture->imageCompelete->gameObject()->activeSelf());
    EXPECT_FALSE(M()->useBooster);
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
    RunSeconds(3.5);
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
