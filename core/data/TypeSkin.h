#pragma once

#include <string_view>

namespace Quillo::Minigame::HoriEndless {

// The chicken skins. The number is what the equip key stores; the name is part of skin keys.
enum class TypeSkin : int {
    NONE = -1,
    ORIGINAL = 0,
    ROOSTER = 1,
    DUCK = 2,
    PENGUIN = 3,
    OWL = 4,
    PARROT_1 = 5,
    PARROT_2 = 6,
    DINO = 7,
    CAT = 8,
    DOG = 9,
    HIPPO = 10,
    CAPYBARA = 11,
    TURKEY = 12,
    PELICAN = 13,
    FLAMINGO = 14,
    SWAN = 15,
    TOUCAN = 16,
    SHARK = 17,
    WOODMAN = 18,
    ORANGE = 19,
    FROG = 20,
    BALLERINA = 21,
    ZOOMBIE = 22,
    TAVEN = 23,
    SOLKA = 24,
    LOOK_31 = 25,
    PRYNN = 26,
};

std::string_view ToString(TypeSkin skin);

}  // namespace Quillo::Minigame::HoriEndless
