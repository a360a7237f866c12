/*
 * Checks how the animal catalogue is built, looked up and published. Entries are addressed by the
 * numeric value of the animal, so their order in the list carries the meaning and the animal field
 * inside them does not. Lookups that find no entry or no model fall back to the first bird and log
 * an error. The last test covers the manager through which other code reaches the catalogue.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/core/ConfigManager.h"
#include "minigames/tap_timing/core/GameobjectOnHand.h"
#include "tests/support/EngineFixture.h"

using namespace MiniGame::HorseRacing;

namespace {

class AnimalCatalogueTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene is loaded empty because each test creates the objects it needs.
        LoadScene("Catalogue", [](engine::Scene&) {});
    }
};

TEST_F(AnimalCatalogueTest, HoldsEveryAnimalInValueOrderWithModelsFromEight) {
    AnimalCharacterData data = BuildAnimalCatalogue(E());
    ASSERT_EQ(data.animalCharacters.size(), 17u);
    // A set drops duplicates, so 17 names at the end prove that no two animals share a portrait.
    std::set<std::string> portraits;
    engine::SceneObject* holder = E().CreateObject("Holder");
    for (int value = 0; value < AnimalRiders::kCount; ++value) {
        auto animal = static_cast<AnimalRider>(value);
        SCOPED_TRACE(AnimalRiders::Name(animal));
        EXPECT_EQ(data.animalCharacters[static_cast<size_t>(value)].animal, animal);
        engine::SpriteRef sprite = data.GetSprite(animal);
        ASSERT_TRUE(sprite);
        portraits.insert(sprite->name);
        engine::TemplateRegistry::Factory prefab = data.GetAnimalPrefab(animal);
        // Values 0 to 7 have a portrait but no model factory; 8 to 16 have both. The rest of the
        // loop body therefore runs for nine animals.
        EXPECT_EQ(static_cast<bool>(prefab), value >= 8);
        if (!prefab) continue;
        engine::SceneObject* model = prefab(E(), holder->transform());
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->transform()->parent(), holder->transform());
        EXPECT_NE(model->GetComponent<engine::Animator>(), nullptr);
        // This catalogue was built without a hand factory, so its models carry no hand component.
        // The knife test below covers the other case.
        EXPECT_EQ(model->GetComponent<GameobjectOnHand>(), nullptr);
    }
    EXPECT_EQ(portraits.size(), 17u);
    EXPECT_EQ(AnimalRiders::Name(AnimalRider::WoodMan), "WoodMan");
    EXPECT_EQ(data.GetSprite(AnimalRider::Frog)->name, "Animal_Frog");
}

TEST_F(AnimalCatalogueTest, EntriesAreFoundByPositionNotByTheirAnimalField) {
    AnimalCharacterData data;
    for (int value = 0; value < 3; ++value) {
        AnimalCharacter entry;
        entry.animal = AnimalRider::Shark;  // wrong on purpose: only the position counts
        entry.animalSprite = std::make_shared<engine::Sprite>("portrait" + std::to_string(value));
        data.animalCharacters.push_back(entry);
    }
    // Each entry claims to be Shark, so a search by field could not find Duck. Duck has the value
    // 2 and gets the third entry.
    EXPECT_EQ(data.GetSprite(AnimalRider::Duck)->name, "portrait2");
    EXPECT_EQ(data.GetSprite(AnimalRider::Chicken)->name, "portrait0");
}

TEST_F(AnimalCatalogueTest, MissingEntryFallsBackToTheFirstBirdWithAnError) {
    AnimalCharacterData full = BuildAnimalCatalogue(E());
    AnimalCharacterData shortList = full;
    // Positions 0 to 9 remain, so a lookup of value 10 or more runs past the end.
    shortList.animalCharacters.resize(10);            // Banana (10) and later are gone
    shortList.animalCharacters[9].animalPrefab = {};  // Balle has a portrait but no model

    // A row holds the animal asked for, the one Resolve must answer with, and whether exactly one
    // error has to go with that answer.
    struct Case {
        AnimalRider asked;
        AnimalRider shown;
        bool logged;
    };
    const Case cases[] = {
        {AnimalRider::Turkey, AnimalRider::Turkey, false},      // built in: always shown
        {AnimalRider::Assasino, AnimalRider::Assasino, false},  // catalogue model present
        {AnimalRider::Balle, AnimalRider::Chicken, true},       // entry without a model
        {AnimalRider::WoodMan, AnimalRider::Chicken, true},     // no entry
        {static_cast<AnimalRider>(40), AnimalRider::Chicken, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.asked));
        // Cleared for each row, so that the count covers this lookup alone.
        log_.Clear();
        EXPECT_EQ(shortList.Resolve(c.asked), c.shown);
        EXPECT_EQ(log_.Count(engine::LogLevel::Error), c.logged ? 1 : 0) << log_.All();
    }

    // The two lookups part ways on a missing entry: the prefab comes back empty, while the sprite
    // falls back to Chicken's portrait. The short list was copied from the full one and shares its
    // sprites, so the two references compare equal.
    log_.Clear();
    EXPECT_FALSE(shortList.GetAnimalPrefab(AnimalRider::Shark));
    EXPECT_EQ(shortList.GetSprite(AnimalRider::Shark), full.GetSprite(AnimalRider::Chicken));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 2);
    // An empty catalogue has no first bird to fall back to, so the result is null.
    EXPECT_EQ(AnimalCharacterData{}.GetSprite(AnimalRider::Frog), nullptr);
}

TEST_F(AnimalCatalogueTest, CatalogueModelsHoldTheHandObject) {
    AnimalCharacterData data = BuildAnimalCatalogue(
        E(), [](engine::Engine& e, engine::Transform* hand) { return e.CreateObject("Knife", hand); });
    // The model is built without a parent here, so the factory has to accept null.
    engine::SceneObject* model = data.GetAnimalPrefab(AnimalRider::Frog)(E(), nullptr);
    auto* onHand = model->GetComponent<GameobjectOnHand>();
    ASSERT_NE(onHand, nullptr);
    ASSERT_TRUE(onHand->objectOnHand);
    EXPECT_EQ(onHand->objectOnHand->name(), "Knife");
    // The knife hangs from a hand node, and that node from the model, hence two steps up.
    EXPECT_EQ(onHand->objectOnHand->transform()->parent()->parent(), model->transform());
}

TEST_F(AnimalCatalogueTest, TheLatestConfigManagerIsTheInstanceUntilDestroyed) {
    auto* first = E().CreateObject("Config1")->AddComponent<ConfigManager>();
    EXPECT_EQ(ConfigManager::instance, first);
    engine::SceneObject* secondObject = E().CreateObject("Config2");
    auto* second = secondObject->AddComponent<ConfigManager>();
    // Only the second manager gets a catalogue, so the 17 entries found through the static
    // accessor must come from it.
    second->characterData = BuildAnimalCatalogue(E());
    EXPECT_EQ(ConfigManager::instance, second);
    ASSERT_NE(ConfigManager::Catalogue(), nullptr);
    EXPECT_EQ(ConfigManager::Catalogue()->animalCharacters.size(), 17u);
    E().Destroy(secondObject);
    RunFrames(1);
    // The first manager still exists, but the instance does not go back to it: once the latest is
    // destroyed there is none, and the catalogue accessor returns null.
    EXPECT_EQ(ConfigManager::instance, nullptr);
    EXPECT_EQ(ConfigManager::Catalogue(), nullptr);
}

}  // namespace
