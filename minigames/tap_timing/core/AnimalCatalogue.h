#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "minigames/tap_timing/core/AnimalCharacterData.h"

namespace engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace engine

namespace MiniGame::HorseRacing {

// Builds what a catalogue model holds in its hand (a weapon, a bat) under the hand transform.
using HandObjectFactory = std::function<engine::SceneObject*(engine::Engine&, engine::Transform* hand)>;

// The catalogue of the tap-timing games and the throwing contest: all 17 animals in value order, each with
// its portrait; the animals 8 to 16 also with a model template. When `handObject` is given, every
// catalogue model holds what it builds (named by the model's GameobjectOnHand).
AnimalCharacterData BuildAnimalCatalogue(engine::Engine& engine, HandObjectFactory handObject = {});

// A model of the animal under `parent`: a body and a head in the animal's colours, and an animator for the
// racer's triggers. The built-in birds of a racer are made with it too.
engine::SceneObject* BuildAnimalModel(engine::Engine& engine, AnimalRider animal, engine::Transform* parent);

// The portrait's sprite name, "Animal_" and the animal's name.
std::string AnimalSpriteName(AnimalRider animal);
// The body colour of the animal's placeholder model and portrait.
engine::Color AnimalColor(AnimalRider animal);

}  // namespace MiniGame::HorseRacing
