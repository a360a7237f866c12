/*
 * Tests the animal chooser that comes up in a game's lobby once the tutorial level is past. The
 * fixture wires a lobby, a level counter and the shared skin chooser to a ChooseAnimal, whose
 * player callback records each animal put on. Enabling that component starts the flow: it hides
 * the lobby and shows the offers, and a choice or a refusal brings the lobby back after a short
 * delay.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game/GameManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/core/ChooseAnimal.h"
#include "minigames/tap_timing/core/ChooseAnimalButton.h"
#include "tests/support/game/MasterSceneFixture.h"

using namespace MiniGame::HorseRacing;

namespace {

// A lobby with its level counter, the shared skin chooser dressed with the catalogue portraits, and the
// animal chooser, enabled last as the games do once the level is read.
class ChooseAnimalTest : public testsupport::MasterSceneTest {
protected:
    // Builds the whole setup for a given stored level. The order matters: the level is stored
    // before the counter's Init reads it, and the chooser component is enabled after everything it
    // refers to exists.
    void Open(int storedLevel) {
        LoadMaster();
        GM()->CurrentMinigamePlaying = LEVEL_NAME::LVL_MOUSE_SMASH;
        E().prefs().SetInt("Level_Test", storedLevel);
        // The scene loaded last has the highest index, and the test canvas goes into that one.
        engine::Scene* scene = E().scenes().GetSceneAt(E().scenes().sceneCount() - 1);
        engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(*scene, "Game", 5);
        lobby_ = E().CreateObject("Lobby", canvas->transform());
        level_ = E().CreateObject("Level")->AddComponent<LevelControl>();
        level_->LEVEL_KEY = "Level_Test";
        level_->Init();
        chooser_ = Pelican::BuildUIChooseSkinAll(canvas);
        // The portraits are added in catalogue order, so an index in the skin chooser equals the
        // value of the animal it shows.
        AnimalCharacterData catalogue = BuildAnimalCatalogue(E());
        for (const AnimalCharacter& entry : catalogue.animalCharacters)
            chooser_->spriteSkin.push_back(entry.animalSprite);

        engine::SceneObject* holder = E().CreateObject("Chooser");
        // Kept inactive while the fields are filled in, since enabling the component is what makes
        // it read the level and open the chooser.
        holder->SetActive(false);
        choose_ = holder->AddComponent<ChooseAnimal>();
        choose_->player = [this](AnimalRider animal) { worn_.push_back(animal); };
        choose_->uIChooseSkinAll = chooser_;
        choose_->levelControl = level_;
        choose_->lobbyUI = lobby_;
        holder->SetActive(true);
        RunFrames(1);
    }
    bool ChooserShown() const { return chooser_->gameObject()->activeInHierarchy(); }

    engine::SceneObject* lobby_ = nullptr;
    LevelControl* level_ = nullptr;
    UIChooseSkinAll* chooser_ = nullptr;
    ChooseAnimal* choose_ = nullptr;
    // The animals put on, in order. It stays empty as long as the default animal is kept.
    std::vector<AnimalRider> worn_;
};

TEST_F(ChooseAnimalTest, TutorialLevelKeepsTheLobbyAndTheDefaultAnimal) {
    Open(0);
    EXPECT_FALSE(ChooserShown());
    EXPECT_TRUE(lobby_->activeSelf());
    EXPECT_TRUE(worn_.empty());
}

TEST_F(ChooseAnimalTest, ChoosingACatalogueAnimalPutsItOnThePlayerAndBringsTheLobbyBack) {
    Open(1);
    ASSERT_TRUE(ChooserShown());
    EXPECT_FALSE(lobby_->activeSelf());
    // Offers start at 8, the first animal with a catalogue model, and can go up to 16, the last of
    // the 17 entries.
    EXPECT_EQ(chooser_->startChoose, 8);
    for (int offer : {chooser_->numThemeOne, chooser_->numThemeTwo}) {
        EXPECT_GE(offer, 8);
        EXPECT_LE(offer, 16);
    }
    // Read before the press, so that the comparison uses the animal on offer at that moment.
    int offered = chooser_->numThemeTwo;
    // The animal is checked straight after the press with no frame in between, so the test
    // requires a button that is free to take.
    ASSERT_TRUE(chooser_->isFreeBtnTwo);
    chooser_->btnSkinTwo->Press();
    EXPECT_EQ(worn_, std::vector<AnimalRider>{static_cast<AnimalRider>(offered)});
    // The lobby is still hidden after 0.4 seconds and back after 0.6, so its return is delayed by
    // about half a second.
    RunSeconds(0.4);
    EXPECT_FALSE(lobby_->activeSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(lobby_->activeSelf());
    EXPECT_FALSE(ChooserShown());
}

TEST_F(ChooseAnimalTest, NoThanksBringsTheLobbyBackAndKeepsTheAnimal) {
    Open(3);
    ASSERT_TRUE(ChooserShown());
    // The close button is the refusal: the lobby returns just as after a choice, but the player
    // callback is not called.
    chooser_->btnClose->Press();
    RunSeconds(0.6);
    EXPECT_TRUE(lobby_->activeSelf());
    EXPECT_TRUE(worn_.empty());
    // Enabled again (a lobby shown a second time), the chooser does not open again.
    choose_->gameObject()->SetActive(false);
    choose_->gameObject()->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(ChooserShown());
}

TEST_F(ChooseAnimalTest, AnimalButtonShowsItsPortraitAndPutsItsAnimalOn) {
    // Level 0 keeps the chooser closed, so only the button made here can add to the recorded
    // animals.
    Open(0);
    AnimalCharacterData catalogue = BuildAnimalCatalogue(E());
    engine::SceneObject* canvas = lobby_->transform()->parent()->gameObject();
    engine::Button* button =
        engine::UiFactory::AddButton(canvas, "BtnShark", engine::UiPlacement::Center({0, 0}, {100, 100}), "");
    engine::Image* icon = engine::UiFactory::AddImage(button->gameObject(), "Icon",
                                                      engine::UiPlacement::Stretch(), engine::Color::white());
    auto* animalButton = button->gameObject()->AddComponent<ChooseAnimalButton>();
    animalButton->animalIcon = icon;
    // Records into the same list as the chooser's own callback, so the size check at the end
    // covers both.
    animalButton->player = [this](AnimalRider animal) { worn_.push_back(animal); };
    animalButton->SetUp(AnimalRider::Shark, catalogue.GetSprite(AnimalRider::Shark));
    RunFrames(1);
    EXPECT_EQ(icon->sprite()->name, "Animal_Shark");
    button->Press();
    EXPECT_EQ(worn_, std::vector<AnimalRider>{AnimalRider::Shark});
    choose_->ChangeAnimal(99);  // not an animal: logged, nothing worn
    // The one entry is the Shark from the button press; the rejected value 99 must not reach the
    // player callback.
    EXPECT_EQ(worn_.size(), 1u);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "no animal 99"));
}

}  // namespace
