/*
 * Holds the garments and outfits of a battle level and hands them out phase by phase. A level owns
 * a male and a female deck, an outfit points to its garments, and a garment lists the catalogue
 * items it is made of. For authoring, SetupOptions passes the catalogue, gender and outfit id down
 * to the garments, and only then can icons be loaded or entries matched. In play, GetPairOfClothes
 * and GetRandomOutfitClothes pick garments from the decks.
 */
#include "shop/fashion/lor/DataLevelLOR.h"

#include <string>
#include <utility>

#include "core/PelicanExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pelican::LeftOrRight {

using engine::Log;

std::vector<const DataClothLOR::SkinDataLOR*> DataClothLOR::GetSkinDatas() const {
    const SkinDataLOR* all[] = {&SkinDataLor1, &SkinDataLor2, &SkinDataLor3, &SkinDataLor4};
    if (numOfClothes < 1 || numOfClothes > 4) {
        Log::Warning("There is no clothing in the outfit");
        return {};
    }
    std::vector<const SkinDataLOR*> out;
    // The list runs backwards: a count of 3 gives entries 3, 2, 1.
    // LevelManagerLOR::ChangeCharacterSkin keeps the first entry it meets for a slot, so this
    // order decides which entry wins.
    for (int i = numOfClothes - 1; i >= 0; --i) out.push_back(all[i]);
    return out;
}

// Returns the garments of the used phases, last phase first. Unassigned options come through as
// null pointers, which is why the callers below test each one.
std::vector<ClothRef> DataOutfitLOR::GetOutfitClothes() const {
    const ClothRef* all[] = {&option1, &option2, &option3, &option4, &option5, &option6};
    if (numOfClothes < 1 || numOfClothes > 6) {
        Log::Warning("There is no clothing in the outfit");
        return {};
    }
    std::vector<ClothRef> out;
    for (int i = numOfClothes - 1; i >= 0; --i) out.push_back(*all[i]);
    return out;
}

std::vector<DataClothLOR::SkinDataLOR*> DataClothLOR::GetSkinDatas() {
    std::vector<SkinDataLOR*> out;
    // as_const selects the const overload; a plain call would pick this method again and never
    // end. Casting const away is allowed because this garment is itself not const here.
    for (const SkinDataLOR* entry : std::as_const(*this).GetSkinDatas())
        out.push_back(const_cast<SkinDataLOR*>(entry));
    return out;
}

void DataClothLOR::SetupDataClothes(DataClothesRef dataClothes, Gender clothGender, int outfitId) {
    _dataClothes = std::move(dataClothes);
    gender = clothGender;
    id = outfitId;
}

// Needs SetupDataClothes first, since both the catalogue and the gender used in the lookup come
// from there. A failed entry is logged and the rest are still tried.
void DataClothLOR::SynchronizeDataClothesToOption() {
    if (!_dataClothes) {
        Log::Error("DataClothes is null: Please ensure that you assigned DataClothes to option");
        return;
    }
    for (SkinDataLOR* entry : GetSkinDatas()) {
        if (_dataClothes->TrySynchronizeData(entry->type, entry->id, gender, entry->icon))
            Log::Info("Synchronized successfully");
        else
            Log::Error("Synchronize failed");
    }
}

void DataClothLOR::LoadIconFromData() {
    if (!_dataClothes) {
        Log::Error("DataClothes is null: Please ensure that you assigned DataClothes to option");
        return;
    }
    for (SkinDataLOR* entry : GetSkinDatas())
        entry->SetIcon(_dataClothes->GetIcon(gender, entry->type, entry->id));
}

// The phase counts from 1, not from 0, and is not a position in the reversed list of
// GetOutfitClothes. numOfClothes is not consulted, so an unassigned option gives null without a
// log.
ClothRef DataOutfitLOR::GetOutfitClothAtIndex(int phase) const {
    switch (phase) {
        case 1:
            return option1;
        case 2:
            return option2;
        case 3:
            return option3;
        case 4:
            return option4;
        case 5:
            return option5;
        case 6:
            return option6;
        default:
            Log::Error("Faield to get DataClothLOR: index " + std::to_string(phase) + " is out of range(0, " +
                       std::to_string(numOfClothes) + ")");
            return nullptr;
    }
}

