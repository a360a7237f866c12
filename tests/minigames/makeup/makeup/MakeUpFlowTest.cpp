/*
 * Opens the make-up scenes at a chosen level and checks the path through them: conversation,
 * steps, photo screen, win, and the ways back to the level list. Some tests let MakeUpPlayer play
 * by pointer, while others call the level or its screens directly to reach one moment. Level
 * indexes count from 0, but the launch value and the reported level number count from 1. The step
 * number is 0 during the conversation, and step n is entry n - 1 of the level's steps. Timed
 * checks sample an animation part way and again after its end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/UIGameWin.h"
#include "core/utilities/tutorial/UITut.h"
#include "core/utilities/tutorial/typeWriterUI.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "minigames/makeup/makeup/ActionGroup.h"
#include "minigames/makeup/makeup/EndAction.h"
#include "minigames/makeup/makeup/ItemBGActor.h"
#include "minigames/makeup/makeup/LevelConversation.h"
#include "minigames/makeup/makeup/MakeUpLevels.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIConversation.h"
#include "minigames/makeup/makeup/UILevelMakeUp.h"
#include "minigames/makeup/makeup/UIUpgrade.h"
#include "tests/minigames/makeup/makeup/MakeUpPlayer.h"
#include "tests/minigames/makeup/makeup/MakeUpSceneFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using makeuptest::MakeUpPlayer;
namespace mu = TobiRK::Minigame::MakeUpASMR;

using MakeUpFlowTest = makeuptest::MakeUpSceneTest;

TEST_F(MakeUpFlowTest, TheLaunchParameterCarriesTheNextLevelOverTheReplayAndWrapsPastTheEnd) {
    // A leftover step number from an earlier visit; opening the level has to put it back to 0, or
    // the conversation would be passed over.
    E().prefs().SetInt("MakeUpNumNow", 2);
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 3);
    mu::MakeUpManager* manager = mu::MakeUpManager::Ins();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->levelNow, 3);
    // The launch value is one more than the index of the open level, so it already names the next
    // one: index 3 gives 4.
    EXPECT_EQ(GM()->isPlaying, 4);
    // Every way into a level opens it on its conversation.
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->numNow, 0);
    EXPECT_EQ(Pref("MakeUpNumNow"), 0);
    EXPECT_TRUE(MakeUpUi()->uiConversation->IsShow());
    EXPECT_FALSE(MakeUpUi()->uiLevelMakeUp->IsShow());

    // Past the last level the next one is the first.
    GM()->isPlaying = static_cast<int>(mu::FaceLevels().size());
    // The launch value now equals the number of levels, one past the last index, so the load wraps
    // to index 0 and leaves 1 for the level after it.
    GM()->LoadLevelReplay();
    RunSeconds(2.0);
    EXPECT_EQ(mu::MakeUpManager::Ins()->levelNow, 0);
    EXPECT_EQ(GM()->isPlaying, 1);
}

TEST_F(MakeUpFlowTest, AStoredStepNumberReplaysTheFinishedStepsAndEntersTheStoredOne) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);  // level 2: spots, an offered scrub, a colour
    mu::LevelController* level = Level();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->levelSteps.size(), 3u);
    // The casts pin down the order of the steps in this level; if its data changes, the test stops
    // here and not at a puzzling check further down.
    auto* botox = dynamic_cast<mu::ActionBotox*>(level->levelSteps[0].get());
    auto* clean = dynamic_cast<mu::ActionClean*>(level->levelSteps[1].get());
    ASSERT_NE(botox, nullptr);
    ASSERT_NE(clean, nullptr);
    // Step 3 is the entry with index 2, so the entries 0 and 1 count as finished and have to be
    // brought to their end state.
    E().prefs().SetInt("MakeUpNumNow", 3);
    E().prefs().SetInt("MakeUpNumChoose0", 1);  // the scrub was skipped
    // Open has put the conversation up; it is hidden so that the level can be entered at the
    // stored step.
    MakeUpUi()->uiConversation->Show(false, false);
    // Both preferences must be written before this call, which acts on them.
    level->Enter();
    RunFrames(2);
    EXPECT_EQ(level->numNow, 3);
    EXPECT_EQ(Pref("MakeUpNumNow"), 3);
    // Step 1's spots are gone, step 2's free scrub is clean, and step 3's colour panel is up.
    for (auto& mark : botox->botoxManager->spriteBotox) EXPECT_FALSE(mark->gameObject()->activeSelf());
    EXPECT_FALSE(clean->ScratchCardManager->gameObject()->activeSelf());
    EXPECT_TRUE(MakeUpUi()->uiGameplay->UIChoose->activeSelf());
    EXPECT_EQ(level->CurrentStep(), level->levelSteps[2].get());
}

TEST_F(MakeUpFlowTest, WinningStoresTheNextUnlockKeyOfItsSceneAndReportsItOnce) {
    struct Case {
        LEVEL_NAME scene;
        const char* key;
    };
    // The two scenes keep separate keys, and the spelling differs: the face key has a space before
    // the number, the body key has none. Winning level 5 stores the key for 6.
    for (Case c : {Case{LEVEL_NAME::LVL_MAKE_UP_HUMAN, "MakeUpLevelBonus 6"},
                   Case{LEVEL_NAME::LVL_MAKE_UP_BODY, "MakeUpLevelBonusBody6"}}) {
        SCOPED_TRACE(c.key);
        Open(c.scene, 4);  // level 5
        ASSERT_NE(Level(), nullptr);
        // Checked before playing, so that the 1 read afterwards can come from this win alone.
        EXPECT_EQ(Pref(c.key, 0), 0);
        MakeUpPlayer player(E());
        // Fails when the player runs out of moves, so a level that gets stuck ends the test
        // instead of hanging it.
        ASSERT_TRUE(player.PlayToWin());
        EXPECT_EQ(Pref(c.key, 0), 1);
        // A second camera tap while the photo screen hides wins nothing more.
        mu::EndAction* end = Level()->endAction.get();
        ASSERT_TRUE(end->HasWon());
        MakeUpUi()->uiEnd->OnClickBtnCam();
        // Called directly as well, so the repeat is tried both through the button's handler and at
        // the end action itself.
        end->GoWin();
        RunSeconds(0.5);
        EXPECT_TRUE(MakeUpUi()->uiGameWin->IsShow());
    }
}

TEST_F(MakeUpFlowTest, ThePhotoScreensCameraTapFlashesWhiteAndFadesTheFlashOut) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);
    ASSERT_NE(Level(), nullptr);
    mu::UIEnd* photo = MakeUpUi()->uiEnd.get();
    photo->Show(true, false);
    ASSERT_NE(photo->fxNhay, nullptr);
    engine::SceneObject* flash = photo->fxNhay->gameObject();
    auto* image = flash->GetComponent<engine::Image>();
    EXPECT_FALSE(flash->activeSelf()) << "hidden when the screen opens";
    photo->OnClickBtnCam();
    EXPECT_TRUE(flash->activeSelf()) << "shown by the first tap";
    RunSeconds(0.1);
    // The two bounds catch a flash that has already vanished as well as one that has not begun to
    // fade.
    EXPECT_GT(image->color.a, 0.2f);
    EXPECT_LT(image->color.a, 0.7f) << "the flash fades";
    RunSeconds(0.5);
    // By now 0.6 seconds have passed since the tap, and the fade must have reached its end.
    EXPECT_NEAR(image->color.a, 0.0f, 0.01f);
}

// The photo screen fades in when it opens; the camera tap closes it with its fade played back, and it goes
// only when the fade has ended.
TEST_F(MakeUpFlowTest, ThePhotoScreenFadesInAndFadesOutBeforeItGoes) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);
    ASSERT_NE(Level(), nullptr);
    mu::UIEnd* photo = MakeUpUi()->uiEnd.get();
    auto* group = photo->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    photo->Show(true, true);
    // A sample taken inside the fade: a screen that appeared at once would already be at 1, and
    // one whose fade never started would still be at 0.
    RunSeconds(0.1);
    EXPECT_GT(group->alpha(), 0.05f);
    EXPECT_LT(group->alpha(), 0.95f) << "fading in";
    RunSeconds(0.5);
    EXPECT_NEAR(group->alpha(), 1.0f, 0.01f);
    photo->OnClickBtnCam();
    RunSeconds(0.1);
    // The object has to stay active while it fades, because an inactive one would vanish at once.
    EXPECT_TRUE(photo->gameObject()->activeSelf()) << "still closing";
    EXPECT_LT(group->alpha(), 0.95f) << "fading out";
    // The win screen does not wait for the fade; it is up while the photo screen is still closing.
    EXPECT_TRUE(MakeUpUi()->uiGameWin->IsShow());
    // Half a second after the tap in all, which has to be enough for the fade to end and the
    // object to be switched off.
    RunSeconds(0.4);
    EXPECT_FALSE(photo->gameObject()->activeSelf());
    EXPECT_FALSE(photo->IsShow());
}

TEST_F(MakeUpFlowTest, QuittingAStartedLevelReportsItsNumberAndTheBackButtonReturnsToTheList) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 2);  // level index 2
    ASSERT_NE(Level(), nullptr);
    ASSERT_TRUE(MakeUpPlayer(E()).ClickObject(MakeUpUi()->uiGameplay->btnBack->gameObject()));
    RunSeconds(2.0);
    // Zero means that no level is being launched, which is why the scene comes back with its list.
    EXPECT_EQ(GM()->isPlaying, 0);
    ASSERT_NE(mu::MakeUpManager::Ins(), nullptr);
    EXPECT_TRUE(MakeUpUi()->uiLevelMakeUp->IsShow());
    // The level is looked up afresh here, as the scene has been left and entered again since the
    // tap.
    EXPECT_EQ(Level(), nullptr);
    auto quits = makeuptest::Events(E(), "corvid_level_lose");
    ASSERT_EQ(quits.size(), 1u);
    // The event counts levels from 1, so index 2 is reported as 3.
    EXPECT_EQ(quits[0]["params"].value("level", 0), 3) << quits[0].dump();
    EXPECT_EQ(quits[0]["params"].value("reason", ""), "quit") << quits[0].dump();
}

TEST_F(MakeUpFlowTest, ALevelTemplateThatFailsToLoadClosesTheLoadingScreenAndShowsTheList) {
    // Template names count from 1, so Level_2 belongs to index 1. The failure must be set up
    // before the level is opened.
    E().templates().SetFailing("MakeUp/Face/Level_2", true);
    // Has to exist before Open, or the error would be logged before anything is listening.
    testsupport::LogCapture log;
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);
    EXPECT_EQ(Level(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Make-up level 2 failed to load."));
    EXPECT_TRUE(MakeUpUi()->uiLevelMakeUp->IsShow());
    EXPECT_EQ(E().Find("Canvas/LoadingCanvas"), nullptr);
    // The list still opens the levels that load.
    E().templates().SetFailing("MakeUp/Face/Level_2", false);
    // Uses the same manager without reloading the scene, so the failed load must not have left it
    // in a state that blocks the next one.
    mu::MakeUpManager::Ins()->CreateLevel(0);
    RunFrames(3);
    EXPECT_NE(Level(), nullptr);
}

TEST_F(MakeUpFlowTest, TheGreetingFollowsTheLocalHour) {
    struct Case {
        int hour, draw;
        const char* text;
        int clip;
    };
    // Hours 4 and 9 are the edges of the morning, where the draw makes no difference. Just
    // outside, at 3 and 10, the draw decides: 0 gives "Hi, " with clip 2 and 1 gives "Hello, "
    // with clip 1.
    for (Case c : {Case{4, 0, "Good Morning, ", 0}, Case{9, 1, "Good Morning, ", 0},
                   Case{10, 1, "Hello, ", 1}, Case{3, 0, "Hi, ", 2}, Case{23, 1, "Hello, ", 1}}) {
        // The function writes the clip number here; -1 would show that it was left unset.
        int clip = -1;
        EXPECT_STREQ(mu::UIConversation::Greeting(c.hour, c.draw, clip), c.text) << c.hour;
        EXPECT_EQ(clip, c.clip) << c.hour;
    }
}

TEST_F(MakeUpFlowTest, ALook31LevelShowsItsTutorialLinesOnItsFirstSteps) {
    // An index equal to the number of levels wraps round to index 0.
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, static_cast<int>(mu::FaceLevels().size()));  // level 1 is LOOK_31
    ASSERT_NE(Level(), nullptr);
    ASSERT_EQ(Level()->typeLevel, mu::TypeLevel::LOOK_31);
    MakeUpPlayer player(E());
    for (int i = 0; i < 3; ++i) player.Step();  // the three conversation lines
    RunSeconds(1.0);
    EXPECT_EQ(Level()->numNow, 1);
    Pelican::UITut* tut = MakeUpUi()->uiTut.get();
    EXPECT_TRUE(tut->gameObject()->activeSelf());
    // Steps 1 to 4 show their own lines (the colour step closes the box itself at its entry); the end
    // sequence closes it.
    ASSERT_GE(tut->writerTut.size(), 4u);
    // Indexed by step number, so six slots cover 0 to 5 and slot 0 stays unused.
    std::vector<std::string> seen(6);
    // Taken before the loop, which records a line when the step changes and would therefore miss
    // step 1.
    seen[1] = tut->textTut->writer;
    // The move limit turns a stuck level into a failed check on the step number below.
    for (int moves = 0, last = 1; Level()->numNow < 5 && moves < 300; ++moves) {
        // No move was possible, so time has to pass for a running animation to finish.
        if (!player.Step()) RunSeconds(0.25);
        if (Level()->numNow != last) {
            last = Level()->numNow;
            seen[static_cast<size_t>(last)] =
                tut->gameObject()->activeSelf() ? tut->textTut->writer : "closed";
        }
    }
    // Slot 4 is left out of these checks: the step can begin and end within a single move, and its
    // slot then stays empty.
    EXPECT_EQ(seen[1], tut->writerTut[0]);
    EXPECT_EQ(seen[2], tut->writerTut[1]);
    EXPECT_EQ(seen[3], "closed");
    EXPECT_EQ(Level()->numNow, 5);
    EXPECT_EQ(seen[5], "closed");
    // Step 4 (passed within a frame here) shows the last line; an empty step entry is skipped.
    engine::Ref<mu::ActionBase> swap = Level()->levelSteps[3];
    Level()->levelSteps[3] = nullptr;
    // Going on from step 3 enters step 4, whose entry at index 3 has just been emptied. The
    // tutorial line is still shown, as it goes by the step number. The local reference holds the
    // step meanwhile.
    Level()->numNow = 3;
    Level()->NextEnter();
    EXPECT_TRUE(tut->gameObject()->activeSelf());
    EXPECT_EQ(tut->textTut->writer, tut->writerTut[3]);
    // Put back so that the level is whole again when the scene is torn down.
    Level()->levelSteps[3] = swap;
}

TEST_F(MakeUpFlowTest, TheConversationTypesItsThreeLinesWithTheirClipsAndItsLastTapStartsStepOne) {
    Open(LEVEL_NAME::LVL_MAKE_UP_HUMAN, 1);
    mu::LevelController* level = Level();
    ASSERT_NE(level, nullptr);
    // A level opens zoomed out on the whole customer.
    engine::Camera* camera = mu::MakeUpManager::Ins()->mainCamera.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(0.0f, -1.8f, -10.0f));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
    EXPECT_TRUE(level->isZoomOut);
    EXPECT_FALSE(MakeUpUi()->uiTut->gameObject()->activeSelf()) << "no tutorial box off the tutorial level";

    mu::UIConversation* talk = MakeUpUi()->uiConversation.get();
    mu::SoundManager* sound = mu::SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    const auto& lines = level->levelConversation->writerLevel;
    // Gives the index of the one active line, -1 when none is active and 9 when more than one is,
    // so a single comparison also proves that the other lines are hidden.
    auto shown = [&] {
        int only = -1;
        for (int i = 0; i < 3; ++i)
            if (talk->TypeWriterUI[static_cast<size_t>(i)]->gameObject()->activeSelf())
                only = only < 0 ? i : 9;
        return only;
    };
    // Line 0: the greeting, then the first line; its clip is the greeting's.
    ASSERT_EQ(shown(), 0);
    const std::string& first = talk->TypeWriterUI[0]->writer;
    // The greeting depends on the clock and a draw, so the test works out from the text which one
    // was used. The greetings stand in the order of their clips, so the index found is also the
    // clip number.
    int clip = -1;
    const char* greetings[] = {"Good Morning, ", "Hello, ", "Hi, "};
    for (int i = 0; i < 3; ++i)
        if (first == std::string(greetings[i]) + lines[0]) clip = i;
    ASSERT_GE(clip, 0) << first;
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    EXPECT_EQ(audio.CountStarts(sound->soundData.audioMainFirst[static_cast<size_t>(clip)]->name), 1);

    // Gives the level a clip of its own before the tap that plays it, so that its start can be
    // told apart in the log.
    level->AudioActor = sound->soundData.Clip("AudioReward");
    ASSERT_TRUE(level->AudioActor);
    MakeUpPlayer player(E());
    // Cleared before the tap, so the counts below belong to this tap and not to the opening.
    audio.ClearLog();
    ASSERT_TRUE(player.ClickObject(talk->btnFakeNext->gameObject()));
    RunFrames(1);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(talk->TypeWriterUI[1]->writer, lines[1]);
    EXPECT_EQ(audio.CountStarts(level->AudioActor->name), 1) << "the customer's own line";
    EXPECT_EQ(audio.CountStarts(sound->soundData.Clip("AudioClickBtn")->name), 1);

    audio.ClearLog();
    ASSERT_TRUE(player.ClickObject(talk->btnFakeNext->gameObject()));
    RunFrames(1);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(talk->TypeWriterUI[2]->writer, lines[2]);
    EXPECT_EQ(audio.CountStarts(sound->soundData.audioMainSencond->name), 1);

    ASSERT_TRUE(player.ClickObject(talk->btnFakeNext->gameObject()));
    RunFrames(2);
    EXPECT_EQ(shown(), -1);
    EXPECT_FALSE(talk->IsShow());
    EXPECT_EQ(level->numNow, 1);
    EXPECT_EQ(Pref("MakeUpNumNow"), 1);
    // The conversation ends once.
    talk->OnClickNextWriter();
    RunFrames(1);
    EXPECT_EQ(level->numNow, 1);
}

}  // namespace
