#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace Pelican {

// The shared sprite set the player data store holds: favourite-heart states, the icons of hats, skins,
// pets and skills, the two shop item backgrounds, the coin icons and the two key sprites.
struct DataTexture {
    std::vector<engine::SpriteRef> spriteHeartLvl;
    std::vector<engine::SpriteRef> ListIconHats;
    std::vector<engine::SpriteRef> ListIconSkins;
    std::vector<engine::SpriteRef> ListIconPets;
    std::vector<engine::SpriteRef> ListIconSkills;
    std::vector<engine::SpriteRef> ListSprBgItemShops;  // not selected, selected
    engine::SpriteRef IconCoin;
    engine::SpriteRef IconCoinLuckyWheel;
    std::vector<engine::SpriteRef> ListIconSprKey;  // active, inactive

    // Entry 1 of the shop backgrounds when selected, entry 0 otherwise (none when the list lacks it).
    engine::SpriteRef GetBackgroundIcon(bool isSelected) const;
    // Entry 0 of the key sprites when active, entry 1 otherwise (none when the list lacks it).
    engine::SpriteRef GetIconKey(bool isActive) const;
    // The entry of the list, or none when the id is not in it. A skill id of -1 reads as 0.
    engine::SpriteRef GetIconHat(int id) const;
    engine::SpriteRef GetIconSkin(int id) const;
    engine::SpriteRef GetIconPet(int id) const;
    engine::SpriteRef GetIconSkill(int id) const;

    // The set the app ships with (placeholder sprites by name).
    static const DataTexture& Default();
};

}  // namespace Pelican
