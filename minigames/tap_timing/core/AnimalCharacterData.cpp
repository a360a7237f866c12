/*
 * Looks animals up by using the enumeration value as an index into the catalogue's vector, and
 * supplies the fallback when a request cannot be met. Lookups go through Entry, which answers null
 * outside the vector. The two getters log that case, while CanShow just answers false and leaves
 * the logging to Resolve.
 */
#include "minigames/tap_timing/core/AnimalCharacterData.h"

#include <string>

#include "engine/core/Log.h"

namespace AnimalRiders {

std::string Name(AnimalRider animal) {
    // Indexed by value, so the order must follow the enumeration. A list shorter than kCount would
    // leave null pointers at its end.
    static const char* const kNames[kCount] = {
        "Chicken", "Cock",   "Duck",     "Goose", "Parrot", "TriColorParrot", "Tucan", "Turkey", "Assasino",
        "Balle",   "Banana", "Elephant", "Frog",  "Orange", "Shark",          "Tree",  "WoodMan"};
    int value = static_cast<int>(animal);
    return IsValid(value) ? kNames[value] : "Unknown";
}

}  // namespace AnimalRiders

namespace {

std::string Describe(AnimalRider animal) {
    std::string text = AnimalRiders::Name(animal);
    text.append(" (");
    text.append(std::to_string(static_cast<int>(animal)));
    text.append(")");
    return text;
}

}  // namespace

const AnimalCharacter* AnimalCharacterData::Entry(AnimalRider animalRider) const {
    int value = static_cast<int>(animalRider);
    // Checked against the actual size, so a catalogue with fewer than 17 entries gives null for
    // the rest.
    if (value < 0 || value >= static_cast<int>(animalCharacters.size())) return nullptr;
    return &animalCharacters[static_cast<size_t>(value)];
}

engine::TemplateRegistry::Factory AnimalCharacterData::GetAnimalPrefab(AnimalRider animalRider) const {
    // An entry without a model returns its empty factory unlogged, so callers must test the
    // result.
    if (const AnimalCharacter* entry = Entry(animalRider)) return entry->animalPrefab;
    engine::Log::Error("AnimalCharacterData: no catalogue entry for the animal " + Describe(animalRider));
    return {};
}

engine::SpriteRef AnimalCharacterData::GetSprite(AnimalRider animalRider) const {
    if (const AnimalCharacter* entry = Entry(animalRider)) return entry->animalSprite;
    engine::Log::Error("AnimalCharacterData: no portrait for the animal " + Describe(animalRider));
    return animalCharacters.empty() ? nullptr : animalCharacters.front().animalSprite;
}

bool AnimalCharacterData::CanShow(AnimalRider animalRider) const {
    if (AnimalRiders::IsBuiltIn(animalRider)) return true;
    const AnimalCharacter* entry = Entry(animalRider);
    return entry && static_cast<bool>(entry->animalPrefab);
}

AnimalRider AnimalCharacterData::Resolve(AnimalRider animalRider) const {
    if (CanShow(animalRider)) return animalRider;
    engine::Log::Error("AnimalCharacterData: the animal " + Describe(animalRider) +
                       " is missing from the catalogue; showing the built-in Chicken");
    return AnimalRider::Chicken;
}
