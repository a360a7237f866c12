/*
 * Builds the animal catalogue and the simple two-part models it hands out. BuildAnimalCatalogue
 * walks the animal values in order, finds or registers a portrait for each, and from value 8 up
 * stores a lambda that builds the model only when it is called. BuildAnimalModel and Portrait both
 * take their colours from Look, so a newly registered portrait matches the model's body. What the
 * model holds is likewise built anew with each model, not once with the catalogue.
 */
#include "minigames/tap_timing/core/AnimalCatalogue.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/tap_timing/core/GameobjectOnHand.h"

namespace MiniGame::HorseRacing {

namespace {

struct AnimalLook {
    engine::Color body;
    engine::Color head;
};

AnimalLook Look(AnimalRider animal) {
    switch (animal) {
        case AnimalRider::Chicken:
            return {{0.97f, 0.96f, 0.92f}, {0.95f, 0.2f, 0.15f}};
        case AnimalRider::Cock:
            return {{0.85f, 0.3f, 0.15f}, {0.95f, 0.1f, 0.1f}};
        case AnimalRider::Duck:
            return {{1.0f, 0.86f, 0.2f}, {1.0f, 0.6f, 0.1f}};
        case AnimalRider::Goose:
            return {{0.85f, 0.87f, 0.9f}, {1.0f, 0.55f, 0.15f}};
        case AnimalRider::Parrot:
            return {{0.2f, 0.75f, 0.3f}, {0.95f, 0.85f, 0.2f}};
        case AnimalRider::TriColorParrot:
            return {{0.2f, 0.45f, 0.95f}, {0.95f, 0.25f, 0.2f}};
        case AnimalRider::Tucan:
            return {{0.15f, 0.15f, 0.18f}, {1.0f, 0.6f, 0.05f}};
        case AnimalRider::Turkey:
            return {{0.55f, 0.35f, 0.2f}, {0.9f, 0.25f, 0.25f}};
        case AnimalRider::Assasino:
            return {{0.4f, 0.26f, 0.16f}, {0.92f, 0.88f, 0.8f}};
        case AnimalRider::Balle:
            return {{0.97f, 0.6f, 0.75f}, {0.95f, 0.8f, 0.7f}};
        case AnimalRider::Banana:
            return {{1.0f, 0.92f, 0.3f}, {0.55f, 0.45f, 0.15f}};
        case AnimalRider::Elephant:
            return {{0.6f, 0.62f, 0.68f}, {0.7f, 0.72f, 0.78f}};
        case AnimalRider::Frog:
            return {{0.35f, 0.8f, 0.25f}, {0.5f, 0.9f, 0.35f}};
        case AnimalRider::Orange:
            return {{1.0f, 0.55f, 0.1f}, {0.3f, 0.65f, 0.2f}};
        case AnimalRider::Shark:
            return {{0.45f, 0.55f, 0.7f}, {0.9f, 0.92f, 0.95f}};
        case AnimalRider::Tree:
            return {{0.45f, 0.3f, 0.15f}, {0.2f, 0.6f, 0.2f}};
        case AnimalRider::WoodMan:
            return {{0.65f, 0.45f, 0.25f}, {0.8f, 0.6f, 0.4f}};
    }
    // A value outside the enumeration, such as 17, matches no case and ends here with both parts
    // white.
    return {engine::Color::white(), engine::Color::white()};
}

// The triggers every racer and thrower model answers to.
std::shared_ptr<engine::AnimatorController> RacerAnimations() {
    // Each call makes a new controller, so no two models share one.
    auto c = std::make_shared<engine::AnimatorController>("AnimalRacer");
    // Triggers are fired by name, so the spelling must match the callers: Character's fruit
    // clearing fires "FruitClear" and then "Idle" as literals.
    for (const char* trigger : {"Idle", "Run", "Walk", "Win", "Lose", "Attack", "Hit", "FruitHit",
                                "FruitIdle", "FruitClear", "Throw"})
        c->AddTrigger(trigger);
    return c;
}

engine::SpriteRef Portrait(engine::Engine& engine, AnimalRider animal) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    std::string name = AnimalSpriteName(animal);
    // A sprite already registered under this name wins and keeps its own colour and size. This
    // also lets the catalogue be built more than once without registering a portrait twice.
    if (engine::SpriteRef known = library.Find(name)) return known;
    engine::Sprite sprite(name, {128, 128});
    sprite.color = Look(animal).body;
    return library.Register(sprite);
}

}  // namespace

// A value outside the enumeration gives "Animal_Unknown"; Frog gives "Animal_Frog".
std::string AnimalSpriteName(AnimalRider animal) {
    std::string name = "Animal_";
    name.append(AnimalRiders::Name(animal));
    return name;
}

engine::Color AnimalColor(AnimalRider animal) {
    return Look(animal).body;
}

engine::SceneObject* BuildAnimalModel(engine::Engine& engine, AnimalRider animal, engine::Transform* parent) {
    AnimalLook look = Look(animal);
    engine::SceneObject* root = engine.CreateObject(AnimalRiders::Name(animal), parent);
    engine::SceneObject* body = engine::MeshRenderer::CreatePrimitive(engine, engine::PrimitiveType::Capsule,
                                                                      "Body", look.body, root->transform());
    // Positions and scales are local to the root, so the whole figure moves and turns with it.
    body->transform()->setLocalPosition({0, 0.6f, 0});
    body->transform()->setLocalScale({0.7f, 0.6f, 0.7f});
    engine::SceneObject* head = engine::MeshRenderer::CreatePrimitive(engine, engine::PrimitiveType::Sphere,
                                                                      "Head", look.head, root->transform());
    head->transform()->setLocalPosition({0, 1.45f, 0.1f});
    head->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
    // The animator sits on the root, where Character's component search from the model finds it.
    root->AddComponent<engine::Animator>()->setRuntimeAnimatorController(RacerAnimations());
    return root;
}

AnimalCharacterData BuildAnimalCatalogue(engine::Engine& engine, HandObjectFactory handObject) {
    AnimalCharacterData data;
    data.animalCharacters.reserve(AnimalRiders::kCount);
    // Pushing in value order is what makes the index equal the value, which the catalogue's lookup
    // relies on: Frog, value 12, lands at index 12.
    for (int value = 0; value < AnimalRiders::kCount; ++value) {
        AnimalRider animal = static_cast<AnimalRider>(value);
        AnimalCharacter entry;
        entry.animal = animal;
        entry.animalSprite = Portrait(engine, animal);
        // The built-in birds keep an empty factory, because Character switches on a model it
        // already carries instead of placing one.
        if (!AnimalRiders::IsBuiltIn(animal)) {
            // The lambda outlives this call, so it holds copies of the animal and the hand
            // factory; the engine comes in as an argument.
            entry.animalPrefab = [animal, handObject](engine::Engine& e, engine::Transform* parent) {
                engine::SceneObject* model = BuildAnimalModel(e, animal, parent);
                // Without a hand factory the model gets no GameobjectOnHand, and Character then
                // leaves the racer's held object as it is.
                if (handObject) {
                    engine::SceneObject* hand = e.CreateObject("Hand", model->transform());
                    hand->transform()->setLocalPosition({0.45f, 0.8f, 0.3f});
                    auto* onHand = model->AddComponent<GameobjectOnHand>();
                    onHand->objectOnHand = handObject(e, hand->transform());
                }
                return model;
            };
        }
        data.animalCharacters.push_back(std::move(entry));
    }
    return data;
}

}  // namespace MiniGame::HorseRacing
