#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/speedtap/GameDifficulty.h"
#include "minigames/board_arcade/speedtap/SpeedTapCharacterData.h"

namespace engine {
class SkeletonGraphic;
class Transform;
}  // namespace engine
class UIGameWin;
class UILoseNormal;

namespace SpeedTap::SamoLD {

enum class GameState { None = 0, Win = 1, Lose = 2, Playing = 3 };

class MenuPopup;

// Speed tap's manager: the steps of a game, the result once the walls touch the character or the last
// target is reached, the end screens, the level events and the saved total score.
class GameManager : public engine::Component {
public:
    static constexpr const char* kPlayerKey = "SpeedTapPlayer";
    static constexpr const char* kHatKey = "SpeedTapPlayerHat";
    static constexpr const char* kTotalScoreKey = "TotalScore";
    static constexpr const char* kLevelKey = "SpeedTapLevel";
    static constexpr int kBlockSkinSets = 6;
    static constexpr float kFirstRunSeconds = 30.0f;
    static constexpr float kLaterRunSeconds = 60.0f;
    static constexpr float kResultDelay = 2.0f;

    static inline engine::Ref<GameManager> instance;

    std::vector<GameDifficulty> listDifficulty;
    engine::Ref<engine::SceneObject> inGame;
    engine::Ref<MenuPopup> menuPopup;
    engine::Ref<UIGameWin> winPopup;
    engine::Ref<UILoseNormal> losePopup;
    // Builds the playing field (walls and character) under the parent.
    std::function<engine::SceneObject*(engine::Transform* parent)> level;
    GameState gameStateCurrent = GameState::None;
    float wallStatePos = 0.0f;
    int playerSkinCurrent = 0;
    int playerHatCurrent = 0;
    int scoreCurrent = 0;
    int difficultyCurrent = 0;
    int difficultyBlocksCurrent = 0;
    int totalScore = 0;
    bool blockInput = true;
    bool gameComplete = false;
    float moveDurationTime = kFirstRunSeconds;
    engine::Ref<engine::SceneObject> levelInstance;
    engine::Ref<engine::SceneObject> objTutHand;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    SpeedTapCharacterData characterData;

    std::function<void(int soundEffect)> playSound;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void TryAgain();
    void NextLevel();
    void Home();
    void ClearData();
    void ShowWinUI();
    void ShowLoseUI();
    // Adds this game's taps to the saved total, once.
    void AddToTotalScore();
    void ChangeWinCharacter(const engine::SkeletonDataAsset& asset);
    // The current step; a default step when the list is empty.
    const GameDifficulty& CurrentDifficulty() const;
    // The block-skin set the walls show, within the sets the steps have.
    int BlockSkinSet() const;
    void PlaySound(int soundEffect) const;

private:
    void BuildField(bool underManager);
    void DestroyField();
    int startedLevel_ = 1;
};

}  // namespace SpeedTap::SamoLD
