#pragma once

#include <string>

// The animals a racer rides or a thrower is. Values 0 to 7 are the birds every racer carries as built-in
// models; 8 to 16 are placed from the animal catalogue.
enum class AnimalRider {
    Chicken = 0,
    Cock = 1,
    Duck = 2,
    Goose = 3,
    Parrot = 4,
    TriColorParrot = 5,
    Tucan = 6,
    Turkey = 7,
    Assasino = 8,
    Balle = 9,
    Banana = 10,
    Elephant = 11,
    Frog = 12,
    Orange = 13,
    Shark = 14,
    Tree = 15,
    WoodMan = 16,
};

namespace AnimalRiders {

inline constexpr int kCount = 17;
// The first value placed from the catalogue; below it the racer shows one of its built-in models.
inline constexpr int kFirstCatalogue = 8;

inline constexpr bool IsValid(int value) {
    return value >= 0 && value < kCount;
}
inline constexpr bool IsBuiltIn(AnimalRider animal) {
    return static_cast<int>(animal) >= 0 && static_cast<int>(animal) < kFirstCatalogue;
}
// The value's name ("Chicken", ..., "WoodMan"); "Unknown" outside the enumeration.
std::string Name(AnimalRider animal);

}  // namespace AnimalRiders
