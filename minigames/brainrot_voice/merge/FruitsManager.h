#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "minigames/brainrot_voice/merge/JsonSave.h"
#include "minigames/brainrot_voice/merge/MergeTypes.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine
namespace Quillo::Minigame::ToiletPicking {
class UiRevive;
}
class MissionTime;
class UIGameLose;
class UIGameWin;
class UILoseHighscore;
class LevelControl;
class SoundAll;

namespace Minigame::MergeBrainrot {

class FruitCircle;
class PopupFreeBooster;
class UIBoosterFruits;

// The drop-and-merge game: the ready piece at the drop point, the merges, the score and best score, the
// star reward of the top merges, the overflow end with one revive, the challenge target, the boosters'
// operations and the board snapshot of normal play.
class FruitsManager : public engine::Component {
public:
    static engine::Ref<FruitsManager> Ins;

    ThemeMerge themeMerge = ThemeMerge::Fruit;
    engine::Ref<engine::SceneObject> pointBorn;
    GameStateFruit gameState = GameStateFruit::NONE;
    float gravityScale = 3.0f;
    std::string fxSpawnDelete = "MergeFx_Delete_Round";
    engine::Ref<engine::SceneObject> pointScaleDad;
    float numScreen = 1.0f;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<SoundAll> soundBrainrot;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<UIGameLose> uIGameLose;
    engine::Ref<UILoseHighscore> uILoseHighscore;
    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<LevelControl> levelControl;
    bool isDoneGame = false;
    bool isChallenge = false;
    bool isStopSelectFruits = false;
    bool isUpSize = false;
    bool isDeleteFruit = false;
    bool isCheckContinue = false;
    bool isRevive = false;
    int numFruits = 0;
    engine::Ref<Quillo::Minigame::ToiletPicking::UiRevive> UIRevive;
    engine::Ref<engine::SceneObject> uIModeNormal;
    // The score and next-piece panel of normal play.
    engine::Ref<engine::SceneObject> objNormalHud;
    engine::Ref<PopupFreeBooster> popupFreeBooster;
    engine::Ref<UIBoosterFruits> uiBooster;
    // The theme's row: templates (index = type - 1), previews, voices, effects.
    FruitCircleRow theme;
    engine::Ref<engine::Image> imgFruit;
    engine::Ref<engine::Image> imgFruitChallenge;
    int numFruitNext = 0;
    engine::Ref<engine::SpriteRenderer> imageBox;
    std::vector<engine::Ref<FruitCircle>> listFruits;
    bool isStartTut = false;
    engine::Ref<engine::SceneObject> objUIBooster;
    engine::Ref<engine::SceneObject> objTut;
    engine::Ref<engine::SceneObject> objKnife;
    engine::Ref<engine::SceneObject> objTutHand;
    engine::Ref<engine::SceneObject> objTopCheck;
    engine::Ref<engine::SceneObject> objBoard;
    engine::Ref<engine::SceneObject> objBox;
    engine::Ref<engine::Text> txtTut;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> txtHighscore;
    engine::Ref<engine::Text> txtScoreNormal;
    engine::Ref<engine::Text> txtTarget;
    engine::Ref<engine::SceneObject> uIInGameBrainrot;
    engine::Ref<engine::SceneObject> booster1;
    int scoreNow = 0;
    int numTarget = 0;
    int highscore = 0;
    int highscoreFirst = 0;
    bool isPlayed = false;
    bool isTouchBtnReset = false;
    engine::Ref<FruitCircle> fruitChoose;
    engine::Ref<FruitCircle> fruitReady;
    engine::Ref<engine::SpriteRenderer> spriteVach;
    bool isPlayFade = false;
    int starQueue = 0;
    // The score label's pulse (normal play) and the challenge target's.
    engine::TweenHandle doScaleNormal;
    engine::TweenHandle doScaleTarget;
    // A booster's effects and a revive's removals are this many half-extents of the piece.
    static constexpr float kBoosterFxScale = 2.5f;
    bool isStarAnimationBusy = false;
    // Seconds the box shake lasts before its end runs.
    float shakeSeconds = 1.2f;
    // Pieces at or above this height are cleared by a revive.
    float reviveClearY = 0.5f;

