/*
 * Declares the review screen: scene references and tuning values that are public, and the state,
 * routine handles and starting positions that stay private. Outside code opens it with Show and
 * reads the outcome through State and PlayerWon. The durations are in seconds and depend on one
 * another, so check them together when changing one.
 */
#pragma once

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "shop/fashion/DataSkinSO.h"

namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican {
class CharacterManager;
}

namespace Pelican::LeftOrRight {

class UICharacterInfo;
class UIButtonTap;
class UIPicturingLOR;
class UIVersusBar;

// The duel after the last phase: the player's outfit beside the opponent's on a runway, both pushing a
// shared bar until time runs out or the bar reaches an end.
class UIReviewLOR : public UICanvas {
public:
    // A duel runs Wait, Scoring, Result. None is the reset value that Setup writes so the next
    // duel can begin.
    enum class ReviewState { None = 0, Wait = 1, Scoring = 2, Result = 3 };

    engine::SceneObject* contentWinner = nullptr;
    engine::RectTransform* centerPos = nullptr;
    engine::SceneObject* imgBg = nullptr;
    engine::SceneObject* lights = nullptr;
    UIVersusBar* uiVersusBar = nullptr;
    UIButtonTap* uiButtonTap = nullptr;
    engine::SceneObject* Comments = nullptr;
    engine::Button* btnRetry = nullptr;
    // Setup applies the normal scale; ResultRoutine tweens to the other two.
    float contentNormalScale = 1.0f, contentLoseScale = 0.85f, contentWinScale = 1.15f;
    // Measured from Setup, so it must exceed waitTime plus 0.25 s for any scoring to take place.
    float scoringLifeTime = 12.0f;
    float totalRateOverTime = 20.0f;

    engine::RectTransform* playerContent = nullptr;
    CharacterManager* player = nullptr;
    UICharacterInfo* playerInfo = nullptr;
    engine::SceneObject* playerCrown = nullptr;
    // The interval of the automatic player pushes, not a limit on taps.
    float playerClickCoolDown = 0.5f;
    engine::RectTransform* opponentContent = nullptr;
    CharacterManager* opponent = nullptr;
    UICharacterInfo* opponentInfo = nullptr;
    engine::SceneObject* opponentCrown = nullptr;
    engine::SceneObject* waitForOpponentContent = nullptr;
    engine::Text* txtWaitingTimer = nullptr;
    float waitTime = 3.0f;
    // The shortest (x) and longest (y) wait before each opponent push.
    engine::Vector2 opponentClickCoolDown{0.55f, 1.1f};
    UIPicturingLOR* picturing = nullptr;

    // The two sides' emoji particles, whose rates follow the bar.
    engine::Ref<engine::ParticleSystem> playerEmoji;
    engine::Ref<engine::ParticleSystem> opponentEmoji;

    ReviewState State() const { return state_; }
    // Fixed once the result is reached.
    bool PlayerWon() const { return playerWon_; }

    void Awake() override;
    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    // The back action does not close the duel; it closes after a win or through the retry button.
    bool ClosesOnBack() const override { return false; }
    void Setup();
    void ChangeState(ReviewState state);
    // Takes no argument so that it can be registered by name and run by the timer.
    void ChangeStateReview() { ChangeState(ReviewState::Result); }
    void HandlePlayerClickTap();
    void OnClickRetry();
    void LoadLevel();
    void SetBundleOutfit(const DataSkinSO& specialBundle);

private:
    engine::Routine WaitRoutine();
    engine::Routine ScoringRoutine();
    engine::Routine ResultRoutine(bool playerWins);
    void SetEmojis(bool on);
    static void SetEmojiRate(const engine::Ref<engine::ParticleSystem>& emoji, float rate);
    // Emptied when the routine moves to the next state or is stopped, so a set handle means there
    // is something to stop.
    engine::RoutineHandle waitRoutine_, scoringRoutine_;
    ReviewState state_ = ReviewState::None;
    // Setup does not reset it, so it describes the current duel only once State() is Result.
    bool playerWon_ = false;
    engine::Vector2 playerOrigin_, opponentOrigin_;
};

}  // namespace Pelican::LeftOrRight
