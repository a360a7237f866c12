/*
 * Builds four read-only tables for the blind bags: rewards with their rarity, chicken skins, music
 * box themes and break candy shapes. Each function fills its table in a lambda on the first call
 * and returns the same object by const reference from then on. Nothing is built at program start,
 * so the one table that loads sprites does so only when it is first asked for.
 */
#include "hub/data/BlindBagTable.h"

#include <string>

#include "engine/render/SpriteLibrary.h"

namespace HubTables {

using TobiRK::Minigame::BlindBag::DataBlindBag;
using TobiRK::Minigame::BlindBag::ItemGet;
using TobiRK::Minigame::BlindBag::TypeRare;

const DataBlindBag& BlindBag() {
    static const DataBlindBag table = [] {
        DataBlindBag d;
        using R = TypeReward;
        // The second numbers add up to 100: 58 over the common rows, 30 rare, 10 epic and 2
        // legend. Changing one row moves that total too.
        d.itemGets = {
            {R::STAR, 20, "STAMPS", "FOR DECORATING", TypeRare::COMMON},
            {R::CHICKEN_BOOSTER_1, 10, "BUBBLE", "BOOSTER X2", TypeRare::COMMON},
            {R::CHICKEN_BOOSTER_2, 10, "LIFE BUOY", "BOOSTER X2", TypeRare::COMMON},
            {R::KLONDLIKE_HINT, 8, "SOLITAIRE", "HINTS X5", TypeRare::COMMON},
            {R::KLONDLIKE_BG, 5, "SOLITAIRE", "TABLE", TypeRare::COMMON},
            {R::KLONDLIKE_CARD_BACK, 5, "SOLITAIRE", "CARD BACK", TypeRare::COMMON},
            {R::FRAME, 8, "FRAME", "FOR YOUR PROFILE", TypeRare::RARE},
            {R::DOREMI_THEME, 6, "DO RE MI", "THEME", TypeRare::RARE},
            {R::ANIMAL_SOUND_MODE, 6, "ANIMAL SOUND", "THEME", TypeRare::RARE},
            {R::BREAK_CANDY_THEME, 6, "BREAK CANDY", "SHAPE", TypeRare::RARE},
            {R::KLONDLIKE_CARD_FACE, 4, "SOLITAIRE", "CARD FACE", TypeRare::RARE},
            {R::AVATAR, 4, "AVATAR", "FOR YOUR PROFILE", TypeRare::EPIC},
            {R::CHICKEN_SKIN, 3, "CHICKEN", "SKIN", TypeRare::EPIC},
            {R::MUSIC_BOX_SKIN, 3, "MUSIC BOX", "INSTRUMENT", TypeRare::EPIC},
            {R::DOREMI_MODE_KARA, 2, "DO RE MI", "KARAOKE MODE", TypeRare::LEGEND},
        };
        d.limitOpen = {3, 6, 15, 40};
        // Each sprite list runs parallel to the id list set after it: "doremi_theme_2" and id 2
        // both sit at index 1, so add or remove entries in pairs.
        d.spriteThemeDoReMi = {"doremi_theme_1", "doremi_theme_2", "doremi_theme_3"};
        d.skinDoReMiGift = {1, 2, 3};
        d.spriteAnimalSound = {"animal_sound_theme_1", "animal_sound_theme_2"};
        d.skinAnimalSoundGift = {1, 2};
        return d;
    }();
    return table;
}

const Quillo::Minigame::HoriEndless::D_SkinInfoScreamChicken& ChickenSkins() {
    static const auto table = [] {
        using Quillo::Minigame::HoriEndless::TypeSkin;
        Quillo::Minigame::HoriEndless::D_SkinInfoScreamChicken d;
        // Casting each integer from ORIGINAL to PRYNN, both included, relies on the enum having no
        // gaps between them.
        for (int i = static_cast<int>(TypeSkin::ORIGINAL); i <= static_cast<int>(TypeSkin::PRYNN); ++i) {
            auto skin = static_cast<TypeSkin>(i);
            std::string name(Quillo::Minigame::HoriEndless::ToString(skin));
            d.dictSkinInfo[skin] = {name, "chicken_skin_" + name};
        }
        d.arrAvailableToRandomSkin = {TypeSkin::ROOSTER, TypeSkin::PARROT_2, TypeSkin::CAT,
                                      TypeSkin::CAPYBARA};
        return d;
    }();
    return table;
}

const MusicBoxThemeAll& MusicBoxThemes() {
    static const auto table = [] {
        MusicBoxThemeAll d;
        // Within a theme the numbers and sprites match by position: Ocean's 4 and "mb_ocean_4" are
        // both second.
        d.MusicBoxGeneralAll = {
            {"Forest", {3, 5, 7}, {"mb_forest_3", "mb_forest_5", "mb_forest_7"}},
            {"Ocean", {2, 4, 6, 8}, {"mb_ocean_2", "mb_ocean_4", "mb_ocean_6", "mb_ocean_8"}},
            {"Space", {1, 9}, {"mb_space_1", "mb_space_9"}},
        };
        return d;
    }();
    return table;
}

const std::vector<DataChooseItem>& BreakCandyItems() {
    static const auto items = [] {
        std::vector<DataChooseItem> list;
        for (int i = 0; i < 6; ++i) {
            DataChooseItem item;
            item.spriteItem = engine::SpriteLibrary::Load("break_candy_" + std::to_string(i));
            // Shapes 0 to 2 come without a video, 3 to 5 with one; the key set next is the same
            // for all six.
            item.isVideo = i >= 3;
            item.stringDataVideo = "VideoBreakCandy";
            list.push_back(item);
        }
        return list;
    }();
    return items;
}

}  // namespace HubTables
