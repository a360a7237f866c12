#pragma once

namespace engine {
class SceneObject;
}

namespace Pelican {
struct DataTextureSkin;
}

namespace Pelican::UI::Shop {

class ShopCharacter;

// Builds the core skin shop screen (hair and ball tabs, pages of six skins, the preview character) under a
// canvas, closed. The screen that opens it calls Configure with the saved skins and SkinShopTextures().
ShopCharacter* BuildSkinShop(engine::SceneObject* canvas);

// The core skin catalogue with the hair skin names and ball skeletons the shop's character wears.
const Pelican::DataTextureSkin& SkinShopTextures();

}  // namespace Pelican::UI::Shop
