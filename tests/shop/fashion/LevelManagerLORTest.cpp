/*
 * Checks the left-or-right game: scoring, phases, level and garment data, skins put on a
 * character, pet offers, and the authoring operations that tie garments to a catalogue. A level
 * holds outfits per gender, an outfit holds garments, and a garment holds skin entries. The
 * fixture replaces the screen callbacks with counters and flags, so tests can see which screens
 * the manager asked for. Garments are shared pointers, so a change made through a level shows
 * through a pointer taken earlier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "shop/fashion/FashionContent.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "tests/shop/fashion/FashionFixture.h"

using namespace Pelican;
using namespace Pelican::LeftOrRight;

namespace {

// Builds a garment with only an id, which stands for its outfit; CalculateScore counts garments by
// it.
ClothRef Cloth(int outfit) {
    auto c = std::make_shared<DataClothLOR>();
    c->id = outfit;
    return c;
}

// Builds a garment from skin entries, filling the four named slots in order. numOfClothes records
// how many are in use. Callers must pass at most four, since `slots` has no room for more.
ClothRef Cloth(std::vector<DataClothLOR::SkinDataLOR> entries) {
    auto c = std::make_shared<DataClothLOR>();
    c->numOfClothes = static_cast<int>(entries.size());
    DataClothLOR::SkinDataLOR* slots[] = {&c->SkinDataLor1, &c->SkinDataLor2, &c->SkinDataLor3,
                                          &c->SkinDataLor4};
    for (size_t i = 0; i < entries.size(); ++i) *slots[i] = entries[i];
    return c;
}

class LevelManagerLORTest : public fashiontest::FashionTest {
protected:
    void SetUp() override {
        FashionTest::SetUp();
        lor = scene->CreateObject("LevelManagerLOR")->AddComponent<LevelManagerLOR>();
        lor->dataLevelLeftOrRights = FashionContent::MakeLevels();
        lor->screens.setupChoice = [this] { ++setups; };
        lor->screens.completedAllPhaseOnChoice = [this] { ++completions; };
        lor->screens.showReview = [this](bool on) { review = on; };
        lor->screens.showChoice = [this](bool on) { choice = on; };
        lor->screens.showMain = [this](bool on) { mainShown = on; };
        lor->screens.showLobby = [this](bool on) { lobby = on; };
    }
    LevelManagerLOR* lor = nullptr;
    int setups = 0, completions = 0;
    bool review = false, choice = false, mainShown = false, lobby = false;
};

// Outfit 2 supplies three of the six garments, so the score is 3 * 100 / 6 = 50. An empty list has
// no share to work out and scores 0.
TEST_F(LevelManagerLORTest, ScoreIsTheShareOfTheMostFollowedOutfit) {
    std::vector<ClothRef> chosen;
    for (int outfit : {2, 2, 5, 2, 1, 5}) chosen.push_back(Cloth(outfit));
    EXPECT_EQ(lor->CalculateScore(chosen), 50);
    EXPECT_EQ(lor->CalculateScore({}), 0);
    chosen.assign(6, Cloth(3));
    EXPECT_EQ(lor->CalculateScore(chosen), 100);
}

// Phases run from 1 to 6. A value outside is logged and replaced by the nearest bound: 0 becomes 1
// and 7 becomes 6.
TEST_F(LevelManagerLORTest, PhaseIsKeptWithinItsRange) {
    lor->SetPhase(0);
    EXPECT_EQ(lor->Phase(), 1);
    EXPECT_TRUE(log_.Contains("phase shouldn't be smaller than StartPhase_1"));
    lor->SetPhase(7);
    EXPECT_EQ(lor->Phase(), 6);
    EXPECT_TRUE(log_.Contains("phase_7 shouldn't be greater than EndPhase_6"));
}

TEST_F(LevelManagerLORTest, LevelsCycleAndDecksGivePairsOfThePhase) {
    lor->dataLevelLeftOrRights.push_back(std::make_shared<DataLevelLOR>());
    // Level 7 lies beyond the end of the list and wraps round to index 1.
    data->SetLevelLOR(7);
    EXPECT_EQ(lor->GetDataLevelLOR(), lor->dataLevelLeftOrRights[1].get());

    DataLevelLOR& level = *lor->dataLevelLeftOrRights[0];
    for (int phase = 1; phase <= 6; ++phase) {
        auto [left, right] = level.GetPairOfClothes(Gender::Female, phase);
        ASSERT_TRUE(left && right);
        EXPECT_NE(left->id, right->id);
        // In each phase the left garment comes from the first outfit; the right one has a
        // different id and so belongs to another outfit.
        const DataOutfitLOR* leftOutfit = &level.femaleOutfits[0];
        EXPECT_EQ(leftOutfit->GetOutfitClothAtIndex(phase), left);
    }
    DataLevelLOR one;
    one.femaleOutfits.resize(1);
    auto pair = one.GetPairOfClothes(Gender::Female, 1);
    EXPECT_FALSE(pair.first || pair.second);
    EXPECT_TRUE(log_.Contains("The outfit needs to contain at least 2 elements"));

    // A negative level does not wrap as a large one does: it is reported and yields null.
    data->SetLevelLOR(-1);
    EXPECT_EQ(lor->GetDataLevelLOR(), nullptr);
    EXPECT_TRUE(log_.Contains("Failed to get level: level -1 is out of range"));
}

TEST_F(LevelManagerLORTest, GarmentListsRunLastFirstAndOtherCountsAreEmpty) {
    DataOutfitLOR outfit;
    outfit.option1 = Cloth(1);
    outfit.option2 = Cloth(2);
    outfit.numOfClothes = 2;
    EXPECT_EQ(outfit.GetOutfitClothes(), (std::vector<ClothRef>{outfit.option2, outfit.option1}));
    // Both counts lie outside the supported range and give an empty list rather than a partly
    // filled one.
    for (int n : {0, 7}) {
        outfit.numOfClothes = n;
        EXPECT_TRUE(outfit.GetOutfitClothes().empty());
    }
    EXPECT_TRUE(log_.Contains("There is no clothing in the outfit"));
    EXPECT_EQ(outfit.GetOutfitClothAtIndex(9), nullptr);
}

TEST_F(LevelManagerLORTest, SixthChoiceCompletesThePhasesAndTheCurtainLeadsToTheReview) {
    lor->SetGameModeLOR(GameModeLOR::Battle);
    // A null choice is logged and not counted, so the six choices below still leave exactly six
    // garments.
    lor->NextPhase(nullptr);
    EXPECT_TRUE(log_.Contains("Failed to change phase: Chosen chosenCloth not be null"));
    // Choices 1 to 5 each set up the next pair; the sixth completes the phases instead, which
    // gives 5 set-ups and 1 completion.
    for (int i = 0; i < 6; ++i) lor->NextPhase(Cloth(i % 2));
    EXPECT_EQ(lor->GetChosenClothes().size(), 6u);
    EXPECT_EQ(setups, 5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(review);
    RunSeconds(1.1);
    EXPECT_TRUE(review);
    EXPECT_EQ(data->GetLevelLOR(), 0);
}

TEST_F(LevelManagerLORTest, DressUpCompletionRunsTheCallbackThenEndsTheGame) {
    lor->SetGameModeLOR(GameModeLOR::DressUp);
    // Set by hand so that the false checked below shows that the manager hid the choice screen.
    choice = true;
    bool called = false;
    // The callback runs within this call and still sees level 0; the level moves to 1 afterwards.
    // `called` is checked outside because the inner expectation would pass unnoticed if the
    // callback were skipped.
    lor->CompleteAllPhasesWithCallback([&] {
        called = true;
        EXPECT_EQ(data->GetLevelLOR(), 0);
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(choice);
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(lobby);
    EXPECT_EQ(data->GetLevelLOR(), 1);
    EXPECT_FALSE(review);
}

TEST_F(LevelManagerLORTest, ChangeCharacterSkinFirstSlotWinsLastHairColourWins) {
    CharacterManager* c = MakeCharacter(LoadSkinType::None);
    engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // Both garments claim the top and the back hair with different ids and colours, so the result
    // shows which one wins. The trailing null has to be skipped.
    std::vector<ClothRef> clothes = {
        Cloth({{nullptr, TypeSkinFashion::top, 2, red}, {nullptr, TypeSkinFashion::hair_back, 1, red}}),
        Cloth({{nullptr, TypeSkinFashion::top, 4, blue}, {nullptr, TypeSkinFashion::hair_back, 3, blue}}),
        nullptr};
    LevelManagerLOR::ChangeCharacterSkin(*c, clothes);
    EXPECT_EQ(c->skinChanger->FindItem(TypeSkinFashion::top)->idActive, 2);
    EXPECT_EQ(c->skinChanger->FindItem(TypeSkinFashion::hair_back)->idActive, 1);
    // Entries run last first within a garment, so the first garment's hair colour is overwritten by the
    // second's.
    EXPECT_EQ(c->Skeleton()->FindSlot("hair_back")->color, blue);
    EXPECT_EQ(c->Skeleton()->FindSlot("hair_front")->color, data->defaultColor);
    EXPECT_EQ(c->skinChanger->FindItem(TypeSkinFashion::shoes)->idActive, 0);  // the female default
}

TEST_F(LevelManagerLORTest, PetOfferNeverRepeatsAndAnEmptyDeckOffersNone) {
    lor->petDatas = FashionContent::MakePets();
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(lor->GetRandomPetIcon(), nullptr);
        // SetPetIndex records the pet on offer as the selected one, and the next offer has to
        // differ from it.
        lor->SetPetIndex();
        auto taken = lor->SelectedPet;
        ASSERT_NE(lor->GetRandomPetIcon(), nullptr);
        EXPECT_NE(lor->CurrentPet(), taken);
    }
    // A deck of one pet gives null even with IsPetSelected cleared, just as the empty deck below
    // does.
    lor->petDatas = {{TypeSkinPet::cat, {FashionContent::Icon("only", engine::Color::white())}}};
    lor->IsPetSelected = false;
    EXPECT_EQ(lor->GetRandomPetIcon(), nullptr);
    lor->petDatas.clear();
    EXPECT_EQ(lor->GetRandomPetIcon(), nullptr);
}

// The authoring operations over the shipped levels: the garments learn their catalogue, gender and
// outfit, match their entries to catalogue items by icon, and take their icons from the catalogue.
TEST_F(LevelManagerLORTest, AuthoringTiesTheGarmentsToTheClothesCatalogue) {
    DataLevelRef level = FashionContent::MakeLevels()[0];
    ASSERT_NE(level->dataClothes, nullptr);
    // A garment's id is the index of its outfit, so the third outfit gives 2.
    ClothRef third = level->femaleOutfits[2].option4;
    EXPECT_EQ(third->id, 2);
    EXPECT_EQ(third->gender, Gender::Female);
    EXPECT_EQ(third->_dataClothes, level->dataClothes);

    level->LoadIconFromData();
    for (const auto* entry : std::as_const(*third).GetSkinDatas())
        EXPECT_EQ(entry->icon, level->dataClothes->GetIcon(Gender::Female, entry->type, entry->id));

    // An entry whose icon is a catalogue item's takes that item's slot and id.
    DataClothLOR::SkinDataLOR& entry = third->SkinDataLor1;
    // The icon of hat 3 is paired with a type and id that do not belong to it. Synchronizing goes
    // by the icon, so top 0 becomes hat 3.
    entry.icon = level->dataClothes->GetIcon(Gender::Female, TypeSkinFashion::hat, 3);
    entry.type = TypeSkinFashion::top;
    entry.id = 0;
    level->SynchronizeDataClothesToOptions();
    EXPECT_EQ(entry.type, TypeSkinFashion::hat);
    EXPECT_EQ(entry.id, 3);
    EXPECT_TRUE(log_.Contains("Synchronized successfully"));

    // An icon the catalogue lacks is reported and left as it is.
    entry.SetIcon(FashionContent::Icon("not_in_catalogue", engine::Color::white()));
    third->SynchronizeDataClothesToOption();
    EXPECT_TRUE(log_.Contains("Synchronize failed"));
    EXPECT_EQ(entry.type, TypeSkinFashion::hat);
}

TEST_F(LevelManagerLORTest, AuthoringWithoutACatalogueIsReportedAndChangesNothing) {
    DataLevelLOR level;
    DataOutfitLOR outfit;
    outfit.numOfClothes = 1;
    outfit.option1 = Cloth(7);
    // The level copies the outfit, but both copies point at the same garment, so outfit.option1
    // shows what the level does to it.
    level.maleOutfits = {outfit};
    level.SetupOptions();
    EXPECT_TRUE(log_.Contains("Failed to assign data dataClothes to options: dataClothes is null"));
    // Without a catalogue SetupOptions leaves the garments unnumbered: the id stays 7 instead of
    // becoming the outfit index 0.
    EXPECT_EQ(outfit.option1->id, 7);
    level.LoadIconFromData();
    level.SynchronizeDataClothesToOptions();
    EXPECT_TRUE(log_.Contains("DataClothes is null: Please ensure that you assigned DataClothes to option"));
    EXPECT_EQ(outfit.option1->SkinDataLor1.icon, nullptr);
}

}  // namespace
