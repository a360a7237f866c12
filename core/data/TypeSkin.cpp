/*
 * Turns a skin number into the name used in skin keys by looking it up in a table, with NONE and
 * numbers outside the table answered separately.
 */
#include "core/data/TypeSkin.h"

namespace Quillo::Minigame::HoriEndless {

std::string_view ToString(TypeSkin skin) {
    // The position is the enum number: CAT is 8, so it must stay the ninth entry.
    static const std::string_view names[] = {
        "ORIGINAL",  "ROOSTER", "DUCK",   "PENGUIN", "OWL",      "PARROT_1", "PARROT_2",
        "DINO",      "CAT",     "DOG",    "HIPPO",   "CAPYBARA", "TURKEY",   "PELICAN",
        "FLAMINGO",  "SWAN",    "TOUCAN", "SHARK",   "WOODMAN",  "ORANGE",   "FROG",
        "BALLERINA", "ZOOMBIE", "TAVEN",  "SOLKA",   "LOOK_31",  "PRYNN"};
    int i = static_cast<int>(skin);
    if (i == -1) return "NONE";
    if (i < 0 || i >= static_cast<int>(sizeof names / sizeof names[0])) return "";
    return names[i];
}

}  // namespace Quillo::Minigame::HoriEndless
