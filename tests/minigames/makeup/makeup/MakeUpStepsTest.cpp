#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/UIGameWin.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "hub/chooser/AnimalCellViewCustom.h"
#include "hub/chooser/ItemScroller.h"
#include "hub/chooser/ScrollerControllerCustom.h"
#include "minigames/makeup/makeup/ActionChangeSprite.h"
#include "minigames/makeup/makeup/ActionGroup.h"
#include "minigames/makeup/makeup/ActionMakeUp.h"
#include "minigames/makeup/makeup/EndAction.h"
#include "minigames/makeup/makeup/ItemBGActor.h"
#include "minigames/makeup/makeup/MakeUpLevels.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIInGame.h"
#include "minigames/makeup/makeup/UILevelMakeUp.h"
#include "minigames/makeup/makeup/UIUpgrade.h"
#include "tests/minigames/makeup/makeup/MakeUpSceneFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using makeuptest::MakeUpPlayer;
namespace mu = TobiRK::Minigame::MakeUpASMR;

class MakeUpStepsTest : public makeuptest::MakeUpSceneTest {
protected:
    // Taps through the conversation (and anything else) until the level stands on step n.
    void PlayUntilStep(MakeUpPlayer& player, int n) {
        for (int i = 0; i < 100 && Level() && Level()->numNow < n; ++i) {
            if (!player.Step()) RunSeconds(0.25);
            RunSeconds(0.1);
        }
        ASSERT_EQ(Level()->numNow, n);
    }
    void WaitUntilWorking(mu::ActionBase* step) {
        for (int i = 0; i < 300 && !step->isStartUpdate; ++i) RunFrames(1);
        ASSERT_TRUE(step->isStartUpdate);
    }
    mu::UIGameplay* Panel() { return MakeUpUi()->uiGameplay.get(); }
    bool Visible(const engine::SceneObject* o) { return o && o->activeInHierarchy(); }
};

// A step that counts the times it is set up.
class ProbeStep : public mu::ActionBase {
public:
    int setUps = 0;
    void SetUpEnter() override {
        ++setUps;
        ActionBase::SetUpEnter();
    }
};

// A step wanting the camera it already has sets up at once; one wanting the other zoom sets up when the
// camera's 1 s move ends. A released tool covers 3 x the frame time of the way back each frame; a step
// advances the level once, and a group advances it in the frame it is entered when a member does.
TEST_F(MakeUpStepsTest, AStepMovesTheCameraOnlyForAnotherZoomSpringsItsToolBackAndAdvancesOnce) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);
    mu::LevelController* level = Level();
    ASSERT_NE(level, nullptr);
    engine::Camera* camera = mu::MakeUpManager::Ins()->mainCamera.get();
    ASSERT_NE(camera, nullptr);
    engine::SceneObject* holder = level->gameObject()->CreateChild("Probe");
    auto* same = holder->AddComponent<ProbeStep>();
    level->isZoomOut = true;
    same->Enter();
    EXPECT_EQ(same->setUps, 1);
    auto* zoomIn = holder->AddComponent<ProbeStep>();
    zoomIn->isZoomOut = false;
    zoomIn->Enter();
    EXPECT_EQ(zoomIn->setUps, 0);
    RunSeconds(0.9);
    EXPECT_EQ(zoomIn->setUps, 0);
    RunSeconds(0.2);
    EXPECT_EQ(zoomIn->setUps, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.75f);
    EXPECT_FALSE(level->isZoomOut);

    engine::SceneObject* tool = holder->CreateChild("Tool");
    tool->transform()->setPosition({1.0f, 0.0f, 0.0f});
    same->ObjectUpdate = tool->transform();
    same->posFirst = {0.0f, 0.0f};
    float dt = E().time().deltaTime;
    same->MoveMouse();
    EXPECT_FALSE(same->isTouch);
    EXPECT_NEAR(tool->transform()->position().x, 1.0f - 3.0f * dt, 1e-4f);

    int before = level->numNow;
    same->NextLevel();
    same->NextLevel();
    EXPECT_EQ(level->numNow, before + 1);
    EXPECT_FALSE(tool->activeSelf());

    auto* group = holder->AddComponent<mu::ActionGroup>();
    auto* sprite = holder->AddComponent<mu::ActionChangeSprite>();
    auto* next = holder->AddComponent<mu::ActionNextLevel>();
    group->simultaneousActions = {sprite, nullptr, next};
    testsupport::LogCapture log;
    before = level->numNow;
    group->Enter();
    EXPECT_EQ(level->numNow, before + 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Probe")) << log.All();
}

