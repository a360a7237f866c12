#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/render/Sprite.h"
#include "shop/fashion/DataSkinSO.h"
#include "shop/fashion/lor/DataLevelLOR.h"

namespace engine {
class SceneObject;
}

namespace Pelican {
class CharacterManager;
}

namespace Pelican::FashionContent {

// The number of items the authored skeletons hold in each slot (the skin slot holds the tones).
int ItemCount(TypeSkinFashion slot);
inline constexpr int kSkinToneCount = 8;

// The dress-up skeleton of a gender: one slot per wardrobe slot (the skin tints ten body slots), a skin
// "<slot>/<gender>_<slot>_<n>" per item and an animation for every kind the kit plays.
engine::SkeletonDataAsset MakeSkeleton(Gender gender);
// The starting outfit of a gender: the first item of every slot, nothing in the optional ones.
DataSkinRef MakeDefaultOutfit(Gender gender);
// The tone of each skin item: the first five are drawn as they are, the rest tinted.
std::vector<engine::Color> SkinTones();
// The icon catalogue of every wardrobe item of both genders, the one the battle garments refer to.
DataClothesRef MakeClothes();
// The battle levels: female decks of outfits, six garments each.
std::vector<LeftOrRight::DataLevelRef> MakeLevels();
// Ready-made outfits sold as the special bundle.
std::vector<DataSkinRef> MakeBundles();
// Pet icons by kind.
std::map<TypeSkinPet, std::vector<engine::SpriteRef>> MakePets();
// Makes the object a dress-up character: its renderer (on a canvas or in the world), skin changer and
// animation player with both genders' skeletons and animation tables. Add it to an inactive object and
// set its load settings before activating it.
CharacterManager* AddCharacter(engine::SceneObject* object, bool onCanvas);
// A placeholder icon of that name and colour.
engine::SpriteRef Icon(const std::string& name, engine::Color color);

}  // namespace Pelican::FashionContent
