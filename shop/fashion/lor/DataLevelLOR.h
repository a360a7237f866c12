#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "shop/fashion/DataSkinSO.h"
#include "shop/fashion/FashionTypes.h"

namespace Pelican::LeftOrRight {

// One garment offered in a phase: up to four slot entries.
struct DataClothLOR {
    struct SkinDataLOR {
        engine::SpriteRef icon;
        TypeSkinFashion type = TypeSkinFashion::top;
        int id = 0;
        engine::Color color = engine::Color::black();

        void SetIcon(engine::SpriteRef sprite) { icon = std::move(sprite); }
    };
    engine::SpriteRef icon;
    int numOfClothes = 1;
    int id = 0;  // the outfit that holds this garment
    SkinDataLOR SkinDataLor1, SkinDataLor2, SkinDataLor3, SkinDataLor4;
    Gender gender = Gender::Female;
    DataClothesRef _dataClothes;  // the catalogue the entries refer to

    // The used entries, last first; empty (warned) for a count outside 1 to 4.
    std::vector<const SkinDataLOR*> GetSkinDatas() const;
    std::vector<SkinDataLOR*> GetSkinDatas();

    // Authoring: the catalogue, gender and outfit id of this garment.
    void SetupDataClothes(DataClothesRef dataClothes, Gender clothGender, int outfitId);
    // Authoring: each entry takes the slot and item id of the catalogue item with its icon; logged.
    void SynchronizeDataClothesToOption();
    // Authoring: each entry takes the catalogue's icon of its slot and item id.
    void LoadIconFromData();
};
using ClothRef = std::shared_ptr<DataClothLOR>;

// A ready-made outfit: the garment of each of the six phases.
struct DataOutfitLOR {
    int numOfClothes = 6;
    ClothRef option1, option2, option3, option4, option5, option6;

    std::vector<ClothRef> GetOutfitClothes() const;
    // Phase 1 to 6; none (logged) otherwise.
    ClothRef GetOutfitClothAtIndex(int phase) const;
    // Gives every garment the catalogue, the gender and this outfit's id.
    void SetupOption(DataClothesRef dataClothes, Gender gender, int id);
    void SynchronizeDataClothesToOptions();
    void LoadIconFromData();
};

// One battle level: two outfit decks, whose outfits give the pairs offered phase by phase.
class DataLevelLOR {
public:
    bool isLevelDress = false;
    DataClothesRef dataClothes;
    std::vector<DataOutfitLOR> maleOutfits, femaleOutfits;

    // Shuffles the gender's deck and offers the phase's garments of its first two outfits.
    std::pair<ClothRef, ClothRef> GetPairOfClothes(Gender gender, int outfitClothIndex);
    // For each phase, the garment of an outfit drawn at random.
    std::vector<ClothRef> GetRandomOutfitClothes(Gender gender, int numElement);
    // Authoring: fills every garment's catalogue, gender and outfit id (nothing, logged, without a
    // catalogue).
    void SetupOptions();
    // Authoring: SetupOptions, then every garment's entries are matched to the catalogue by icon.
    void SynchronizeDataClothesToOptions();
    // Authoring: SetupOptions, then every garment's entries take their icons from the catalogue.
    void LoadIconFromData();
};
using DataLevelRef = std::shared_ptr<DataLevelLOR>;

}  // namespace Pelican::LeftOrRight
