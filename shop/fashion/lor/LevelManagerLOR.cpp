/*
 * Runs the left-or-right mode from StartGame to EndGame and tells the wired screens what to show.
 * NextPhase records each chosen garment and moves the phase on; after the last phase a delayed
 * call to CompleteAllPhases closes the choice, going on to the review or, for DressUp, straight to
 * EndGame. EndGame raises the saved level and clears the run, while RetryLevel clears it and keeps
 * the level. Screen callbacks are tested before use, so a scene may leave some unwired.
 */
#include "shop/fashion/lor/LevelManagerLOR.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/PlayerDataManagerFashion.h"

namespace Pelican::LeftOrRight {

using engine::Log;

namespace {

void Call(const std::function<void(bool)>& fn, bool value) {
    if (fn) fn(value);
}

std::string ModeName(GameModeLOR mode) {
    switch (mode) {
        case GameModeLOR::DressUp:
            return "DressUp";
        case GameModeLOR::Battle:
            return "Battle";
        case GameModeLOR::DailyChallenge:
            return "DailyChallenge";
    }
    // Reached only by a value that is not a named mode, which is then logged as its number.
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

void LevelManagerLOR::OnAwake() {
    phase_ = startPhase;
}

int LevelManagerLOR::LevelLOR() const {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    return data ? data->GetLevelLOR() : 0;
}

DataLevelLOR* LevelManagerLOR::GetDataLevelLOR() const {
    int level = LevelLOR();
    if (level < 0) {
        Log::Error("Failed to get level: level " + std::to_string(level) + " is out of range");
        return nullptr;
    }
    if (dataLevelLeftOrRights.empty()) {
        Log::Error("Failed to get level: no level data");
        return nullptr;
    }
    // The remainder makes levels repeat: with 3 assets, level 7 uses index 1. The negative check
    // above has to come first, because the cast would turn such a level into a huge index.
    return dataLevelLeftOrRights[static_cast<size_t>(level) % dataLevelLeftOrRights.size()].get();
}

// Reading also corrects the stored phase, because startPhase and endPhase are public and may have
// changed since it was set. The clamp needs startPhase to be no greater than endPhase.
int LevelManagerLOR::Phase() {
    phase_ = std::clamp(phase_, startPhase, endPhase);
    return phase_;
}

// A value out of range is moved to the nearest bound with a warning. ResetPhase relies on this:
// with startPhase at 1, its 0 ends up as 1.
void LevelManagerLOR::SetPhase(int value) {
    if (value < startPhase) {
        Log::Warning("phase shouldn't be smaller than StartPhase_" + std::to_string(startPhase));
        phase_ = startPhase;
    } else if (value > endPhase) {
        Log::Warning("phase_" + std::to_string(value) + " shouldn't be greater than EndPhase_" +
                     std::to_string(endPhase));
        phase_ = endPhase;
    } else {
        phase_ = value;
    }
}

void LevelManagerLOR::StartGame(GameModeLOR mode) {
    gameMode_ = mode;
    switch (mode) {
        case GameModeLOR::DressUp:
            Call(screens.showLobby, false);
            Call(screens.showChoice, true);
            break;
        case GameModeLOR::Battle:
            Call(screens.showMatchmaking, true);
            break;
        case GameModeLOR::DailyChallenge:
            Call(screens.showLobby, false);
            Call(screens.showMatchmaking, true);
            break;
    }
}

void LevelManagerLOR::NextPhase(const ClothRef& chosenCloth) {
    if (!chosenCloth) {
        Log::Error("Failed to change phase: Chosen chosenCloth not be null");
        return;
    }
    // The garment is stored before the phase test, so the choice of the last phase counts as well.
    // With phases 1 to 6, the first five calls move the phase on and the sixth finishes the run
    // with six garments.
    chosenClothes_.push_back(chosenCloth);
    if (Phase() < endPhase) {
        SetPhase(Phase() + 1);
        if (screens.setupChoice) screens.setupChoice();
    } else {
        // Invoke finds the action by this name, so the registration has to come first and the two
        // strings must match.
        RegisterInvokable("CompleteAllPhases", [this] { CompleteAllPhases(); });
        Invoke("CompleteAllPhases", 1.0f);
        if (screens.completedAllPhaseOnChoice) screens.completedAllPhaseOnChoice();
    }
}

void LevelManagerLOR::CompleteAllPhasesWithCallback(std::function<void()> callback) {
    // The lambda holds its own copy of the callback, because the curtain may run it after this
    // method has returned. gameMode_ is read when the lambda runs, not when it is made.
    auto onClosed = [this, callback] {
        switch (gameMode_) {
            case GameModeLOR::DressUp:
                Call(screens.showChoice, false);
                if (callback) callback();
                // The dress-up run ends here: back to the lobby with the level raised.
                EndGame();
                break;
            case GameModeLOR::Battle:
            case GameModeLOR::DailyChallenge:
                Call(screens.showChoice, false);
                Call(screens.showReview, true);
                if (callback) callback();
                break;
            default:
                Log::Error(ModeName(gameMode_) + " not match");
        }
    };
    if (screens.playCurtainInOut)
        screens.playCurtainInOut(onClosed);
    else
        onClosed();
}

void LevelManagerLOR::SetBundleOutfit(const DataSkinSO& specialBundle) {
    if (gameMode_ == GameModeLOR::DressUp) return;
    if (screens.setReviewBundleOutfit) screens.setReviewBundleOutfit(specialBundle);
}

void LevelManagerLOR::EndGame() {
    // The saturating sum keeps the level at the largest int; wrapping round to a negative would
    // make GetDataLevelLOR refuse it.
    if (PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance())
        data->SetLevelLOR(engine::AddSaturated(LevelLOR(), 1));
    ResetAttributes();
    // Still the mode of the finished run, since ResetAttributes leaves gameMode_ alone. A
    // DailyChallenge opens no screen here.
    if (gameMode_ == GameModeLOR::DressUp) {
        Call(screens.showMain, true);
        Call(screens.showLobby, true);
    } else if (gameMode_ == GameModeLOR::Battle) {
        Call(screens.showMain, true);
    }
}

// Clears only what belongs to one run: the choices, the phase and the opponent's outfit. The mode,
// the opponent's name and the pet on offer stay as they are.
void LevelManagerLOR::ResetAttributes() {
    chosenClothes_.clear();
    SetPhase(startPhase);
    opponentOutfit_.clear();
}

void LevelManagerLOR::RetryLevel() {
    ResetAttributes();
    Call(screens.showMatchmaking, true);
}

int LevelManagerLOR::CalculateScore(const std::vector<ClothRef>& clothes) const {
    std::map<int, int> counts;
    int largest = 0;
    // The score is the share of phases filled from the most used outfit. With endPhase 6 and
    // outfit ids 2, 2, 5, 2, 1, 2, the largest count is 4 and the result is 4 * 100 / 6 = 66.
    // Multiplying first matters, since 4 / 6 alone is 0 in integers. Null garments add nothing.
    for (const ClothRef& c : clothes)
        if (c) largest = std::max(largest, ++counts[c->id]);
    return endPhase > 0 ? largest * 100 / endPhase : 0;
}

engine::SpriteRef LevelManagerLOR::GetRandomPetIcon() {
    engine::Random& random = engine().random();
    std::vector<TypeSkinPet> kinds;
    // Kinds without sprites are left out, so the draw of an index below has at least one to choose
    // from.
    for (const auto& [kind, sprites] : petDatas)
        if (!sprites.empty()) kinds.push_back(kind);
    if (kinds.empty()) {
        // An index of -1 means no pet, and GetCurrentPetIcon returns null for it.
        pet_ = {TypeSkinPet::cat, -1};
        return nullptr;
    }
    TypeSkinPet kind = kinds[random.Range(0, static_cast<int>(kinds.size()))];
    pet_ = {kind, random.Range(0, static_cast<int>(petDatas[kind].size()))};
    std::vector<PetPair> deck;
    for (const auto& [k, sprites] : petDatas)
        for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
            PetPair p{k, i};
            if (p != pet_ && !(IsPetSelected && p == SelectedPet)) deck.push_back(p);
        }
    if (deck.empty()) {
        pet_ = {TypeSkinPet::cat, -1};
        return nullptr;
    }
    // The deck lists single sprites rather than kinds, so a kind with more sprites left in it is
    // drawn more often.
    pet_ = deck[random.Range(0, static_cast<int>(deck.size()))];
    return GetCurrentPetIcon();
}

engine::SpriteRef LevelManagerLOR::GetCurrentPetIcon() const {
    auto it = petDatas.find(pet_.first);
    // petDatas is public and can change after the offer, so the index is checked again against the
    // present list.
    if (it == petDatas.end() || pet_.second < 0 || pet_.second >= static_cast<int>(it->second.size()))
        return nullptr;
    return it->second[pet_.second];
}

void LevelManagerLOR::SetPetIndex() {
    IsPetSelected = true;
    SelectedPet = pet_;
}

void LevelManagerLOR::ChangeCharacterSkin(CharacterManager& character, const std::vector<ClothRef>& clothes) {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    engine::Color def = data ? data->defaultColor : engine::Color::white();
    std::map<TypeSkinFashion, int> outfit;
    std::pair<engine::Color, engine::Color> hair{def, def};
    for (const ClothRef& cloth : clothes) {
        if (!cloth) continue;
        for (const DataClothLOR::SkinDataLOR* entry : cloth->GetSkinDatas()) {
            // emplace keeps an id already stored for the slot, while the hair colours below are
            // overwritten. If two garments name hair_back, the first gives the item and the second
            // the colour. Within one garment the higher-numbered entry comes first.
            outfit.emplace(entry->type, entry->id);
            if (entry->type == TypeSkinFashion::hair_back) hair.first = entry->color;
            if (entry->type == TypeSkinFashion::hair_front) hair.second = entry->color;
        }
    }
    if (!character.skinChanger) return;
    character.skinChanger->EquipSkin(&outfit, nullptr, true);
    character.skinChanger->SetHairColor(hair);
}

}  // namespace Pelican::LeftOrRight