// Every authored level of both scenes, played as a player would, ends on the win screen with its win
// reported and the next level unlocked.
TEST_F(MakeUpStepsTest, EveryAuthoredLevelPlaysToItsWin) {
    struct Scene {
        LEVEL_NAME name;
        const std::vector<mu::LevelRecipe>* levels;
        const char* unlock;
    };
    int wins = 0;
    for (Scene scene : {Scene{LEVEL_NAME::LVL_MAKE_UP_HUMAN, &mu::FaceLevels(), "MakeUpLevelBonus "},
                        Scene{LEVEL_NAME::LVL_MAKE_UP_BODY, &mu::BodyLevels(), "MakeUpLevelBonusBody"}}) {
        ASSERT_GE(scene.levels->size(), 6u);
        for (size_t i = 0; i < scene.levels->size(); ++i) {
            SCOPED_TRACE(std::string(scene.unlock) + std::to_string(i + 1));
            Open(scene.name, i == 0 ? static_cast<int>(scene.levels->size()) : static_cast<int>(i));
            ASSERT_NE(Level(), nullptr);
            ASSERT_EQ(mu::MakeUpManager::Ins()->levelNow, static_cast<int>(i));
            MakeUpPlayer player(E());
            ASSERT_TRUE(player.PlayToWin());
            ++wins;
            EXPECT_EQ(static_cast<int>(makeuptest::Events(E(), "corvid_level_win").size()), wins);
            std::string key(scene.unlock);
            key.append(std::to_string(i + 2));
            EXPECT_EQ(Pref(key, 0), 1);
        }
    }
}

TEST_F(MakeUpStepsTest, ATakenOptionIsStoredAsZeroAndTheLaterFinalStepIsSkippedUnseen) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 3);  // Nick: an offered scrub (video), a final shave, a swap
    MakeUpPlayer player(E());
    PlayUntilStep(player, 1);
    ASSERT_TRUE(Visible(Panel()->UIChoose.get()));
    ASSERT_TRUE(Visible(Panel()->btnNext->gameObject()));
    mu::ItemChoose* option = Panel()->Option(0);
    ASSERT_TRUE(option->isWatchVideo);
    EXPECT_FLOAT_EQ(option->btnChoose->transform()->localScale().x, 1.03f);  // a video option stands out
    // A refused video leaves the option to press again; a second press while one is on its way is ignored.
    videoPays_ = false;
    ASSERT_TRUE(player.ClickObject(option->btnChoose->gameObject()));
    EXPECT_FALSE(option->isTouchBtn);
    videoPays_ = true;
    ASSERT_TRUE(player.ClickObject(option->btnChoose->gameObject()));
    option->OnClickBtnChoose();
    EXPECT_EQ(rewarded_, (std::vector<std::string>{"video_asmr_choose_item", "video_asmr_choose_item"}));
    RunFrames(2);
    EXPECT_EQ(Pref("MakeUpNumChoose0"), 0);
    auto* scrub = dynamic_cast<mu::ActionClean*>(Level()->CurrentStep());
    ASSERT_NE(scrub, nullptr);
    WaitUntilWorking(scrub);
    player.Scrub(scrub, MakeUpPlayer::Unmarked(scrub->checkPoints.get()));
    RunSeconds(2.0);
    // The final shave is passed over: its slot says taken, and the swap advanced to the end sequence.
    EXPECT_EQ(Pref("MakeUpNumChoose1"), 0);
    EXPECT_EQ(Level()->sttChoose, 1) << "a passed-over step leaves its slot to the next choosing step";
    EXPECT_EQ(Level()->numNow, 4);
    EXPECT_FALSE(Visible(Panel()->UIChoose.get()));
}