void DataOutfitLOR::SetupOption(DataClothesRef dataClothes, Gender gender, int id) {
    // Garments are held by shared pointer, so one that is used in several outfits ends up with the
    // gender and id of the last outfit set up.
    for (const ClothRef& cloth : GetOutfitClothes())
        if (cloth) cloth->SetupDataClothes(dataClothes, gender, id);
}

void DataOutfitLOR::SynchronizeDataClothesToOptions() {
    for (const ClothRef& cloth : GetOutfitClothes())
        if (cloth) cloth->SynchronizeDataClothesToOption();
}

void DataOutfitLOR::LoadIconFromData() {
    for (const ClothRef& cloth : GetOutfitClothes())
        if (cloth) cloth->LoadIconFromData();
}

std::pair<ClothRef, ClothRef> DataLevelLOR::GetPairOfClothes(Gender gender, int outfitClothIndex) {
    std::vector<DataOutfitLOR>& deck = gender == Gender::Male ? maleOutfits : femaleOutfits;
    if (deck.size() < 2) {
        Log::Error("The outfit needs to contain at least 2 elements");
        return {nullptr, nullptr};
    }
    // This reorders the level's own deck. The garments carry their outfit id with them, so scores
    // still match, but running SetupOptions afterwards would number the outfits by the new order.
    // Taking the first two places makes the pair come from two different outfits of the deck.
    PelicanExtensions::Shuffle(deck);
    return {deck[0].GetOutfitClothAtIndex(outfitClothIndex), deck[1].GetOutfitClothAtIndex(outfitClothIndex)};
}

std::vector<ClothRef> DataLevelLOR::GetRandomOutfitClothes(Gender gender, int numElement) {
    const std::vector<DataOutfitLOR>& deck = gender == Gender::Male ? maleOutfits : femaleOutfits;
    std::vector<ClothRef> out;
    if (deck.empty()) {
        Log::Error("The outfit needs to contain at least 1 element");
        return out;
    }
    engine::Random& random = engine::Engine::Current()->random();
    // Each phase draws an outfit anew, so garments of one outfit may turn up several times. The
    // result is in phase order, and a numElement above 6 adds a null for each phase beyond the
    // sixth.
    for (int phase = 1; phase <= numElement; ++phase)
        out.push_back(deck[random.Range(0, static_cast<int>(deck.size()))].GetOutfitClothAtIndex(phase));
    return out;
}

void DataLevelLOR::SetupOptions() {
    if (!dataClothes) {
        Log::Error("Failed to assign data dataClothes to options: dataClothes is null");
        return;
    }
    // The position in the deck becomes the outfit id that CalculateScore counts by. Both decks
    // number from 0, so an id identifies an outfit only together with the gender.
    for (size_t i = 0; i < maleOutfits.size(); ++i)
        maleOutfits[i].SetupOption(dataClothes, Gender::Male, static_cast<int>(i));
    for (size_t i = 0; i < femaleOutfits.size(); ++i)
        femaleOutfits[i].SetupOption(dataClothes, Gender::Female, static_cast<int>(i));
}

void DataLevelLOR::SynchronizeDataClothesToOptions() {
    SetupOptions();
    for (std::vector<DataOutfitLOR>* deck : {&maleOutfits, &femaleOutfits})
        for (DataOutfitLOR& outfit : *deck) outfit.SynchronizeDataClothesToOptions();
}

void DataLevelLOR::LoadIconFromData() {
    SetupOptions();
    for (std::vector<DataOutfitLOR>* deck : {&maleOutfits, &femaleOutfits})
        for (DataOutfitLOR& outfit : *deck) outfit.LoadIconFromData();
}

}  // namespace Pelican::LeftOrRight
