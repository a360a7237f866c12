#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Pelican {

enum class Gender { Male = 0, Female = 1 };

// The wardrobe slots of the dress-up character. Their names are part of the saved keys.
enum class TypeSkinFashion {
    accessories_body = 0,
    accessories_face = 1,
    bottom = 2,
    coat = 3,
    eye = 4,
    eyebrow = 5,
    fullbody = 6,
    hair_back = 7,
    hair_front = 8,
    hat = 9,
    mouth = 10,
    shoes = 11,
    skin = 12,
    socks = 13,
    top = 14,
    earring = 15,
    necklace = 16,
    wings = 17,
};
inline constexpr int kSkinSlotCount = 18;

enum class TypeSkinPet { cat = 0, dog = 1 };
inline constexpr int kPetKindCount = 2;

enum class TypeFurniture { bed = 0, carpet = 1, floor = 2, wall = 4, plant = 5, window = 7, decoration = 8 };

// The kinds of animation a dress-up character plays.
enum class AnimType {
    idle = 0,
    walk = 1,
    win = 2,
    pose = 3,
    lose = 4,
    kick = 5,
    punch = 6,
    cry = 7,
    smile = 8,
    L_or_R = 9,
    L_or_R_idle = 10,
    choose_left = 11,
    choose_right = 12,
    sit_idle = 13,
    dance = 14,
};
inline constexpr int kAnimTypeCount = 15;

std::string_view ToString(Gender gender);
std::string_view ToString(TypeSkinFashion slot);
std::string_view ToString(TypeSkinPet pet);
std::string_view ToString(TypeFurniture furniture);
std::string_view ToString(AnimType type);

// Every slot in value order.
const std::array<TypeSkinFashion, kSkinSlotCount>& AllSkinSlots();

}  // namespace Pelican
