/*
 * Generates the content the dress-up kit runs on, from slot and item numbers: skeletons, outfits,
 * icons, battle levels, bundles and pets, plus the set of components that makes a character.
 * ItemCount is the common size table: the skeletons get that many skins per slot, the catalogue
 * that many icons, and the levels wrap their garment ids by it, so an id means the same item in
 * each. Skeletons used by characters, the pose table and the clothes catalogue are made on first
 * use and then shared, while outfits, levels, bundles and pets are new on each call.
 */
#include "shop/fashion/FashionContent.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/SceneObject.h"
#include "shop/fashion/CharacterAnimation.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/CharacterView.h"

namespace Pelican::FashionContent {

namespace {

using LeftOrRight::ClothRef;
using LeftOrRight::DataClothLOR;
using LeftOrRight::DataLevelLOR;
using LeftOrRight::DataOutfitLOR;

// Slots left empty in the starting outfit.
bool OptionalSlot(TypeSkinFashion slot) {
    // A slot listed here gets id -1 in MakeDefaultOutfit, the others a real item. The full-body
    // garment is listed while top and bottom are not, so the starting outfit is a two-piece;
    // MakeBundles turns that round.
    switch (slot) {
        case TypeSkinFashion::fullbody:
        case TypeSkinFashion::coat:
        case TypeSkinFashion::hat:
        case TypeSkinFashion::wings:
        case TypeSkinFashion::earring:
        case TypeSkinFashion::necklace:
        case TypeSkinFashion::accessories_body:
        case TypeSkinFashion::accessories_face:
        case TypeSkinFashion::socks:
            return true;
        default:
            return false;
    }
}

// How long each animation lasts; the first one ("idle") is what the kit's timed steps wait for.
float Duration(AnimType type) {
    // Covers only the AnimType values. The extra clips pose2 and pose3 get their lengths directly
    // in MakeSkeleton.
    switch (type) {
        case AnimType::L_or_R:
        case AnimType::choose_left:
        case AnimType::choose_right:
            return 1.0f;
        default:
            return 1.2f;
    }
}

}  // namespace

// Valid ids run from 0 to the count minus one. MakeBundles relies on these numbers with fixed ids:
// it uses full-body items 2 and 3 of 6, hats 1 and 2 of 4, and wings 0 and 1 of 2, so lowering a
// count here can leave a bundle pointing at an item no skeleton has.
int ItemCount(TypeSkinFashion slot) {
    switch (slot) {
        case TypeSkinFashion::skin:
            return kSkinToneCount;
        case TypeSkinFashion::wings:
            return 2;
        case TypeSkinFashion::top:
        case TypeSkinFashion::bottom:
        case TypeSkinFashion::fullbody:
        case TypeSkinFashion::hair_back:
        case TypeSkinFashion::hair_front:
        case TypeSkinFashion::shoes:
            return 6;
        default:
            return 4;
    }
}

// Works in a fixed order: bone, slots, skins, animations. The skins look their slots up by name
// with FindSlotIndex, so each slot has to be added before the first skin that draws in it.
engine::SkeletonDataAsset MakeSkeleton(Gender gender) {
    std::string prefix = gender == Gender::Female ? "female" : "male";
    auto data = std::make_shared<engine::SkeletonData>(prefix + "_character");
    data->width = 3.0f;
    data->height = 6.0f;
    data->AddBone("root");
    // Slot order is drawing order: wings and back hair behind the body, the rest over it.
    data->AddSlot("wings", 0, "wings");
    // This name and "wings" are written out, but the skins below find their slots through
    // ToString, so the literals have to stay equal to what ToString gives for the two slots.
    data->AddSlot("hair_back", 0, "hair_back");
    const auto& body = CharacterSkinChanger::SlotMapping().at(TypeSkinFashion::skin);
    // The skin slot gets no drawing slot of its own; it is spread over the body parts that
    // CharacterSkinChanger maps it to.
    for (const std::string& part : body) data->AddSlot(part, 0, part);
    for (TypeSkinFashion slot : AllSkinSlots()) {
        // These three are already in the list, skin as its body parts and the other two at the
        // back. Adding them again would give a second slot of the same purpose in the wrong
        // drawing position.
        if (slot == TypeSkinFashion::skin || slot == TypeSkinFashion::wings ||
            slot == TypeSkinFashion::hair_back)
            continue;
        std::string name(ToString(slot));
        data->AddSlot(name, 0, name);
    }
    for (TypeSkinFashion slot : AllSkinSlots()) {
        std::string name(ToString(slot));
        for (int i = 0; i < ItemCount(slot); ++i) {
            // Item 2 of the female top gives the item name "female_top_2" and the skin
            // "top/female_top_2", which puts the attachment "female_top_2" in slot "top". The
            // gender prefix is part of the name, so a skin name from one skeleton does not exist
            // in the other.
            std::string item = prefix + "_" + name + "_" + std::to_string(i);
            engine::Skin& skin = data->AddSkin(name + "/" + item);
            if (slot == TypeSkinFashion::skin) {
                // One tone fills every body part, each with its own attachment named after the
                // item and the part, so changing a single skin item recolours the whole body
                // together.
                for (const std::string& part : body)
                    skin.SetAttachment(data->FindSlotIndex(part), part, {part, item + "_" + part});
            } else {
                skin.SetAttachment(data->FindSlotIndex(name), name, {name, item});
            }
        }
    }
    data->AddAnimation("idle", Duration(AnimType::idle));
    // Idle was added before the loop to keep it first in the list; skipping it here avoids adding
    // it twice.
    for (int i = 0; i < kAnimTypeCount; ++i) {
        auto type = static_cast<AnimType>(i);
        if (type == AnimType::idle) continue;
        data->AddAnimation(std::string(ToString(type)), Duration(type));
    }
    // These two are added by name because the pose entry of the table in AddCharacter lists them
    // beside "pose". Renaming one here means renaming it there too.
    data->AddAnimation("pose2", 1.4f);
    data->AddAnimation("pose3", 1.0f);
    return data;
}

// Gives one entry for each slot, including the empty ones, so callers can change a slot by finding
// its entry instead of adding it. The outfit is a fresh object on each call, which is what lets
// MakeBundles edit it freely.
DataSkinRef MakeDefaultOutfit(Gender gender) {
    auto outfit = std::make_shared<DataSkinSO>();
    outfit->gender = gender;
    for (TypeSkinFashion slot : AllSkinSlots()) {
        SkinData entry;
        entry.type = slot;
        entry.gender = gender;
        entry.id = OptionalSlot(slot) ? -1 : 0;
        // The skin starts with the second tone, {0.96, 0.8, 0.69} in SkinTones, not with item 0
        // like the other filled slots.
        if (slot == TypeSkinFashion::skin) entry.id = 1;
        // Only hair gets a colour here; the other entries keep the default colour of SkinData.
        if (slot == TypeSkinFashion::hair_back || slot == TypeSkinFashion::hair_front)
            entry.color = gender == Gender::Female ? engine::Color{0.45f, 0.25f, 0.12f, 1}
                                                   : engine::Color{0.1f, 0.08f, 0.06f, 1};
        outfit->skins.push_back(entry);
    }
    return outfit;
}

// The position in this list is the skin item id, so the list must stay kSkinToneCount long, and
// inserting a tone in the middle would change the tone behind every later id.
std::vector<engine::Color> SkinTones() {
    return {{1.0f, 0.87f, 0.77f, 1},  {0.96f, 0.8f, 0.69f, 1},  {0.87f, 0.67f, 0.52f, 1},
            {0.72f, 0.52f, 0.38f, 1}, {0.55f, 0.38f, 0.26f, 1}, {1.0f, 0.9f, 0.8f, 1},
            {0.8f, 0.6f, 0.45f, 1},   {0.42f, 0.28f, 0.2f, 1}};
}

// The two skeletons are built on the first call and shared by all later characters, so a change
// made to one of them at run time would show on every character.
CharacterManager* AddCharacter(engine::SceneObject* object, bool onCanvas) {
    static const engine::SkeletonDataAsset female = MakeSkeleton(Gender::Female);
    static const engine::SkeletonDataAsset male = MakeSkeleton(Gender::Male);
    auto* character = object->AddComponent<CharacterManager>();
    character->femaleSkeletonData = female;
    character->maleSkeletonData = male;
    if (onCanvas) {
        character->skeletonType = SkeletonType::Graphic;
        character->skeletonGraphic = object->AddComponent<engine::SkeletonGraphic>();
        // Both branches start on the female skeleton whatever gender is wanted; the male one is
        // only stored on the character for a later switch.
        character->skeletonGraphic->skeletonDataAsset = female;
        character->skeletonGraphic->startingAnimation = "idle";
        character->skeletonGraphic->startingLoop = true;
    } else {
        character->skeletonType = SkeletonType::Animation;
        character->skeletonAnimation = object->AddComponent<engine::SkeletonAnimation>();
        character->skeletonAnimation->skeletonDataAsset = female;
        character->skeletonAnimation->startingAnimation = "idle";
        character->skeletonAnimation->loop = true;
    }
    if (onCanvas) {
        auto* view = object->AddComponent<CharacterView>();
        view->character = character;
        // Drawn from the first showing on (at once when the object is already shown).
        if (object->activeInHierarchy()) view->Build();
    }
    // The links between the manager and its helpers are set after AddComponent returns, so a
    // component does not have them yet while it is being added. This is why the object should be
    // inactive until the function is done.
    character->skinChanger = object->AddComponent<CharacterSkinChanger>();
    character->skinChanger->characterManager = character;
    character->characterAnimation = object->AddComponent<CharacterAnimation>();
    character->characterAnimation->characterManager = character;
    // Every dress-up character plays three poses; the table is made once and shared.
    static const CharacterAnimation::SharedTable table = [] {
        // Starts from a copy of the default table and replaces only the pose entry. One table can
        // serve both genders because MakeSkeleton gives both skeletons the same animation names.
        CharacterAnimation::AnimationTable t = CharacterAnimation::DefaultTable();
        t[AnimType::pose] = {"pose", "pose2", "pose3"};
        return std::make_shared<const CharacterAnimation::AnimationTable>(std::move(t));
    }();
    character->characterAnimation->femaleAnimations = table;
    character->characterAnimation->maleAnimations = table;
    return character;
}

engine::SpriteRef Icon(const std::string& name, engine::Color color) {
    auto sprite = std::make_shared<engine::Sprite>(name, engine::Vector2{160, 160});
    sprite->color = color;
    return sprite;
}

// The catalogue is built on the first call and the same one is returned afterwards, so all levels
// refer to a single set of icons.
DataClothesRef MakeClothes() {
    static const DataClothesRef catalogue = [] {
        auto clothes = std::make_shared<DataClothes>();
        for (Gender gender : {Gender::Male, Gender::Female}) {
            auto& dict = gender == Gender::Male ? clothes->datasMale : clothes->dataFemale;
            // Walks the enum by number from 0 to wings, so it counts on the values being
            // contiguous. A slot added after wings would not get into the catalogue until this
            // bound is moved.
            for (int s = 0; s <= static_cast<int>(TypeSkinFashion::wings); ++s) {
                auto slot = static_cast<TypeSkinFashion>(s);
                std::vector<DataItem>& items = dict[slot];
                // The number stored with each icon equals its place in the list, so an item id can
                // serve as an index.
                for (int n = 0; n < ItemCount(slot); ++n)
                    items.push_back({Icon(std::string(ToString(gender)) + "_" + std::string(ToString(slot)) +
                                              "_" + std::to_string(n),
                                          engine::Color::white()),
                                     n});
            }
        }
        return clothes;
    }();
    return catalogue;
}

std::vector<LeftOrRight::DataLevelRef> MakeLevels() {
    // The garment of each phase names these slots; the colours tell the outfits apart on screen.
    const TypeSkinFashion phaseSlots[6][2] = {{TypeSkinFashion::hair_back, TypeSkinFashion::hair_front},
                                              {TypeSkinFashion::top, TypeSkinFashion::top},
                                              {TypeSkinFashion::bottom, TypeSkinFashion::bottom},
                                              {TypeSkinFashion::shoes, TypeSkinFashion::socks},
                                              {TypeSkinFashion::hat, TypeSkinFashion::earring},
                                              {TypeSkinFashion::necklace, TypeSkinFashion::accessories_face}};
    // Both colour tables are indexed by outfit number and hold five entries, just enough for the
    // five outfits of the second level. A larger deck needs more colours in both.
    const engine::Color outfitColors[] = {{0.95f, 0.4f, 0.6f, 1},
                                          {0.4f, 0.7f, 0.95f, 1},
                                          {0.6f, 0.9f, 0.45f, 1},
                                          {0.95f, 0.75f, 0.3f, 1},
                                          {0.7f, 0.5f, 0.95f, 1}};
    const engine::Color hairColors[] = {{0.9f, 0.75f, 0.3f, 1},
                                        {0.15f, 0.1f, 0.08f, 1},
                                        {0.75f, 0.3f, 0.2f, 1},
                                        {0.6f, 0.4f, 0.8f, 1},
                                        {0.95f, 0.95f, 0.9f, 1}};
    std::vector<LeftOrRight::DataLevelRef> levels;
    for (int level = 0; level < 2; ++level) {
        auto data = std::make_shared<DataLevelLOR>();
        data->isLevelDress = level == 1;
        int outfits = level == 0 ? 4 : 5;
        for (int o = 0; o < outfits; ++o) {
            DataOutfitLOR outfit;
            // These point into the local outfit so that the phase loop can fill option1 to option6
            // by index. They are valid only until the end of this pass, and push_back copies the
            // outfit once all six are set.
            ClothRef* options[] = {&outfit.option1, &outfit.option2, &outfit.option3,
                                   &outfit.option4, &outfit.option5, &outfit.option6};
            for (int phase = 0; phase < 6; ++phase) {
                auto cloth = std::make_shared<DataClothLOR>();
                cloth->icon = Icon("lor_cloth_" + std::to_string(level) + "_" + std::to_string(o) + "_" +
                                       std::to_string(phase + 1),
                                   outfitColors[o]);
                cloth->numOfClothes = 2;
                TypeSkinFashion a = phaseSlots[phase][0], b = phaseSlots[phase][1];
                // The ids shift with outfit and level so that neighbouring outfits differ, and
                // wrap at the slot's count. For level 1, outfit 4, phase 3 (shoes and socks): idA
                // = (4 + 1) % 6 = 5 and idB = (4 + 1 + 1) % 4 = 2.
                int idA = (o + level) % ItemCount(a), idB = (o + 1 + level) % ItemCount(b);
                cloth->SkinDataLor1 = {cloth->icon, a, idA, hairColors[o]};
                cloth->SkinDataLor2 = {cloth->icon, b, idB, hairColors[o]};
                // When both halves name the same slot, as for top and bottom, the garment counts
                // as one piece. The second entry stays filled, with the next id, so readers have
                // to go by numOfClothes.
                if (a == b) cloth->numOfClothes = 1;
                *options[phase] = cloth;
            }
            data->femaleOutfits.push_back(outfit);
        }
        data->maleOutfits = {};
        data->dataClothes = MakeClothes();
        // Called last, when the outfits and the catalogue are both in place.
        data->SetupOptions();
        levels.push_back(data);
    }
    return levels;
}

// Each bundle is a default female outfit with some slots replaced. For b = 1 that gives full-body
// item 3, hat 2 and wings 1, the last wings there are, so a third bundle would need another rule
// for its wings.
std::vector<DataSkinRef> MakeBundles() {
    std::vector<DataSkinRef> bundles;
    for (int b = 0; b < 2; ++b) {
        DataSkinRef outfit = MakeDefaultOutfit(Gender::Female);
        for (SkinData& entry : outfit->skins) {
            if (entry.type == TypeSkinFashion::fullbody) entry.id = 2 + b;
            // The full-body garment takes the place of the two-piece, so top and bottom are
            // emptied.
            if (entry.type == TypeSkinFashion::top || entry.type == TypeSkinFashion::bottom) entry.id = -1;
            if (entry.type == TypeSkinFashion::hat) entry.id = 1 + b;
            if (entry.type == TypeSkinFashion::wings) entry.id = b;
            if (entry.type == TypeSkinFashion::hair_back || entry.type == TypeSkinFashion::hair_front)
                entry.color =
                    b == 0 ? engine::Color{0.95f, 0.6f, 0.8f, 1} : engine::Color{0.5f, 0.8f, 0.95f, 1};
        }
        bundles.push_back(outfit);
    }
    return bundles;
}

// Two icons for each kind, numbered by their place in the list.
std::map<TypeSkinPet, std::vector<engine::SpriteRef>> MakePets() {
    return {{TypeSkinPet::cat,
             {Icon("lor_pet_cat_0", {0.95f, 0.7f, 0.4f, 1}), Icon("lor_pet_cat_1", {0.6f, 0.6f, 0.6f, 1})}},
            {TypeSkinPet::dog,
             {Icon("lor_pet_dog_0", {0.7f, 0.5f, 0.3f, 1}), Icon("lor_pet_dog_1", {0.95f, 0.95f, 0.9f, 1})}}};
}

}  // namespace Pelican::FashionContent
