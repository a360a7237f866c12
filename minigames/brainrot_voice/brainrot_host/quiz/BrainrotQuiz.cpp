/*
 * Runs a timed quiz from the first tap to the result. currentGameState steers it: 0 waits for the
 * start, 1 takes an answer, 2 is the pause after an answer or the end. CheckGameStart loads the
 * level and the first question, each right answer schedules the next one, and Update counts the
 * time down. Subclasses supply names, pictures and songs, and delayed steps run through Invoke by
 * the names registered in Awake.
 */
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotQuiz.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotMinigames.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/BrainrotAnswerOption.h"
#include "minigames/brainrot_voice/brainrot_host/quiz/SoundController.h"

namespace Minigame::ValdekJO {

namespace {

Pelican::UI::UiController* Ui() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->UiController() : nullptr;
}

}  // namespace

void BrainrotQuiz::Awake() {
    // Levels count from 1, so a missing or too small value starts at the first.
    currentLevelIndex = engine().prefs().GetIntInRange(levelKey, 1, 1, engine::PreferenceStore::kMaxCount);
    // The strings must match those passed to Invoke further down.
    RegisterInvokable("ResetGameState", [this] { ResetGameState(); });
    RegisterInvokable("LoadQuestion", [this] { LoadQuestion(); });
    RegisterInvokable("DisplayWin", [this] { DisplayWin(); });
    RegisterInvokable("DisplayLose", [this] { DisplayLose(); });
    if (tapToPlayButton) tapToPlayButton->onClick.AddListener([this] { CheckGameStart(); });
}

void BrainrotQuiz::Start() {
    // Has to run before the first tap, as both the random level and the wrong answers are drawn
    // from this list.
    optionList = AllNames();
}

void BrainrotQuiz::CheckGameStart() {
    if (currentGameState != 0) return;
    Pelican::SoundManager::PlayClick();
    currentGameState = 1;
    if (lobbyPanel) lobbyPanel->SetActive(false);
    if (gameplayPanel) gameplayPanel->SetActive(true);
    LoadLevelData();
    counting_ = true;
    // Makes Update skip one frame, so the time spent loading the level is not taken from the
    // player.
    firstTick_ = true;
    LoadQuestion();
}

void BrainrotQuiz::LoadLevelData() {
    keyQuizList.clear();
    currentQuizIndex = 0;
    const auto& levels = brainrotLevelData.brainrotMemeQuizzes;
    // Level 1 reads entry 0. Past the end of the table the level is made up: up to five random
    // names and 30 seconds.
    if (currentLevelIndex - 1 >= 0 && currentLevelIndex - 1 < static_cast<int>(levels.size())) {
        const auto& level = levels[static_cast<size_t>(currentLevelIndex - 1)];
        keyQuizList = level.levelKeyName;
        playTime = static_cast<float>(level.timePlay);
    } else {
        playTime = 30.0f;
        ShuffleList(optionList);
        for (size_t i = 0; i < optionList.size() && i < 5; ++i) keyQuizList.push_back(optionList[i]);
    }
    quizQuanlity = static_cast<int>(keyQuizList.size());
    UpdateTimerDisplay(playTime);
}

void BrainrotQuiz::UpdateTimerDisplay(float seconds) {
    // The bar is scaled to 30 seconds whatever the level's own time: 15 seconds left fill half of
    // it.
    if (fillBar) fillBar->setFillAmount(seconds / 30.0f);
}

void BrainrotQuiz::Update() {
    if (!counting_) return;
    if (firstTick_) {
        firstTick_ = false;
        return;
    }
    playTime -= engine().time().deltaTime;
    UpdateTimerDisplay(playTime);
    if (playTime > 0.0f) return;
    counting_ = false;
    if (currentGameState == 1)
        LoseGame();
    else
        timedOut = true;  // in the pause after a right answer: the next question is lost
}

void BrainrotQuiz::LoadQuestion() {
    // Checked before the time-out, so a right answer to the last question wins even if the time
    // ran out during the pause after it.
    if (currentQuizIndex >= quizQuanlity) {
        WinGame();
        return;
    }
    if (timedOut) {
        // LoseGame ignores calls in any state but 1, so the state is set first.
        currentGameState = 1;
        LoseGame();
        return;
    }
    const std::string& name = keyQuizList[static_cast<size_t>(currentQuizIndex)];
    if (currentGameState == 1) PlayQuestionSound(name);
    ShowQuestion(name);
    // Works on a copy, so that optionList keeps all its names for the next question.
    std::vector<std::string> wrong = optionList;
    if (auto it = std::find(wrong.begin(), wrong.end(), name); it != wrong.end()) wrong.erase(it);
    ShuffleList(wrong);
    // With ten names and wrongCandidates at 3, nine wrong names remain, three are kept, and the
    // asked name makes four options.
    if (static_cast<int>(wrong.size()) > wrongCandidates) wrong.resize(static_cast<size_t>(wrongCandidates));
    std::vector<std::string> options = wrong;
    options.push_back(name);
    ShuffleList(options);
    for (size_t i = 0; i < answers.size(); ++i) {
        BrainrotAnswerOption* answer = answers[i].get();
        if (!answer) continue;
        // Buttons beyond the options of a small table stay hidden.
        bool used = i < options.size();
        answer->gameObject()->SetActive(used);
        if (!used) continue;
        bool right = options[i] == name;
        // The handler holds a Ref, as a tap may come after the quiz is gone.
        engine::Ref<BrainrotQuiz> self(this);
        answer->SetUpAnswerEvent([self, right, i] {
            BrainrotQuiz* quiz = self.get();
            if (!quiz) return;
            if (right) {
                quiz->CorrectAnswer();
                return;
            }
            // Has to be noted before LoseGame, which reads it to place the wrong mark.
            quiz->tappedOption_ = static_cast<int>(i);
            quiz->LoseGame();
        });
        answer->SetUpAnswerImage(OptionPicture(options[i], name));
        // CorrectAnswer needs this index to put the tick over the right button.
        if (right) correctOptionIndex = static_cast<int>(i);
    }
    if (tickEffect) tickEffect->SetActive(false);
    if (wrongEffect) wrongEffect->SetActive(false);
}