    // Saved keys of the theme.
    std::string TutKey() const;
    std::string HighscoreKey() const;
    std::string CountKey() const;
    std::string ScoreKey() const;
    std::string ReadyKey() const;
    bool IsBrainrot() const { return themeMerge == ThemeMerge::BrainRot; }
    // The analytics level: the level counter plus one.
    int EventLevel() const;
    std::string Label() const;
    std::string ThemeName() const;

    void StartGame();
    void ChangeFruitNext();
    void CreateFruit();
    void CombineFruit(engine::Vector3 currentPos, engine::Vector3 collisionPos, int currentType);
    void CheckTxtScore();
    void InitDataFruit();
    void InitDataBrainrot();
    void ResetData();
    int GetNumScore() const;
    void ResetLevel();
    void Continue();
    void LoseGame();
    void WinGame();
    void AwardStars(int amount);
    void ChangeTheme();
    void DestroyAll();
    void ShowUIIngameBrainrot();
    void HideUIIngame();
    FruitCircle* FruitReady() const;
    void SetIsPlayFade() { isPlayFade = false; }
    void ShowEndGame();
    void ShowGameOverView();
    void Revive();
    // A piece was released this frame.
    void OnReleased(FruitCircle* piece);
    // A piece entered the top zone while it holds pieces at rest.
    void PlayWarning();
    // The first merge of this minigame ever counts it as played.
    void MarkPlayed();
    void Vibrate(int milliseconds);
    void PlayFx(int index);
    void PlayVoice(int index);

    // Board snapshot (normal play only).
    void SavePostion();
    void SetNewLevel();
    // The board as saved: every released piece, and the waiting piece's template index (-1 when no piece
    // waits). Writing it puts the file first and the keys after, once the file holds the board.
    void CaptureBoard(PointList& board, int& readyType) const;
    void WriteSnapshot(const PointList& board, int readyType);

    // Boosters.
    void DeleteAllFruitSizeSmall();
    void ChangeSelectMode(bool isDeleteMode);
    void UpSizeSelectMode(FruitCircle* fruitSelect);
    void DeleteSelectMode(FruitCircle* fruitSelect);
    void RotateVibra();
    void OnCompleteVibra();
    void SetUpKnifeFollowFruit();
    void OnCompleteMoveHammer();
    void DeleteOnCompleteKnifeMove();
    void DeleteOnCompleteKnifeFade();
    // Whether a booster has something to act on: pieces of type One or Two besides the waiting piece, any
    // released piece, two pieces below type Eleven.
    bool HasSmallPieces() const;
    bool HasPiecesToRemove() const;
    bool HasPiecesToUpgrade() const;
    // Starts a selection with its instruction and hides the bars.
    void StartSelection(bool isDeleteMode);
    // The bars come back once a selection has ended.
    void RestoreAfterSelection();
    bool IsKnifeBusy() const { return knifeBusy_; }
    // Whether the board may be written now: a normal game that was started and not lost or reset.
    bool CanSave() const;

    // A piece of type t (1 to 11) from the current templates.
    FruitCircle* Spawn(int type, engine::Vector3 position, engine::Quaternion rotation);
    // Removes a piece with the removal effect.
    void RemovePiece(FruitCircle* piece, float effectScale);
    void ShowMergeEffect(int type, engine::Vector3 position, float scale);
    void MakeFlashAt(const std::string& sprite, engine::Vector3 position, float scale);
    bool IsShaking() const { return shaking_; }
    engine::Transform* ScaleDad() const;
    // Drops pieces that no longer exist from the list.
    void PruneList();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine StarRoutine();
    engine::Routine KnifeRoutine();
    engine::Routine AfterSeconds(float seconds, std::function<void()> then);
    void SaveOnAppEvent();
    // The countdown of challenge play ran out.
    void ChallengeTimeOut();
    void FreezeAll();
    engine::TweenHandle warning_;
    bool started_ = false;
    bool knifeBusy_ = false;
    bool shaking_ = false;
    PointList boardCache_;
    int readyCache_ = -1;
};

}  // namespace Minigame::MergeBrainrot