TEST_F(MakeUpStepsTest, NextSkipsAnOptionOnceAndTheFinalStepThenOffersItsOwn) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 3);
    MakeUpPlayer player(E());
    PlayUntilStep(player, 1);
    auto* skipped = dynamic_cast<mu::ActionClean*>(Level()->CurrentStep());
    ASSERT_NE(skipped, nullptr);
    ASSERT_TRUE(player.ClickObject(Panel()->btnNext->gameObject()));
    skipped->OnClickBtnNext();  // a second press on the same step stores and advances nothing more
    RunFrames(2);
    EXPECT_EQ(Pref("MakeUpNumChoose0"), 1);
    EXPECT_EQ(Level()->numNow, 2);
    EXPECT_EQ(Level()->sttChoose, 1);
    // Nothing was taken in this level: the final shave offers its tool.
    ASSERT_TRUE(Visible(Panel()->UIChoose.get()));
    ASSERT_TRUE(player.ClickObject(Panel()->btnNext->gameObject()));
    RunFrames(2);
    EXPECT_EQ(Pref("MakeUpNumChoose1"), 1);
    EXPECT_EQ(Level()->numNow, 4);
    // The finished-look picture shows the dirt of both skipped slots.
    ASSERT_TRUE(player.PlayToWin());
}

TEST_F(MakeUpStepsTest, TheColourStepRepaintsFromAFreshLayerAndNextKeepsTheLastColour) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 2);  // Grace: a multi scrub, blush, lipstick
    MakeUpPlayer player(E());
    PlayUntilStep(player, 2);
    auto* blush = dynamic_cast<mu::ActionMakeUp*>(Level()->CurrentStep());
    ASSERT_NE(blush, nullptr);
    // First showing: three colours, no Next.
    ASSERT_TRUE(Visible(Panel()->UIChoose.get()));
    EXPECT_FALSE(Visible(Panel()->btnNext->gameObject()));
    ASSERT_TRUE(player.ClickObject(Panel()->Option(0)->btnChoose->gameObject()));
    RunFrames(2);
    WaitUntilWorking(blush);
    auto& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();
    player.Scrub(blush, MakeUpPlayer::Unmarked(blush->checkPoints.get()));
    // The blush brush loops its dabbing noise while it paints.
    EXPECT_GE(audio.CountStarts("AudioDanhMa"), 1);
    RunSeconds(2.0);
    // Back on the panel: colour 0 cannot be picked again, Next is there.
    ASSERT_TRUE(Visible(Panel()->UIChoose.get()));
    EXPECT_FALSE(Visible(Panel()->Option(0)->btnChoose->gameObject()));
    EXPECT_TRUE(Visible(Panel()->btnNext->gameObject()));
    EXPECT_TRUE(Visible(blush->ScratchCardManager[0]->gameObject()));
    ASSERT_TRUE(player.ClickObject(Panel()->Option(1)->btnChoose->gameObject()));
    RunFrames(2);
    EXPECT_FALSE(Visible(blush->ScratchCardManager[0]->gameObject()));
    EXPECT_TRUE(Visible(blush->ScratchCardManager[1]->gameObject()));
    // The brush takes the picked colour's look, and the colour's layer draws on top.
    auto* brush = blush->ObjectUpdate->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(brush->sprite, nullptr);
    EXPECT_EQ(brush->sprite->name, blush->nameSkinSpine[1]);
    EXPECT_EQ(blush->ScratchCardManager[1]->SpriteCard->GetComponent<engine::SpriteRenderer>()->sortingOrder,
              3);
    WaitUntilWorking(blush);
    player.Scrub(blush, MakeUpPlayer::Unmarked(blush->checkPoints.get()));
    RunSeconds(2.0);
    ASSERT_TRUE(player.ClickObject(Panel()->btnNext->gameObject()));
    RunFrames(2);
    EXPECT_EQ(Pref("MakeUpNumChoose0"), 1);
    EXPECT_EQ(interstitials_, (std::vector<std::string>{"it_act_done_LVL_MAKE_UP_HUMAN"}));
    EXPECT_EQ(Level()->numNow, 3);

    // Resumed, the step shows the kept colour's layer fully and hides the others.
    Level()->sttChoose = 0;
    blush->EndAction();
    EXPECT_FALSE(Visible(blush->ScratchCardManager[0]->gameObject()));
    EXPECT_TRUE(Visible(blush->ScratchCardManager[1]->gameObject()));
    EXPECT_FALSE(Visible(blush->ScratchCardManager[2]->gameObject()));
    EXPECT_EQ(Level()->sttChoose, 1);
}

