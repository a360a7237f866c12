#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "minigames/jigsaw_prediction/common/SoundController.h"
#include "minigames/jigsaw_prediction/prediction/AnimBlessing.h"
#include "minigames/jigsaw_prediction/prediction/BlessingFilterControler.h"
#include "minigames/jigsaw_prediction/prediction/DiagonalBackground.h"
#include "minigames/jigsaw_prediction/prediction/MonthFilterControler.h"
#include "minigames/jigsaw_prediction/prediction/UIPrediction.h"
#include "tests/minigames/jigsaw_prediction/prediction/PredictionTestBase.h"

namespace {

namespace pr = prediction_test::pr;

class PredictionFlowTest : public prediction_test::PredictionTest {};

// The launch parameter names the level plus one; locked levels on the way are skipped, a value past the
// list plays the first level.
TEST_F(PredictionFlowTest, TheLaunchParameterOpensTheChooserOrTheNextOpenLevel) {
    StartApp();
    struct Case {
        int isPlaying;
        bool opened4;  // the pet level unlocked in the store beforehand
        int level;     // -1: the chooser
    };
    const Case cases[] = {{0, false, -1}, {2, false, 1}, {5, false, 7},
                          {5, true, 4},   {9, false, 0}, {42, false, 0}};
    for (const Case& c : cases) {
        E().prefs().SetInt("Prediction_LevelUnlocked_4", c.opened4 ? 1 : 0);
        pr::GameManager* m = Open(c.isPlaying);
        ASSERT_NE(m, nullptr);
        if (c.level < 0) {
            EXPECT_TRUE(m->objChooseLevel->activeSelf()) << c.isPlaying;
        } else {
            EXPECT_FALSE(m->objChooseLevel->activeSelf()) << c.isPlaying;
            EXPECT_EQ(m->nowLevel, c.level) << c.isPlaying;
            EXPECT_EQ(GM()->isPlaying, c.level + 1) << c.isPlaying;
        }
        GM()->LoadHome();
        RunSeconds(2.0);
    }
}

// The chooser's tiles cover the screen once per texture size and drift diagonally 0.1 per second,
// wrapping at 1.
TEST_F(PredictionFlowTest, TheChoosersTilesFitTheScreenAndDriftDiagonally) {
    StartApp();
    ASSERT_NE(Open(0), nullptr);
    engine::UiDriver driver(E());
    engine::SceneObject* tiles = driver.Find("PredictionCanvas/ChooseLevel/Background");
    ASSERT_NE(tiles, nullptr);
    auto* drift = tiles->GetComponent<pr::DiagonalBackground>();
    ASSERT_NE(drift, nullptr);
    engine::RawImage* raw = drift->rawImage.get();
    const engine::Screen& screen = E().screen();
    EXPECT_NEAR(raw->uvRect.width, static_cast<float>(screen.width) / 256.0f, 1e-4f);
    EXPECT_NEAR(raw->uvRect.height, static_cast<float>(screen.height) / 256.0f, 1e-4f);
    float x = raw->uvRect.x;
    RunSeconds(1.0);
    EXPECT_NEAR(std::fmod(raw->uvRect.x - x + 1.0f, 1.0f), 0.1f, 0.005f);
    EXPECT_NEAR(raw->uvRect.x, raw->uvRect.y, 1e-4f);
    RunSeconds(10.0);
    for (float v : {raw->uvRect.x, raw->uvRect.y}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
}

TEST_F(PredictionFlowTest, ACardDrawNeverRepeatsTheOneBeforeEvenAcrossCards) {
    StartApp();
    auto* cards = E().CreateObject("Cards")->AddComponent<pr::BlessingFilterControler>();
    cards->listSpritesPredic = {{{"A0", "A1"}}, {{"B0", "B1"}}, {{"Only"}}, {{}}};
    for (int run = 0; run < 5; ++run) {
        cards->indexSpriteLast = 0;
        EXPECT_EQ(cards->RandomSprite(0), "A1");
        EXPECT_EQ(cards->RandomSprite(1), "B0");
        EXPECT_EQ(cards->RandomSprite(2), "Only");
        EXPECT_EQ(cards->RandomSprite(3), "");  // an empty group keeps the card's face
        EXPECT_EQ(cards->RandomSprite(7), "");  // a card past the level's groups too
    }
}

// A waiting card's halo spins a turn in 10 s over its hidden picture; when the card's shuffle begins the
// halo goes and the picture shows, and once it has settled its glow shows.
TEST_F(PredictionFlowTest, AWaitingCardsHaloSpinsUntilItsShuffleAndItsGlowShowsOnceSettled) {
    StartApp();
    pr::GameManager* m = Open(8);  // the wish cards, with halos
    ASSERT_EQ(m->nowLevel, 7);
    RunSeconds(3.5);
    ASSERT_TRUE(m->blessingObject && m->blessingObject->levelActive);
    const auto& anims = m->blessingObject->animBlessing;
    ASSERT_GE(anims.size(), 2u);
    for (const auto& anim : anims) {
        EXPECT_TRUE(anim->anim2->gameObject()->activeSelf());
        EXPECT_FALSE(anim->image->gameObject()->activeSelf());
        EXPECT_FALSE(anim->anim1->gameObject()->activeSelf());
    }
    engine::Transform* halo = anims[1]->anim2->transform();
    float z = halo->localEulerAngles().z;
    RunSeconds(1.0);
    EXPECT_NEAR(std::fmod(halo->localEulerAngles().z - z + 360.0f, 360.0f), 36.0f, 1.0f);
    TapScreen();
    RunSeconds(0.35);
    EXPECT_FALSE(anims[0]->anim2->gameObject()->activeSelf());
    EXPECT_TRUE(anims[0]->image->gameObject()->activeSelf());
    EXPECT_FALSE(anims[0]->anim1->gameObject()->activeSelf());
    EXPECT_TRUE(anims[1]->anim2->gameObject()->activeSelf());
    RunSeconds(1.5);  // sixteen pictures 0.09 s apart
    EXPECT_TRUE(anims[0]->anim1->gameObject()->activeSelf());
    EXPECT_FALSE(anims[1]->anim1->gameObject()->activeSelf());
}

// Cards that turn over keep their covers until their own turn reaches its edge: 0.25 s after the tap's
// wait for the first, then one card every 1 s (half a turn, the second half beside the 0.75 s pause).
TEST_F(PredictionFlowTest, EachCardsCoverGoesAtTheEdgeOfItsOwnTurn) {
    StartApp();
    pr::GameManager* m = Open(2);  // the new year's cards, turned over one by one
    ASSERT_EQ(m->nowLevel, 1);
    RunSeconds(1.5);
    ASSERT_TRUE(m->blessingObject && m->blessingObject->levelActive);
    const auto& covers = m->blessingObject->listAnimBackCard;
    ASSERT_GE(covers.size(), 2u);
    for (const auto& cover : covers) EXPECT_TRUE(cover->activeSelf());
    TapScreen();  // four frames
    RunSeconds(0.38);
    EXPECT_TRUE(covers[0]->activeSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(covers[0]->activeSelf());
    EXPECT_TRUE(covers[1]->activeSelf());
    RunSeconds(0.9);
    EXPECT_TRUE(covers[1]->activeSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(covers[1]->activeSelf());
}

TEST_F(PredictionFlowTest, BackDuringTheShuffleSilencesTheSwapLoopRemovesTheCardsAndReportsAQuit) {
    StartApp();
    engine::UiDriver driver(E());
    pr::GameManager* m = Open(8);  // the wish cards, which shuffle pictures
    ASSERT_EQ(m->nowLevel, 7);
    RunSeconds(3.5);  // four cards slide in one after another
    ASSERT_TRUE(m->blessingObject && m->blessingObject->levelActive);
    TapScreen();
    RunSeconds(0.5);
    Minigame::Tessarine::SoundController* sound = Minigame::Tessarine::SoundController::Instance();
    ASSERT_TRUE(sound->fxSound2->isPlaying());
    ASSERT_TRUE(ClickObject(driver, pr::UIBrain::Instance()->uiPrediction->btnBack->gameObject()));
    RunFrames(2);
    EXPECT_FALSE(sound->fxSound2->isPlaying());
    EXPECT_FALSE(m->blessingObject);
    EXPECT_TRUE(m->objChooseLevel->activeSelf());
    std::vector<int> quits = Levels("corvid_level_lose");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0], 8);
    RunSeconds(8.0);
    EXPECT_FALSE(WinShown());  // the stopped shuffle never reaches its reveal
}

TEST_F(PredictionFlowTest, TheMarkerFillsEveryMonthOnItsWayAndTheWinFollowsItsArrival) {
    StartApp();
    pr::GameManager* m = Open(3);
    ASSERT_TRUE(m->monthObject);
    pr::MonthFilterControler* months = m->monthObject.get();
    EXPECT_EQ(months->idNow, 0);
    TapScreen();
    EXPECT_TRUE(months->isMove);
    EXPECT_EQ(months->idNow, 1);  // the first month fills at the tap
    for (int i = 0; i < 600 && months->isMove; ++i) RunFrames(1);
    ASSERT_FALSE(months->isMove);
    EXPECT_EQ(months->idNow, 12);
    for (auto& slot : months->predicMonths) EXPECT_TRUE(slot->sprite);
    RunSeconds(1.4);
    EXPECT_FALSE(m->isWinGame);
    RunSeconds(0.2);
    EXPECT_TRUE(m->isWinGame);
    // A further fill past the last month changes nothing.
    months->PredicMonth();
    EXPECT_EQ(months->idNow, 12);
    RunSeconds(1.6);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(Levels("corvid_level_win"), std::vector<int>({3}));
}

TEST_F(PredictionFlowTest, TheDeviceBackKeyLeavesARunningLevelForTheChooser) {
    StartApp();
    pr::GameManager* m = Open(3);
    ASSERT_TRUE(m->monthObject);
    RunSeconds(0.5);
    engine::Input::Of(E()).InjectKey(engine::KeyCode::Escape);
    RunFrames(4);
    EXPECT_EQ(E().scenes().sceneCount(), 2);
    EXPECT_TRUE(m->objChooseLevel->activeSelf());
    EXPECT_FALSE(m->monthObject);
    EXPECT_FALSE(pr::UIBrain::Instance()->uiPrediction->IsShow());
    EXPECT_EQ(Levels("corvid_level_lose"), std::vector<int>({3}));
}

}  // namespace
