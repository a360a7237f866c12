/*
 * Checks two parts of the in-game screen by calling them directly once the play button has brought
 * the screen up: the background that changes colour step by step, and the countdown box. The
 * background keeps a running index into its colour list, and the countdown keeps its set length
 * apart from the time left. Both must therefore work on past their first pass, which is why one
 * test steps beyond the end of the list and the other starts the countdown twice.
 */
#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "minigames/pets_music/animal_voice/StartGameCD.h"
#include "minigames/pets_music/animal_voice/UIBrain.h"
#include "minigames/pets_music/animal_voice/UIIngame.h"
#include "tests/support/SceneFind.h"
#include "tests/support/game/HubRoadFixture.h"

namespace av = Minigame::AnimalVoice;

namespace {

class AnimalVoiceScreensTest : public testsupport::HubRoadTest {
protected:
    void Open() {
        GM()->LoadAddressbleLevel(static_cast<int>(LEVEL_NAME::LVL_ANIMAL_VOICE));
        RunSeconds(2.0);
    }
};

TEST_F(AnimalVoiceScreensTest, TheInGameBackgroundStepsThroughItsColoursAndStartsAgain) {
    StartApp();
    engine::UiDriver driver(E());
    Open();
    ASSERT_TRUE(driver.Click("AnimalVoiceCanvas/Lobby/BtnPlay"));
    av::UIIngame* screen = av::UIBrain::Instance->uiIngame.get();
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->listBg.size(), 2u);
    // Looked up by its path and compared with the screen's own reference, so the colours below are
    // read from the image that is really on the canvas.
    engine::Image* bg = testsupport::FindIncludingHidden(E(), "AnimalVoiceCanvas/UIIngame/ImgBg")
                            ->GetComponent<engine::Image>();
    EXPECT_EQ(bg, screen->imgBg.get());
    EXPECT_FLOAT_EQ(bg->color.a, 0.0f) << "the background shows no colour before the first step";
    const size_t n = screen->listBg.size();
    // One step more than there are colours: with three colours, step 3 has to show colour 0 again.
    for (size_t step = 0; step < n + 1; ++step) {
        screen->SetBg();
        const engine::Color want = screen->listBg[step % n];
        EXPECT_FLOAT_EQ(bg->color.r, want.r) << step;
        EXPECT_FLOAT_EQ(bg->color.g, want.g) << step;
        EXPECT_FLOAT_EQ(bg->color.b, want.b) << step;
    }
    // The index counts steps and is not wrapped itself, so it ends at n + 1; the wrap happens when
    // a colour is picked.
    EXPECT_EQ(screen->index, static_cast<int>(n) + 1);
}

TEST_F(AnimalVoiceScreensTest,
       TheCountdownShowsTheWholeSecondsLeftHidesAtZeroAndCountsAfreshWhenStartedAgain) {
    StartApp();
    engine::UiDriver driver(E());
    Open();
    ASSERT_TRUE(driver.Click("AnimalVoiceCanvas/Lobby/BtnPlay"));
    const char* path = "AnimalVoiceCanvas/UIIngame/StartGameCD";
    EXPECT_FALSE(driver.IsVisible(path)) << "nothing starts the countdown in the game";
    // Searches from the parent's transform, because the box is still hidden at this point.
    engine::Transform* found = av::UIBrain::Instance->uiIngame->transform()->Find("StartGameCD");
    ASSERT_NE(found, nullptr);
    engine::SceneObject* box = found->gameObject();
    auto* countdown = box->GetComponent<av::StartGameCD>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_FLOAT_EQ(countdown->countdownTime, 5.0f);
    engine::Text* label = countdown->textCountdown.get();

    // The second round fails if any time left over from the first is carried into the new start.
    for (int round = 0; round < 2; ++round) {
        // The countdown switches its own box off at zero, so the box has to be switched on again
        // before a restart.
        box->SetActive(true);
        countdown->StartCountdown();
        EXPECT_TRUE(countdown->startCD);
        EXPECT_EQ(label->text(), "5") << round;
        RunSeconds(0.5);
        // The label rounds the time left up: 4.5 s shows 5, 3.5 s shows 4 and 0.5 s shows 1. The
        // last wait reaches 5.1 s, just past zero, where the box hides.
        EXPECT_EQ(label->text(), "5") << round;
        RunSeconds(1.0);
        EXPECT_EQ(label->text(), "4") << round;
        RunSeconds(3.0);
        EXPECT_EQ(label->text(), "1") << round;
        EXPECT_TRUE(driver.IsVisible(path)) << round;
        RunSeconds(0.6);
        EXPECT_FALSE(countdown->startCD) << round;
        EXPECT_FALSE(driver.IsVisible(path)) << round;
    }
    EXPECT_FLOAT_EQ(countdown->countdownTime, 5.0f) << "the set length is kept for the next start";
}

}  // namespace