// With the colours painted over each other, an earlier colour stays visible at sorting order 2 beneath the
// new one at 3.
TEST_F(MakeUpStepsTest, ColoursPaintedOverEachOtherKeepTheEarlierOneBeneath) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 2);  // Grace: a multi scrub, blush, lipstick
    MakeUpPlayer player(E());
    PlayUntilStep(player, 2);
    auto* blush = dynamic_cast<mu::ActionMakeUp*>(Level()->CurrentStep());
    ASSERT_NE(blush, nullptr);
    blush->isReplaceChoose = true;
    auto order = [&](int k) {
        return blush->ScratchCardManager[static_cast<size_t>(k)]
            ->SpriteCard->GetComponent<engine::SpriteRenderer>()
            ->sortingOrder;
    };
    ASSERT_TRUE(player.ClickObject(Panel()->Option(0)->btnChoose->gameObject()));
    RunFrames(2);
    WaitUntilWorking(blush);
    player.Scrub(blush, MakeUpPlayer::Unmarked(blush->checkPoints.get()));
    RunSeconds(2.0);
    ASSERT_TRUE(player.ClickObject(Panel()->Option(1)->btnChoose->gameObject()));
    RunFrames(2);
    EXPECT_TRUE(Visible(blush->ScratchCardManager[0]->gameObject()));
    EXPECT_TRUE(Visible(blush->ScratchCardManager[1]->gameObject()));
    EXPECT_EQ(order(0), 2);
    EXPECT_EQ(order(1), 3);
}

TEST_F(MakeUpStepsTest, TheFirstUpgradeIsFreeWithoutCloseAndLaterOnesAskForAVideo) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Open(LEVEL_NAME::LVL_MAKE_UP_BODY, 1);
        MakeUpPlayer player(E());
        mu::UIUpgrade* upgrade = MakeUpUi()->uiUpgrade.get();
        for (int i = 0; i < 150 && !upgrade->IsShow(); ++i) {
            if (!player.Step()) RunSeconds(0.25);
            RunSeconds(0.1);
        }
        ASSERT_TRUE(upgrade->IsShow());
        bool paid = round == 1;
        EXPECT_EQ(Visible(upgrade->btnClose->gameObject()), paid);
        EXPECT_EQ(Visible(upgrade->iconVideo.get()), paid);
        // The picture copies the level's kept options: the colour painted (the first one).
        auto* picture = upgrade->itemBgActor->GetComponent<mu::ItemBGActor>();
        ASSERT_NE(picture, nullptr);
        ASSERT_FALSE(picture->itemBGChoose.empty());
        EXPECT_TRUE(picture->itemBGChoose[0]->itemTurnOffOn[0]->activeSelf());
        EXPECT_FALSE(picture->itemBGChoose[0]->itemTurnOffOn[1]->activeSelf());
        rewarded_.clear();
        if (paid) {
            videoPays_ = false;
            ASSERT_TRUE(player.ClickObject(upgrade->btnUpgrade->gameObject()));
            RunFrames(2);
            EXPECT_TRUE(upgrade->IsShow());
            EXPECT_EQ(rewarded_, (std::vector<std::string>{"video_asmr_upgrade_style"}));
            videoPays_ = true;
        }
        ASSERT_TRUE(player.ClickObject(upgrade->btnUpgrade->gameObject()));
        RunFrames(2);
        EXPECT_FALSE(upgrade->IsShow());
        EXPECT_EQ(rewarded_.size(), paid ? 2u : 0u);
        EXPECT_EQ(Pref("isUpgradeFirst"), 1);
        EXPECT_TRUE(Visible(Level()->endAction->objSecond.get()));
        ASSERT_TRUE(player.PlayToWin());
    }
}

TEST_F(MakeUpStepsTest, ScrubbingPlaysItsLoopOnceWhileWorkingAndTheToolLeavesToTheRight) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, static_cast<int>(mu::FaceLevels().size()));
    MakeUpPlayer player(E());
    PlayUntilStep(player, 1);
    auto* scrub = dynamic_cast<mu::ActionClean*>(Level()->CurrentStep());
    ASSERT_NE(scrub, nullptr);
    WaitUntilWorking(scrub);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();
    std::vector<engine::Vector3> points = MakeUpPlayer::Unmarked(scrub->checkPoints.get());
    ASSERT_GE(points.size(), 2u);
    // Half the spots: the loop starts once for the whole stroke, and stops when the pointer lets go.
    player.Scrub(scrub, {points[0], points[1]});
    EXPECT_EQ(audio.CountStarts("AudioClean"), 1);
    RunFrames(2);
    EXPECT_FALSE(mu::SoundManager::Instance()->isPlayFootStep);
    EXPECT_FALSE(mu::SoundManager::Instance()->fxSoundFootStep->isPlaying());
    EXPECT_EQ(scrub->checkPoints->intCheck, 2);
    player.Scrub(scrub, MakeUpPlayer::Unmarked(scrub->checkPoints.get()));
    EXPECT_TRUE(scrub->checkPoints->isFullDone);
    EXPECT_FALSE(scrub->ScratchCardManager->gameObject()->activeSelf());
    RunSeconds(1.6);
    EXPECT_FLOAT_EQ(scrub->ObjectUpdate->position().x, 12.0f);
    EXPECT_EQ(Level()->numNow, 2);
}