void BrainrotQuiz::CorrectAnswer() {
    // Further taps during the pause are ignored, or the index would move on twice.
    if (currentGameState != 1) return;
    currentGameState = 2;
    // Taken before the index moves on, since OnRightAnswer needs the question just answered.
    const std::string name = keyQuizList[static_cast<size_t>(currentQuizIndex)];
    ++currentQuizIndex;
    OnRightAnswer(name);
    PlayRightSound();
    if (Pelican::UI::UiController* ui = Ui(); ui && ui->UIEmoji) ui->UIEmoji->PlayFxConfetti1();
    if (tickEffect && correctOptionIndex < static_cast<int>(answers.size()) &&
        answers[static_cast<size_t>(correctOptionIndex)]) {
        auto* at = answers[static_cast<size_t>(correctOptionIndex)]
                       ->gameObject()
                       ->GetComponent<engine::RectTransform>();
        auto* tick = tickEffect->GetComponent<engine::RectTransform>();
        if (at && tick) tick->setAnchoredPosition(at->anchoredPosition());
        tickEffect->SetActive(true);
    }
    // Both steps fall due after the same second, the reset being requested first; LoadQuestion
    // plays the question's voice only in state 1.
    Invoke("ResetGameState", 1.0f);
    Invoke("LoadQuestion", 1.0f);
}

void BrainrotQuiz::PlayQuestionSound(const std::string& name) {
    if (soundController) soundController->PlayVoiceQuestion(SongOf(name));
}

void BrainrotQuiz::PlayRightSound() {
    if (soundController) soundController->PlayCorrectSound();
}

void BrainrotQuiz::PlayLoseSound() {
    if (soundController) soundController->PlayLoseSound();
}

void BrainrotQuiz::Vibrate() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // Vibrates when the setting is on, and also when there is no core game to ask.
    if (!core || core->isVibration) engine().System<engine::PlatformServices>().device().Vibrate(80);
}

void BrainrotQuiz::LoseGame() {
    // Read and cleared in one step, even if the call returns early, so a later time-out cannot
    // inherit an old tap.
    const int tapped = std::exchange(tappedOption_, -1);
    // Lets a variant buzz for a wrong tap that no longer counts. In state 1 the call at the end
    // does it, so one loss never vibrates twice.
    if (VibratesOnEveryLoss() && currentGameState != 1) Vibrate();
    if (currentGameState != 1) return;
    currentGameState = 2;
    counting_ = false;
    PlayLoseSound();
    // A wrong tap puts the wrong mark over the tapped button; the time-out shows none.
    if (playTime > 0.0f && !timedOut && wrongEffect && tapped >= 0 &&
        tapped < static_cast<int>(answers.size()) && answers[static_cast<size_t>(tapped)]) {
        auto* at = answers[static_cast<size_t>(tapped)]->gameObject()->GetComponent<engine::RectTransform>();
        auto* mark = wrongEffect->GetComponent<engine::RectTransform>();
        if (at && mark) mark->setAnchoredPosition(at->anchoredPosition());
        wrongEffect->SetActive(true);
    }
    // Leaves the mark visible for 1.5 seconds before the host hears of the loss.
    Invoke("DisplayLose", 1.5f);
    Vibrate();
}

void BrainrotQuiz::WinGame() {
    currentGameState = 2;
    counting_ = false;
    if (objTime) objTime->SetActive(false);
    if (Pelican::UI::UiController* ui = Ui()) {
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    }
    Invoke("DisplayWin", 1.5f);
    // The new level is stored at once rather than in DisplayWin, so quitting during the pause
    // keeps it: a win on level 2 saves 3.
    currentLevelIndex += 1;
    engine().prefs().SetInt(levelKey, currentLevelIndex);
}

void BrainrotQuiz::DisplayWin() {
    if (auto* host = TobiRK::Minigame::BrainRot::Minigames::BrainrotMinigames::Ins.get()) host->GameWin();
}

void BrainrotQuiz::DisplayLose() {
    if (auto* host = TobiRK::Minigame::BrainRot::Minigames::BrainrotMinigames::Ins.get()) host->GameLose();
}

}  // namespace Minigame::ValdekJO
