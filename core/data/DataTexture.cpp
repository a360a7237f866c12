/*
 * Hands out the interface's sprites by state or by id, and builds a default set of them. The
 * getters go through Pick, so an id without a sprite gives null and callers must be ready for
 * that. Default() fills the lists in the order the getters expect.
 */
#include "core/data/DataTexture.h"

#include <memory>
#include <string>

namespace Pelican {
namespace {

// Negative ids and ids past the end give null, as does every id when the list is empty.
engine::SpriteRef Pick(const std::vector<engine::SpriteRef>& list, int id) {
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(id)];
}

// The prefix "icon_hat_" with count 6 gives "icon_hat_0" to "icon_hat_5", so a sprite's number
// equals its id.
std::vector<engine::SpriteRef> Sprites(const std::string& prefix, int count) {
    std::vector<engine::SpriteRef> out;
    for (int i = 0; i < count; ++i)
        out.push_back(std::make_shared<engine::Sprite>(prefix + std::to_string(i)));
    return out;
}

}  // namespace

engine::SpriteRef DataTexture::GetBackgroundIcon(bool isSelected) const {
    return Pick(ListSprBgItemShops, isSelected ? 1 : 0);
}

// The active key comes first in its list, the reverse of the backgrounds, where the selected one
// is second.
engine::SpriteRef DataTexture::GetIconKey(bool isActive) const {
    return Pick(ListIconSprKey, isActive ? 0 : 1);
}

engine::SpriteRef DataTexture::GetIconHat(int id) const {
    return Pick(ListIconHats, id);
}

engine::SpriteRef DataTexture::GetIconSkin(int id) const {
    return Pick(ListIconSkins, id);
}

engine::SpriteRef DataTexture::GetIconPet(int id) const {
    return Pick(ListIconPets, id);
}

// Id -1 shows the first skill's icon; other negative ids give null.
engine::SpriteRef DataTexture::GetIconSkill(int id) const {
    return Pick(ListIconSkills, id == -1 ? 0 : id);
}

// Built once on first use and shared read-only by later callers.
const DataTexture& DataTexture::Default() {
    static const DataTexture data = [] {
        DataTexture d;
        d.spriteHeartLvl = {std::make_shared<engine::Sprite>("icon_heart_empty"),
                            std::make_shared<engine::Sprite>("icon_heart_full")};
        d.ListIconHats = Sprites("icon_hat_", 6);
        d.ListIconSkins = Sprites("icon_skin_", 6);
        d.ListIconPets = Sprites("icon_pet_", 6);
        d.ListIconSkills = Sprites("icon_skill_", 4);
        d.ListSprBgItemShops = {std::make_shared<engine::Sprite>("bg_item_shop"),
                                std::make_shared<engine::Sprite>("bg_item_shop_selected")};
        d.IconCoin = std::make_shared<engine::Sprite>("icon_coin");
        d.IconCoinLuckyWheel = std::make_shared<engine::Sprite>("icon_coin_lucky_wheel");
        d.ListIconSprKey = {std::make_shared<engine::Sprite>("icon_key"),
                            std::make_shared<engine::Sprite>("icon_key_empty")};
        return d;
    }();
    return data;
}

}  // namespace Pelican
