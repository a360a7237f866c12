#pragma once

#include <vector>

#include "minigames/tap_timing/core/AnimalCharacter.h"

// The animal catalogue: entry k describes the animal whose value is k (the entry's own `animal` field is
// not consulted). A full catalogue holds one entry per value, 17 in all, in value order.
class AnimalCharacterData {
public:
    std::vector<AnimalCharacter> animalCharacters;

    // The model template of the animal; empty (and logged) when the catalogue has no entry for it.
    engine::TemplateRegistry::Factory GetAnimalPrefab(AnimalRider animalRider) const;
    // The portrait of the animal; the first entry's portrait (logged) when there is no entry for it, and
    // null when the catalogue is empty.
    engine::SpriteRef GetSprite(AnimalRider animalRider) const;

    // Whether the animal can be shown: a built-in bird always, a catalogue animal when its entry has a
    // model template.
    bool CanShow(AnimalRider animalRider) const;
    // The animal to show for a request: the request itself when it can be shown, else the built-in bird 0
    // (with an error in the log).
    AnimalRider Resolve(AnimalRider animalRider) const;

private:
    const AnimalCharacter* Entry(AnimalRider animalRider) const;
};