TEST_F(MakeUpStepsTest, TheSyringeDocksOnOneSpotAFrameAndHandsBackWhereItResumed) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);  // Hazel: three spots first
    MakeUpPlayer player(E());
    PlayUntilStep(player, 1);
    auto* botox = dynamic_cast<mu::ActionBotox*>(Level()->CurrentStep());
    ASSERT_NE(botox, nullptr);
    WaitUntilWorking(botox);
    mu::BotoxManager* spots = botox->botoxManager.get();
    // A reach that covers two spots still takes only the first.
    spots->distanceCheck = 100.0f;
    engine::Vector3 p = spots->pointsCheck[1]->position();
    spots->CheckObject(p.x, p.y);
    EXPECT_EQ(spots->intCheck, 1);
    EXPECT_EQ(spots->numMove, 0);
    EXPECT_FALSE(botox->isStartUpdate);  // docked: the drag is off until the push ends
    RunSeconds(3.0);
    EXPECT_TRUE(botox->isStartUpdate);
    EXPECT_FALSE(spots->spriteBotox[0]->gameObject()->activeSelf());
    engine::Vector3 resumed = botox->ObjectUpdate->position();
    EXPECT_FLOAT_EQ(botox->posFirst.x, resumed.x);
    EXPECT_FLOAT_EQ(botox->posFirst.y, resumed.y);
    spots->distanceCheck = 0.5f;
}

TEST_F(MakeUpStepsTest, CheckersCountByPlaneReachAndAnEmptyOneIsFullAtOnce) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);
    engine::SceneObject* root = E().CreateObject("Checker");
    auto* check = root->AddComponent<mu::CheckPoints>();
    check->ResetCheckPoint();
    check->CheckFullPoints(0, 0);
    EXPECT_TRUE(check->isFullDone);

    for (float x : {0.0f, 3.0f}) {
        engine::SceneObject* spot = E().CreateObject("Spot", root->transform());
        spot->transform()->setPosition({x, 0.0f, 5.0f});  // the plane distance ignores depth
        check->pointsCheck.emplace_back(spot->transform());
    }
    check->ResetCheckPoint();
    check->distanceCheck = 0.0f;
    check->CheckFullPoints(0.001f, 0.0f);
    EXPECT_EQ(check->intCheck, 0);
    check->CheckFullPoints(0.0f, 0.0f);
    EXPECT_EQ(check->intCheck, 1);
    check->distanceCheck = 1.5f;
    check->ResetCheckPoint();
    check->CheckFullPoints(1.5f, 0.0f);  // exactly at reach of both
    EXPECT_EQ(check->intCheck, 2);
    EXPECT_TRUE(check->isFullDone);
}

TEST_F(MakeUpStepsTest, AComplimentOrVoicePastItsTableIsSilent) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    audio.ClearLog();
    MakeUpUi()->uiInGame->ScaleImg(7);
    mu::SoundManager::Instance()->PlaySoundCamThan(mu::TypeSex::GIRL, -1);
    mu::SoundManager::Instance()->PlaySoundMainFirst(3);
    RunFrames(1);
    EXPECT_TRUE(audio.log().empty());
    MakeUpUi()->uiInGame->ScaleImg(1);
    RunFrames(1);
    EXPECT_EQ(audio.CountStarts("CuteGirl"), 1);
}

