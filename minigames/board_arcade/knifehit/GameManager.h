#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/kits/ParticlePool.h"
#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/knifehit/BoardSkin.h"
#include "minigames/board_arcade/knifehit/LevelData.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class UILoseHighscore;
namespace Quillo::Minigame::ToiletPicking {
class UiRevive;
}

namespace KnifeHit::SamoLD {

class BoardController;
class MenuPopup;
class SpawnPoint;

// The knife game's manager: the run of stages on the spinning board, the score, the apples, the revive, the
// lose screen and the level events.
class GameManager : public engine::Component {
public:
    static constexpr const char* kHighScoreKey = "HighScoreKnifeHit";
    static constexpr const char* kAppleCountKey = "AppleCount";
    static constexpr const char* kKnifeSkinKey = "SelectedSkinKnifeIndex";
    static constexpr const char* kBoardSkinKey = "SelectedSkinBoardIndex";
    static constexpr const char* kTutorialId = "tut_knife_hit_step1";
    static constexpr int kEventLevel = 1;
    static constexpr float kStageEndDelay = 1.0f;
    static constexpr int kKnifeOnKnifeVibrationMs = 40;

    static inline engine::Ref<GameManager> instance;

    engine::Ref<engine::Text> textHighScore;
    engine::Ref<engine::Text> appleCountText;
    // Makes a board under the parent (the board template).
    std::function<BoardController*(engine::Transform* parent)> boardController;
    engine::Vector3 boardPos;
    engine::Ref<SpawnPoint> spawnPoint;
    engine::Ref<UILoseHighscore> losePopup;
    engine::Ref<MenuPopup> menuPopup;
    BoardSkinData boardSkinData;
    BoardSkinData knifeSkinData;
    engine::Ref<BoardController> boardInstance;
    std::vector<LevelData> levelData;
    // Knives stuck in the live board, the pre-placed ones included.
    std::vector<engine::Ref<engine::SceneObject>> attachedKnives;
    int highScore = 0;
    // The best score when the current stage began.
    int currentHighScore = 0;
    int indexSkinKnife = 0;
    int indexSkinBoard = 0;
    // Knives left to throw in the stage.
    int currentCountKnife = 0;
    // Index into levelData.
    int levelCurrent = 0;
    // Stages cleared in this run.
    int fakeLevelCurrent = 0;
    // Knives stuck in this run.
    int scoreKnife = 0;
    int appleCount = 0;
    bool blockInput = false;
    bool isWin = false;
    bool isLose = false;
    MiniGame::HorseRacing::SoundEffect boardContactSoundEffect =
        MiniGame::HorseRacing::SoundEffect::WoodContac;
    MiniGame::HorseRacing::SoundEffect boardBreakSoundEffect = MiniGame::HorseRacing::SoundEffect::WoodBreak;
    ParticleType particleType = ParticleType::WoodHit;
    engine::Ref<Quillo::Minigame::ToiletPicking::UiRevive> uiRevive;
    // The revive has been offered in this visit.
    bool isRevive = false;
    // The play area, shown by the menu's start.
    engine::Ref<engine::SceneObject> gamePlay;

    // Outlets to the shared effect player, the particle pool and the device; unset outlets do nothing.
    std::function<void(MiniGame::HorseRacing::SoundEffect)> playSound;
    std::function<void(ParticleType, engine::Vector3)> playEffect;
    std::function<void(int milliseconds)> vibrate;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A new run from the first stage.
    void StartLevel();
    void NextLevel();
    void InstanceBoardCoroutine();
    void InstanceBoard();
    // One more knife after a revive.
    void Continues();
    void Revive();
    void ShowLoseUI();
    void LoseGame();
    void Home();
    void HomeButton();
    void DestroyAllKnife();
    void UpdateHighScore();
    void UpdateHighScoreText();
    void UpdateAppleText();
    void FinishTut();
    // An apple was sliced: counted and saved.
    void AddApple();
    // The sprite of the current board skin; also takes that skin's contact and break sounds and hit effect.
    std::string SetSkinBoard();
    std::string SetSkinKnife() const;
    int SetBreakBoard() const { return indexSkinBoard; }
    void SetTrialSkinKnife(int index) { indexSkinKnife = index; }
    void SetTrialSkinBoard(int index) { indexSkinBoard = index; }
    // Gives 1000 apples; a developer tool.
    void Cheat();
    // Whether the knife is in attachedKnives.
    bool IsAttached(const engine::SceneObject* knife) const;
    // The stage being played; a default stage when the list is empty.
    const LevelData& CurrentLevel() const;

    void PlaySound(MiniGame::HorseRacing::SoundEffect sound) const;
    void PlayEffect(ParticleType type, engine::Vector3 position) const;
    void Vibrate(int milliseconds) const;
    static void ButtonClick();

private:
    // A run has been started from the menu and has not gone back to it.
    bool inRun_ = false;
    // The lose screen was opened for this run.
    bool loseShown_ = false;
};

}  // namespace KnifeHit::SamoLD
