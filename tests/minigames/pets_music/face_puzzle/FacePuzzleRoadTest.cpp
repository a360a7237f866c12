/*
 * Plays the face puzzle through its screen, from the hub tile to the win and lose screens, and
 * checks what the player sees, which events are reported and what is saved. The fixture's helpers
 * reach the running game through the manager's instance and click by path under the game's canvas,
 * while frames are stepped by hand so that falling parts can be tapped at a chosen moment. The
 * steps inside a test depend on each other: saved progress, difficulty and the face in play carry
 * over from one step to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/kits/ScreenAds.h"
#include "engine/core/Engine.h"
#include "engine/device/CameraTexture.h"
#include "engine/device/SimulatedPermissions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/pets_music/face_puzzle/FaceControl.h"
#include "minigames/pets_music/face_puzzle/FaceElement.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleCamInput.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleUIControl.h"
#include "minigames/pets_music/face_puzzle/FaceSelectUI.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace {

using engine::device::PermissionAnswer;
using engine::device::Permissions;
using Minigame::KirPA::FaceElement;
using Minigame::KirPA::FacePuzzleManager;
using D = Minigame::KirPA::FacePuzzleManager::Difficulty;

// The face puzzle played from its hub tile: taps in the play area stop the falling parts.
class FacePuzzleRoadTest : public testsupport::RecordedAdsTileTest {
protected:
    // Looked up on every call rather than kept, because the tests leave and reopen the game's
    // scene. It is null while no manager is there.
    FacePuzzleManager* M() { return FacePuzzleManager::Instance.get(); }
    // The path is relative to the game's own canvas. The bar's home button sits under another
    // canvas, so the test asks a UiDriver for it directly.
    bool Visible(const std::string& path) {
        return engine::UiDriver(E()).IsVisible("FacePuzzleCanvas/" + path);
    }
    bool Click(const std::string& path) { return engine::UiDriver(E()).Click("FacePuzzleCanvas/" + path); }
    // The cast gives null if the installed permissions are not the simulated ones, and callers use
    // the result unchecked.
    engine::device::SimulatedPermissions* Perms() {
        return dynamic_cast<engine::device::SimulatedPermissions*>(
            &E().System<engine::PlatformServices>().permissions());
    }
    // A failed ASSERT here returns from this helper only; the calling test goes on with its next
    // line.
    void Open() {
        ClickTile(FacePuzzleManager::kWord, FacePuzzleManager::kTitle);
        ASSERT_NE(M(), nullptr);
    }
    // Null both when no face is chosen and when the face has no part in play, so callers can poll
    // it between parts.
    FaceElement* Part() { return M()->currentFace ? M()->currentFace->currentElement.get() : nullptr; }
    // Waits for the part in play to pass its place and taps then; false when no part came.
    bool TapAtHome() {
        // Declared outside the lambda but read afresh on each poll, since the part in play changes
        // as earlier ones are pinned or missed.
        FaceElement* part = nullptr;
        if (!RunUntil(
                [&] {
                    part = Part();
                    // The part must be falling, within 0.06 of its home height and past the time
                    // before which taps are ignored. The window is 0.12 high in all, so a part
                    // moving further than that in one frame could jump over it and the wait would
                    // run on to its 6 second limit.
                    return part && part->currentStage == FaceElement::Stage::DROP &&
                           std::fabs(part->transform()->localPosition().y - part->homePosition.y) < 0.06f &&
                           E().time().time > M()->currentFace->interactableTime;
                },
                6.0))
            return false;
        TapWorld({540, 1700});
        RunFrames(2);
        return true;
    }
};

// One continuous playthrough: winning level 1 saves the progress that opens level 2 with the
// chooser, and losing level 2 leaves the displayed level at 2, which the restarted app must read
// back.
TEST_F(FacePuzzleRoadTest, ClassicTapsBuildTheFaceThenMissesLoseTheNextOneAndProgressSurvivesARestart) {
    StartApp();
    Open();
    EXPECT_TRUE(Visible("Screens/ModeSelect/BtnClassic"));
    EXPECT_TRUE(engine::UiDriver(E()).IsVisible("Canvas/UIInGameNormal/BtnHome"));
    ASSERT_TRUE(Click("Screens/ModeSelect/BtnClassic"));
    RunSeconds(0.5);
    EXPECT_EQ(GM()->isPlaying, 1);
    EXPECT_EQ(M()->difficulty, D::EASY);
    EXPECT_TRUE(M()->inTutorial());
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "face_puzzle_classic");
    EXPECT_EQ(starts.back()["params"]["level"], 1);

    ASSERT_TRUE(Click("BtnPlay"));
    EXPECT_TRUE(Visible("Heart0") && Visible("Heart1"));
    // A tap right after the part appears does nothing.
    RunFrames(5);
    TapWorld({540, 1700});
    RunFrames(2);
    ASSERT_NE(Part(), nullptr);
    EXPECT_EQ(Part()->currentStage, FaceElement::Stage::IDLE);
    // The tutorial stops the first part at its place and shows the hint until the tap.
    ASSERT_TRUE(RunUntil([&] { return Visible("TutorialPanel"); }, 5.0));
    // A full second passes with the hint up to show that the part is held: it is still the current
    // one and not active, where a falling part would have moved on.
    RunSeconds(1.0);
    EXPECT_FALSE(Part()->activated());
    TapWorld({540, 1700});
    RunFrames(2);
    EXPECT_FALSE(Visible("TutorialPanel"));
    // The first part has just been placed, so the loop starts at 1. The second part also gets the
    // tutorial's stop and hint; from the third on the tap has to be timed.
    size_t parts = M()->currentFace->elements.size();
    for (size_t i = 1; i < parts; ++i) {
        if (i == 1) {
            ASSERT_TRUE(RunUntil([&] { return Visible("TutorialPanel"); }, 5.0));
            TapWorld({540, 1700});
            RunFrames(2);
        } else {
            ASSERT_TRUE(TapAtHome()) << i;
        }
    }
    // Both lives are left, so each tap above counted as a hit.
    EXPECT_EQ(M()->currentFace->life, 2);
    RunSeconds(1.6);
    EXPECT_TRUE(Visible("Screens/UIGameWin/BtnReplay"));
    auto wins = Events("corvid_level_win");
    // The count is asserted before the first entry is read, so a missing event ends the test
    // instead of indexing an empty list.
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["params"]["mode_play"], "face_puzzle_classic");
    EXPECT_EQ(wins[0]["params"]["level"], 1);
    // The two keys count differently: the displayed level starts at 1 and the level index at 0, so
    // after one win they hold 2 and 1.
    EXPECT_EQ(E().prefs().GetInt("FacePuzzleDisplay", 0), 2);
    EXPECT_EQ(E().prefs().GetInt("FacePuzzleLevel", 0), 1);
    EXPECT_TRUE(E().prefs().HasKey(FacePuzzleManager::kTutKey));

    // Level 2 opens the face chooser; the first swap is free. Nobody taps: two parts fall through and lose.
    engine::UiDriver(E()).Click("FacePuzzleCanvas/Screens/UIGameWin/BtnReplay");
    RunSeconds(2.0);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(GM()->isPlaying, 1);
    ASSERT_TRUE(Visible("Screens/FaceSelect/Face0"));
    EXPECT_FALSE(Visible("Screens/FaceSelect/Face0/Video"));
    // The offered face is noted before the press, so the comparison uses what the button stood for
    // at that moment.
    auto* chosen = M()->UIControl->faceSelectUI->elements[0]->targetFace.get();
    ASSERT_TRUE(Click("Screens/FaceSelect/Face0"));
    RunFrames(2);
    EXPECT_EQ(M()->currentFace.get(), chosen);
    EXPECT_TRUE(rewarded.empty());
    EXPECT_TRUE(E().prefs().HasKey(FacePuzzleManager::kFreeKey));
    ASSERT_TRUE(Click("BtnPlay"));
    ASSERT_TRUE(RunUntil([&] { return Visible("Screens/UILoseNormal/BtnNoThanks"); }, 15.0));
    EXPECT_EQ(M()->UIControl->HeartsLeft(), 0);
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["level"], 2);
    EXPECT_EQ(loses[0]["params"]["reason"], "stuck_level");
    EXPECT_EQ(loses[0]["params"]["mode_play"], "face_puzzle_classic");

    engine::UiDriver(E()).Click("FacePuzzleCanvas/Screens/UILoseNormal/BtnNoThanks");
    RunSeconds(1.5);
    EXPECT_EQ(E().scenes().sceneCount(), 1);
    RestartApp();
    StartApp();
    Open();
    ASSERT_TRUE(Click("Screens/ModeSelect/BtnClassic"));
    RunSeconds(0.5);
    EXPECT_EQ(M()->displayLevel(), 2);
    // A later swap costs a video.
    ASSERT_TRUE(Visible("Screens/FaceSelect/Face1/Video"));
    ASSERT_TRUE(Click("Screens/FaceSelect/Face1"));
    RunFrames(2);
    // The whole list is compared, so a second video or one under another name would fail too.
    EXPECT_EQ(rewarded, (std::vector<std::string>{"video_FP_face_select"}));
}

// Refusal and consent are both answered by the simulated permissions. The first answer is set
// before the app starts, so the request made on entering the selfie mode is already refused.
TEST_F(FacePuzzleRoadTest, SelfiePartsShowTheCameraFrameAndARefusedCameraAsksAgain) {
    Perms()->SetAnswer(Permissions::kCamera, PermissionAnswer::Denied);
    E().prefs().SetInt(FacePuzzleManager::kTutKey, 1);  // past the tutorial, so untapped parts fall through
    StartApp();
    Open();
    ASSERT_TRUE(Click("Screens/ModeSelect/BtnSelfie"));
    RunSeconds(1.0);
    EXPECT_TRUE(Visible("CamWarning"));
    EXPECT_EQ(M()->UIControl->levelDisplay->text(), "SELFIE");
    auto starts = Events("corvid_level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["params"]["mode_play"], "face_puzzle_selfie");
    // Play asks for the camera again instead of starting.
    Perms()->SetAnswer(Permissions::kCamera, PermissionAnswer::Granted);
    ASSERT_TRUE(Click("BtnPlay"));
    RunSeconds(1.0);
    // One dialog came on entering the mode and one from the play button. That press was spent on
    // the question, so no part is in play until play is pressed again.
    EXPECT_EQ(Perms()->DialogCount(Permissions::kCamera), 2);
    EXPECT_EQ(Part(), nullptr);
    EXPECT_FALSE(Visible("CamWarning"));
    ASSERT_TRUE(Click("BtnPlay"));
    RunFrames(3);
    ASSERT_NE(M()->camInput->Picture(), nullptr);
    // The widths agree when the picture is not turned by a quarter, which would exchange its
    // sides.
    EXPECT_EQ(M()->camInput->Picture()->width(), M()->camInput->webcamTexture->Width());
    // The parts share the one picture as their texture, instead of each holding a copy.
    for (auto& part : M()->realFace->elements) {
        ASSERT_TRUE(part->spriteRender->sprite);
        EXPECT_EQ(part->spriteRender->sprite->texture, M()->camInput->Picture());
    }
    // Nobody taps: the selfie game is lost with level 1 and the selfie label.
    ASSERT_TRUE(RunUntil([&] { return Visible("Screens/UILoseNormal/BtnNoThanks"); }, 15.0));
    auto loses = Events("corvid_level_lose");
    ASSERT_EQ(loses.size(), 1u);
    EXPECT_EQ(loses[0]["params"]["level"], 1);
    EXPECT_EQ(loses[0]["params"]["mode_play"], "face_puzzle_selfie");
}

TEST_F(FacePuzzleRoadTest, DifficultySetsTheSpeedsAndTheLastFaceLeadsToRandomOnes) {
    StartApp();
    Open();
    ASSERT_TRUE(Click("Screens/ModeSelect/BtnClassic"));
    RunSeconds(0.5);
    struct Case {
        D difficulty;
        float drop, strafe, scale;
    };
    // The value -1 marks a speed as untouched. EASY must leave both alone and NORMAL must leave
    // the scale speed alone, so the cases have to run from easy to hard. The loop also ends on
    // HARD, which the pulsing step below needs.
    M()->strafeSpeed = -1;
    M()->scaleSpeed = -1;
    for (Case c : {Case{D::EASY, 3.5f, -1, -1}, {D::NORMAL, 4.2f, 3.0f, -1}, {D::HARD, 4.725f, 3.3f, 1.5f}}) {
        M()->SetDifficulty(c.difficulty, true);
        EXPECT_FLOAT_EQ(M()->dropSpeed, c.drop);
        EXPECT_FLOAT_EQ(M()->strafeSpeed, c.strafe);
        EXPECT_FLOAT_EQ(M()->scaleSpeed, c.scale);
        EXPECT_EQ(E().prefs().GetInt("FPuzzleDiff", -1), static_cast<int>(c.difficulty));
    }
    // The swing half-width stays within its limits, also for a part whose home is the middle.
    FaceElement* nose = M()->currentFace->elements[2].get();
    // The stage is set by hand, so the first Activate counts as the tap on a falling part without
    // waiting for the fall.
    nose->currentStage = FaceElement::Stage::DROP;
    nose->Activate();
    EXPECT_EQ(nose->currentStage, FaceElement::Stage::STRAFE);
    // The sign is dropped because the swing may start to either side. A home in the middle would
    // give a width of zero, so the lower limit applies.
    EXPECT_FLOAT_EQ(std::fabs(nose->targetPoint.x), M()->horizontalLimit.x);
    // At HARD the next tap makes it pulse, growing first from the small size; the tap after that pins it.
    nose->Activate();
    EXPECT_EQ(nose->currentStage, FaceElement::Stage::SCALE);
    EXPECT_FLOAT_EQ(nose->startPoint.x, M()->scaleRange.x);
    EXPECT_FLOAT_EQ(nose->targetPoint.x, M()->scaleRange.y);
    EXPECT_TRUE(nose->activated());
    nose->Activate();
    EXPECT_FALSE(nose->activated()) << "pinned";

    // Winning the last face marks the list done: a random other face and difficulty follow.
    E().prefs().SetInt(FacePuzzleManager::kLevelKey, 5);
    // Index 5 is the sixth face and is shown as level 6. Both are written before the mode screen
    // is opened again, so that the game picks them up.
    E().prefs().SetInt(FacePuzzleManager::kDisplayKey, 6);
    engine::UiDriver(E()).Click("FacePuzzleCanvas/BtnModes");
    RunSeconds(2.0);
    ASSERT_TRUE(Click("Screens/ModeSelect/BtnClassic"));
    RunSeconds(0.5);
    ASSERT_EQ(M()->currentLevelIndex(), 5);
    M()->AdvanceLevel();
    EXPECT_TRUE(E().prefs().HasKey(FacePuzzleManager::kFinishedKey));
    // The fallback is 5 as well, so a missing key fails here just like an unchanged level.
    EXPECT_NE(E().prefs().GetInt(FacePuzzleManager::kLevelKey, 5), 5);
    EXPECT_EQ(E().prefs().GetInt("FacePuzzleDisplay", 0), 7);

    // With fewer other faces than offers the spare offer stays hidden.
    std::vector<Minigame::KirPA::FacePuzzleLevel> two(M()->levels.begin(), M()->levels.begin() + 2);
    // Of two faces, number 0 is the one in play, which leaves one to offer: the first button shows
    // it and the second has nothing to show.
    M()->UIControl->faceSelectUI->Open(0, two);
    RunFrames(1);
    EXPECT_TRUE(Visible("Screens/FaceSelect/Face0"));
    EXPECT_FALSE(Visible("Screens/FaceSelect/Face1"));

    // The parts are handed out in list order, at HARD in a random one.
    Minigame::KirPA::FaceControl* face = M()->currentFace.get();
    std::vector<FaceElement*> list;
    for (auto& e : face->elements) list.push_back(e.get());
    ASSERT_GE(list.size(), 4u);
    // Init refills the remaining parts, and each ActivateNextElement must take one out or the loop
    // would not end. The difficulty is set first because it decides the order.
    auto order = [&](D difficulty) {
        M()->SetDifficulty(difficulty, true);
        face->Init();
        std::vector<FaceElement*> got;
        while (!face->remainingElements.empty()) {
            face->ActivateNextElement();
            got.push_back(face->currentElement.get());
        }
        return got;
    };
    EXPECT_EQ(order(D::EASY), list);
    EXPECT_EQ(order(D::NORMAL), list);
    bool shuffled = false;
    // A shuffle may happen to give the list order, so up to four are tried. With four parts and
    // equally likely orders that is 1 in 24 for one try, and about 1 in 330,000 for all four.
    for (int i = 0; i < 4 && !shuffled; ++i) shuffled = order(D::HARD) != list;
    EXPECT_TRUE(shuffled);
}

}  // namespace
