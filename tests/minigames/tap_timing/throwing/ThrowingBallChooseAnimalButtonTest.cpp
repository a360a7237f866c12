/*
 * Builds two animal buttons on one canvas, one of the throwing game's type and one of the shared
 * type, and presses each in turn. Both report to the same list of worn animals, so the list shows
 * whether a press reached the player callback. The audio log's length before and after a press
 * shows whether it made a sound. The throwing button has to be pressed first, because both sound
 * checks use one starting length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game/GameManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/core/ChooseAnimalButton.h"
#include "minigames/tap_timing/throwing/ThrowingBallChooseAnimalButton.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

class ThrowingBallChooseAnimalButtonTest : public testsupport::MasterSceneTest {};

TEST_F(ThrowingBallChooseAnimalButtonTest, ItPutsItsAnimalOnThePlayerWithoutTheClickTheOtherGamesPlay) {
    LoadMaster();
    engine::Scene* scene = E().scenes().GetSceneAt(E().scenes().sceneCount() - 1);
    engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(*scene, "Lobby", 5);
    std::vector<AnimalRider> worn;
    auto make = [&](const char* name, bool throwing) -> engine::Button* {
        engine::Button* button =
            engine::UiFactory::AddButton(canvas, name, engine::UiPlacement::Center({0, 0}, {100, 100}), "");
        engine::Image* icon = engine::UiFactory::AddImage(
            button->gameObject(), "Icon", engine::UiPlacement::Stretch(), engine::Color::white());
        // The base pointer lets both kinds go through the same set-up, so the component type is
        // the only difference apart from the object's name.
        MiniGame::HorseRacing::ChooseAnimalButton* b =
            throwing
                ? button->gameObject()->AddComponent<MiniGame::ThrowingBall::ThrowingBallChooseAnimalButton>()
                : button->gameObject()->AddComponent<MiniGame::HorseRacing::ChooseAnimalButton>();
        b->animalIcon = icon;
        b->player = [&worn](AnimalRider animal) { worn.push_back(animal); };
        b->SetUp(AnimalRider::Frog,
                 MiniGame::HorseRacing::BuildAnimalCatalogue(E()).GetSprite(AnimalRider::Frog));
        return button;
    };
    engine::Button* throwing = make("BtnThrowing", true);
    engine::Button* racing = make("BtnRacing", false);
    RunFrames(1);
    engine::AudioSystem& audio = E().System<engine::AudioSystem>();
    // Taken after the frame has run, so anything logged during set-up is not counted against the
    // presses.
    size_t before = audio.log().size();
    throwing->Press();
    // Comparing the whole list also catches a press that reports twice.
    EXPECT_EQ(worn, std::vector<AnimalRider>{AnimalRider::Frog});
    EXPECT_EQ(audio.log().size(), before) << "no click";
    racing->Press();
    // The list is not emptied between presses: one entry from the throwing button plus one from
    // this press makes 2.
    EXPECT_EQ(worn.size(), 2u);
    EXPECT_GT(audio.log().size(), before) << "the tap-timing games' button clicks";
}

}  // namespace
