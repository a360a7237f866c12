/*
 * Turns the wardrobe's enum values into their text names and lists the skin slots in value order.
 * Slots and animations look their names up in tables indexed by the enum's number, while furniture
 * uses a switch because its numbers have gaps. The returned views point at string literals, so
 * callers may keep them.
 */
#include "shop/fashion/FashionTypes.h"

namespace Pelican {

namespace {

// Entry i names the slot with value i, and the names are part of saved keys: add new slots at the
// end and don't rename or reorder. A missing entry still compiles and yields an empty name.
constexpr std::array<std::string_view, kSkinSlotCount> kSlotNames = {"accessories_body",
                                                                     "accessories_face",
                                                                     "bottom",
                                                                     "coat",
                                                                     "eye",
                                                                     "eyebrow",
                                                                     "fullbody",
                                                                     "hair_back",
                                                                     "hair_front",
                                                                     "hat",
                                                                     "mouth",
                                                                     "shoes",
                                                                     "skin",
                                                                     "socks",
                                                                     "top",
                                                                     "earring",
                                                                     "necklace",
                                                                     "wings"};

constexpr std::array<std::string_view, kAnimTypeCount> kAnimNames = {
    "idle",  "walk",   "win",         "pose",        "lose",         "kick",     "punch", "cry",
    "smile", "L_or_R", "L_or_R_idle", "choose_left", "choose_right", "sit_idle", "dance"};

}  // namespace

std::string_view ToString(Gender gender) {
    return gender == Gender::Male ? "Male" : "Female";
}

// The range check covers numbers cast from outside the enum: 15 gives "earring", 18 gives
// "unknown".
std::string_view ToString(TypeSkinFashion slot) {
    int i = static_cast<int>(slot);
    return i >= 0 && i < kSkinSlotCount ? kSlotNames[i] : std::string_view("unknown");
}

std::string_view ToString(TypeSkinPet pet) {
    return pet == TypeSkinPet::cat ? "cat" : "dog";
}

// The values skip 3 and 6, so a packed table indexed by value would return the wrong name: index 4
// would be plant, though 4 is wall. A value in a gap falls out of the switch to "unknown".
std::string_view ToString(TypeFurniture furniture) {
    switch (furniture) {
        case TypeFurniture::bed:
            return "bed";
        case TypeFurniture::carpet:
            return "carpet";
        case TypeFurniture::floor:
            return "floor";
        case TypeFurniture::wall:
            return "wall";
        case TypeFurniture::plant:
            return "plant";
        case TypeFurniture::window:
            return "window";
        case TypeFurniture::decoration:
            return "decoration";
    }
    return "unknown";
}

std::string_view ToString(AnimType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kAnimTypeCount ? kAnimNames[i] : std::string_view("unknown");
}

// Built on the first call and then shared, so the reference stays valid. The cast relies on slot
// values running from 0 to 17 without gaps.
const std::array<TypeSkinFashion, kSkinSlotCount>& AllSkinSlots() {
    static const std::array<TypeSkinFashion, kSkinSlotCount> slots = [] {
        std::array<TypeSkinFashion, kSkinSlotCount> a{};
        for (int i = 0; i < kSkinSlotCount; ++i) a[i] = static_cast<TypeSkinFashion>(i);
        return a;
    }();
    return slots;
}

}  // namespace Pelican