// The compliment picture pops up from nothing, then fades and goes; the camera's tap flashes the screen white
// and the flash fades out over the win screen; a second tap flashes again.
TEST_F(MakeUpStepsTest, TheComplimentPopsInAndFadesOutAndTheCameraFlashFades) {
    Open(LEVEL_NAME::LVL_MAKE_UP_BODY, 1);
    mu::UIInGame* praise = MakeUpUi()->uiInGame.get();
    engine::SceneObject* pop = praise->TweenScale->gameObject();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        praise->ScaleImg(1);
        RunFrames(2);
        EXPECT_TRUE(Visible(pop));
        EXPECT_LT(pop->transform()->localScale().x, 0.5f);
        EXPECT_FLOAT_EQ(praise->imgCamThan->color.a, 1.0f);
        RunSeconds(0.45);
        EXPECT_NEAR(pop->transform()->localScale().x, 1.0f, 1e-3);
        RunSeconds(0.5);
        EXPECT_LT(praise->imgCamThan->color.a, 0.8f);
        EXPECT_TRUE(Visible(pop));
        RunSeconds(0.4);
        EXPECT_FALSE(Visible(pop));
    }

    MakeUpPlayer player(E());
    mu::UIEnd* photo = MakeUpUi()->uiEnd.get();
    for (int i = 0; i < 200 && !photo->IsShow(); ++i) {
        if (!player.Step()) RunSeconds(0.25);
        RunSeconds(0.1);
    }
    ASSERT_TRUE(photo->IsShow());
    engine::SceneObject* flash = photo->fxNhay->gameObject();
    EXPECT_FALSE(Visible(flash));
    ASSERT_TRUE(player.ClickObject(photo->btnCamera->gameObject()));
    RunFrames(1);
    ASSERT_TRUE(Visible(flash));
    auto* sheet = flash->GetComponent<engine::Image>();
    EXPECT_GT(sheet->color.a, 0.5f);
    RunSeconds(0.2);
    EXPECT_LT(sheet->color.a, 0.5f);
    EXPECT_GT(sheet->color.a, 0.1f);
    RunSeconds(0.3);
    EXPECT_NEAR(sheet->color.a, 0.0f, 0.01f);
    EXPECT_TRUE(MakeUpUi()->uiGameWin->IsShow());
    // A second tap flashes again.
    photo->OnClickBtnCam();
    RunFrames(1);
    EXPECT_TRUE(Visible(flash));
    EXPECT_GT(sheet->color.a, 0.5f);
}

TEST_F(MakeUpStepsTest, TheSoundPlayerPlaysOnAGivenSourceAndTheLevelsOwnLineAndRefusesToStopAnEffect) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);
    mu::SoundManager* sound = mu::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(Level(), nullptr);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    RunFrames(1);
    audio.ClearLog();
    auto* other = E().CreateObject("OtherSource")->AddComponent<engine::AudioSource>();
    sound->PlayFxSound(sound->soundData.Clip("AudioClickBtn"), other);
    RunFrames(1);
    ASSERT_EQ(audio.log().size(), 1u);
    EXPECT_EQ(audio.log()[0].sourceName, "OtherSource");
    // The level's own line, whatever the level type given.
    Level()->AudioActor = sound->soundData.Clip("AudioReward");
    ASSERT_TRUE(Level()->AudioActor);
    audio.ClearLog();
    sound->PlaySoundActorFirst(mu::TypeLevel::LOOK_02);
    RunFrames(1);
    EXPECT_EQ(audio.CountStarts(Level()->AudioActor->name), 1);
    testsupport::LogCapture log;
    sound->StopSound(static_cast<mu::SoundManager::GameSound>(1));
    EXPECT_FALSE(log.Messages(engine::LogLevel::Error).empty());
}

TEST_F(MakeUpStepsTest, AnOddLevelListGetsARowForItsLastLevelWithTheEmptyPageHidden) {
    EXPECT_EQ(Pelican::ScrollerControllerCustom::RowsFor(5), 3);
    EXPECT_EQ(Pelican::ScrollerControllerCustom::RowsFor(6), 3);
    EXPECT_EQ(Pelican::ScrollerControllerCustom::RowsFor(0), 0);
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 0);
    auto rows = E().FindObjectsOfType<Pelican::AnimalCellViewCustom>();
    ASSERT_FALSE(rows.empty());
    auto* row = rows.front();
    row->pageCount = 5;
    row->SetData(2);
    EXPECT_TRUE(row->itemLevel1->gameObject()->activeSelf());
    EXPECT_FALSE(row->itemLevel2->gameObject()->activeSelf());
    EXPECT_EQ(static_cast<mu::ItemLevelMakeUp*>(row->itemLevel1.get())->numLevelMakeUp, 5);
}

}  // namespace
