#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class SoundAll;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::Guess {

class ButtonChooseColor;
class UIGameplayGuessColor;

// Tap the one button that differs. A right tap brings a new board, a wrong tap loses. Free play is endless
// and counts right taps; CHALLENGE needs numCountDone right taps before the countdown runs out.
class GuessColorManager : public engine::Component {
public:
    static constexpr int kRightVibrationMs = 70;
    static constexpr int kWrongVibrationMs = 90;
    static constexpr float kWinDelay = 1.5f;
    static inline engine::Ref<GuessColorManager> Ins;

    // --- Scene data ---
    std::vector<engine::Color> colorNormal;      // pair i: a colour ...
    std::vector<engine::Color> colorDifference;  // ... and its slightly different twin
    engine::Ref<engine::SceneObject> canvasParent;
    // The board template: builds a fresh board under the parent.
    std::function<UIGameplayGuessColor*(engine::SceneObject* parent)> UIGameplayGuessColorOrigin;
    engine::Ref<UIGameplayGuessColor> uIGameplayGuessColor;  // the board shown
    engine::Ref<ChallengeGame> game;                         // the countdown, the counter and the end screens
    int numCountDone = 10;                                   // CHALLENGE: right taps still needed
    engine::Ref<engine::Text> txtText;
    engine::Ref<SoundAll> soundAll;  // 0: a right tap
    engine::Ref<engine::SceneObject> objTextTut;

    // --- Run-time state ---
    std::vector<int> listNumColor;  // pairs not yet used in this cycle
    bool isChallenge = false;
    bool isGameDone = false;

    void Start() override;
    void OnDestroy() override;

    // The number of pairs in play: arrays of unequal length give the shorter.
    virtual int PairCount() const;
    // A shuffle bag over the pairs: every pair once per cycle, in random order.
    int RandomPair();
    // Draws the odd button, the pair and the swap, and binds every button's click.
    void SetUpBoard(UIGameplayGuessColor* board);
    void OnRight(ButtonChooseColor* button);
    void OnWrong(ButtonChooseColor* button);
    // The lose step, also the countdown's time-out handler.
    void LoseGame();

    // The text of the CHALLENGE counter.
    static std::string CountText(int count);

protected:
    // Gives the button entry pair of the different list, or of the normal one.
    virtual void Paint(ButtonChooseColor* button, int pair, bool different);
    virtual std::string NormalInstruction() const { return "Choose the difference color"; }
    virtual void OnNewBoardNormal();
    // A fresh board from the template, under the parent.
    virtual UIGameplayGuessColor* NewBoard(engine::SceneObject* parent);

private:
    void Advance();
    void ReplaceBoard();
    bool started_ = false;
};

}  // namespace Challenge::Guess
