#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/brainrot_voice/brainrot_host/BrainRotData.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotShuffle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Minigame::ValdekJO {

class BrainrotAnswerOption;
class SoundController;

// The picture quiz skeleton: a tap-to-play lobby, then questions against one countdown; each question has
// one right picture among its buttons. A right answer moves on after a second, a wrong one or the time-out
// loses, every question answered wins. The first levels come from the level table, later ones are five
// random characters in 30 s.
class BrainrotQuiz : public engine::Component {
public:
    int currentGameState = 0;
    BrainRotCharacterData brainRotCharacterData;  // the tiered table (difference and background quizzes)
    BrainRotData brainRotData;  // the plain table (who-is quiz, the background's full picture)
    BrainrotMemeLevelData brainrotLevelData;
    std::vector<engine::Ref<BrainrotAnswerOption>> answers;
    std::vector<std::string> keyQuizList;
    int quizQuanlity = 5;
    int currentQuizIndex = 0;
    float playTime = 30.0f;
    std::vector<std::string> optionList;
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Image> questionImage;
    engine::Ref<engine::Image> fillBar;
    engine::Ref<engine::SceneObject> lobbyPanel;
    engine::Ref<engine::SceneObject> gameplayPanel;
    int currentLevelIndex = 1;
    int correctOptionIndex = 0;
    engine::Ref<engine::SceneObject> tickEffect;
    engine::Ref<engine::SceneObject> wrongEffect;
    engine::Ref<engine::Button> tapToPlayButton;
    engine::Ref<engine::SceneObject> objTime;
    engine::Ref<SoundController> soundController;
    // The wrong candidates of a question (the buttons are one more).
    int wrongCandidates = 1;
    std::string levelKey;
    // The countdown ran out while answers were locked: the next question is lost.
    bool timedOut = false;

    void CheckGameStart();
    void LoadLevelData();
    void LoadQuestion();
    void CorrectAnswer();
    void LoseGame();
    void WinGame();
    void ResetGameState() { currentGameState = 1; }
    void DisplayWin();
    void DisplayLose();
    void UpdateTimerDisplay(float seconds);
    bool IsCounting() const { return counting_; }

    // Shuffles a list in place with the game's random draws.
    template <typename T>
    void ShuffleList(std::vector<T>& list) {
        BrainrotShuffle::ShuffleList(list, engine().random());
    }

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    // The names of the characters the quiz asks about, in table order.
    virtual std::vector<std::string> AllNames() const = 0;
    // Shows the question about a name.
    virtual void ShowQuestion(const std::string& name) = 0;
    // The picture of an option's button.
    virtual std::string OptionPicture(const std::string& option, const std::string& asked) const = 0;
    virtual std::string SongOf(const std::string& name) const = 0;
    virtual void OnRightAnswer(const std::string&) {}
    // The sounds of a question, a right answer and a loss: the sound controller's unless a quiz has its own.
    virtual void PlayQuestionSound(const std::string& name);
    virtual void PlayRightSound();
    virtual void PlayLoseSound();
    // Whether a loss vibrates also when it is ignored (the answers already locked).
    virtual bool VibratesOnEveryLoss() const { return false; }

private:
    void Vibrate();
    // The answer button last tapped wrong, where the wrong mark goes.
    int tappedOption_ = -1;
    bool counting_ = false;
    bool firstTick_ = false;
};

}  // namespace Minigame::ValdekJO
