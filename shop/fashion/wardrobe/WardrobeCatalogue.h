#pragma once

#include <map>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/render/Sprite.h"
#include "shop/fashion/wardrobe/DataShops.h"

// The wardrobe's authored content: the catalogue of clothes, pets, furniture and backgrounds, and the pet
// skeleton whose "cat/" and "dog/" skins the pet records index.
namespace Pelican::Shop::WardrobeCatalogue {

inline constexpr int kCatCount = 9;
inline constexpr int kDogCount = 6;

// Made once and shared by every opening of the game (nothing changes it once made).
DataShopsRef MakeDataShops();
engine::SkeletonDataAsset MakePetSkeleton();
// The picture of each pet skin's attachment region.
std::map<std::string, engine::SpriteRef> PetRegionSprites();

}  // namespace Pelican::Shop::WardrobeCatalogue
