#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "shop/fashion/DataSkinSO.h"
#include "shop/fashion/FashionTypes.h"
#include "shop/fashion/lor/DataLevelLOR.h"

namespace Pelican {
class CharacterManager;
}

namespace Pelican::LeftOrRight {

enum class GameModeLOR { DressUp = 0, Battle = 1, DailyChallenge = 2 };

// The screen operations the battle drives; the scene wires them to its screens.
struct ScreensLOR {
    std::function<void(bool)> showLobby, showChoice, showMatchmaking, showReview, showMain;
    std::function<void()> setupChoice, completedAllPhaseOnChoice;
    // Closes the curtain, runs the action while it is closed, opens it again.
    std::function<void(std::function<void()>)> playCurtainInOut;
    std::function<void(const DataSkinSO&)> setReviewBundleOutfit;
};

// The controller of the left-or-right mode: the mode, the phase counter, the garments chosen so far, the
// opponent, the pet on offer and the level data.
class LevelManagerLOR : public Singleton<LevelManagerLOR> {
public:
    static constexpr const char* kTypeName = "Pelican.LeftOrRight.LevelManagerLOR";
    using PetPair = std::pair<TypeSkinPet, int>;

    ScreensLOR screens;
    int startPhase = 1;
    int endPhase = 6;
    std::vector<DataLevelRef> dataLevelLeftOrRights;
    std::vector<DataSkinRef> bundleDatas;
    std::map<TypeSkinPet, std::vector<engine::SpriteRef>> petDatas;
    std::pair<engine::Color, engine::Color> hairColorsRandom{engine::Color::white(), engine::Color::white()};
    bool IsPetSelected = false;
    PetPair SelectedPet{TypeSkinPet::cat, -1};

    int LevelLOR() const;
    int StartPhase() const { return startPhase; }
    int EndPhase() const { return endPhase; }
    const std::vector<DataSkinRef>& BundleDatas() const { return bundleDatas; }
    GameModeLOR GetGameModeLOR() const { return gameMode_; }
    void SetGameModeLOR(GameModeLOR mode) { gameMode_ = mode; }
    // The level asset of the saved level, cycling; none (logged) for a negative level or no assets.
    DataLevelLOR* GetDataLevelLOR() const;
    std::map<TypeSkinFashion, int>& OpponentOutfit() { return opponentOutfit_; }
    void SetOpponentOutfit(std::map<TypeSkinFashion, int> outfit) { opponentOutfit_ = std::move(outfit); }
    const std::string& OpponentName() const { return opponentName_; }
    void SetOpponentName(std::string name) { opponentName_ = std::move(name); }
    int Phase();
    void SetPhase(int value);
    const std::vector<ClothRef>& GetChosenClothes() const { return chosenClothes_; }

    void StartGame(GameModeLOR mode);
    void NextPhase(const ClothRef& chosenCloth);
    void CompleteAllPhases() { CompleteAllPhasesWithCallback(nullptr); }
    void CompleteAllPhasesWithCallback(std::function<void()> callback);
    void SetBundleOutfit(const DataSkinSO& specialBundle);
    void EndGame();
    void ResetAttributes();
    void RetryLevel();
    void ResetPhase() { SetPhase(0); }
    int CalculateScore(const std::vector<ClothRef>& clothes) const;
    // A new pet offer, never the one offered now nor the one taken; none when no other pet is left.
    engine::SpriteRef GetRandomPetIcon();
    engine::SpriteRef GetCurrentPetIcon() const;
    const PetPair& CurrentPet() const { return pet_; }
    void SetPetIndex();

    // Dresses a character in a list of garments: the first garment naming a slot wins, the last hair
    // colour wins, slots not named take the female default.
    static void ChangeCharacterSkin(CharacterManager& character, const std::vector<ClothRef>& clothes);

    void OnAwake() override;

private:
    int phase_ = 1;
    PetPair pet_{TypeSkinPet::cat, -1};
    GameModeLOR gameMode_ = GameModeLOR::Battle;
    std::map<TypeSkinFashion, int> opponentOutfit_;
    std::string opponentName_;
    std::vector<ClothRef> chosenClothes_;
};

}  // namespace Pelican::LeftOrRight
