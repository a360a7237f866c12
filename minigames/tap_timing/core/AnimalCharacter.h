#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/TemplateRegistry.h"
#include "minigames/tap_timing/core/AnimalRider.h"

// One animal of the catalogue: the model template placed on a racer and the portrait shown for it.
struct AnimalCharacter {
    AnimalRider animal = AnimalRider::Chicken;
    engine::TemplateRegistry::Factory animalPrefab;  // empty for the built-in birds
    engine::SpriteRef animalSprite;
};
