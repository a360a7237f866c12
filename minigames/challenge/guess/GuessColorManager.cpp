/*
 * Runs an odd-one-out tapping game. Start takes over the board already in the scene, and
 * SetUpBoard draws a pair, picks the odd button and binds the clicks, which lead to OnRight or
 * OnWrong. A right tap goes through Advance, which swaps in a fresh board or, at the last
 * CHALLENGE tap, wins; a wrong tap and the time-out both end in LoseGame. These paths share
 * isGameDone, so only the first result counts. GuessIconManager reuses the flow by overriding the
 * virtual hooks.
 */
#include "minigames/challenge/guess/GuessColorManager.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UILoseNormal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/guess/ButtonChooseColor.h"
#include "minigames/challenge/guess/UIGameplayGuessColor.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Guess {

std::string GuessColorManager::CountText(int count) {
    return std::string("CHOOSE THE DIFFERENCE COLOR: ").append(std::to_string(count)).append(" TIMES");
}

void GuessColorManager::Start() {
    Ins = this;
    // Comes before the game check, so the first board is painted and clickable even when no game
    // is attached.
    if (uIGameplayGuessColor) SetUpBoard(uIGameplayGuessColor.get());
    if (!game) return;
    game->Begin([this] { LoseGame(); });
    isChallenge = game->isChallenge;
    // OnDestroy reports a left run only with this set, so a manager that never got this far sends
    // no event.
    started_ = true;
    if (isChallenge) {
        if (game->missionCount) game->missionCount->gameObject()->SetActive(false);
        if (objTextTut) objTextTut->SetActive(false);
    } else {
        if (game->missionCount) game->missionCount->OnlyCount();
        if (txtText) {
            txtText->setText(NormalInstruction());
            if (auto* rect = txtText->gameObject()->GetComponent<engine::RectTransform>())
                rect->setAnchoredPosition({0, 620});
        }
        if (objTextTut) objTextTut->SetActive(true);
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void GuessColorManager::OnDestroy() {
    // Leaving an endless run counts as finishing level 1.
    if (started_ && !isChallenge && !isGameDone)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
    if (Ins.get() == this) Ins = nullptr;
}

int GuessColorManager::PairCount() const {
    // The shorter length keeps every index valid in both lists: 8 and 6 entries give pairs 0 to 5.
    return static_cast<int>(std::min(colorNormal.size(), colorDifference.size()));
}

// Draws an index and erases it from the bag, which is refilled only when empty. With the bag {0,
// 1, 2} and at = 1 the pair is 1 and {0, 2} remains. The last pair of one cycle can also open the
// next. Without pairs the result is -1.
int GuessColorManager::RandomPair() {
    if (listNumColor.empty())
        for (int i = 0; i < PairCount(); ++i) listNumColor.push_back(i);
    if (listNumColor.empty()) return -1;
    int at = engine().random().Range(0, static_cast<int>(listNumColor.size()));
    int pair = listNumColor[static_cast<size_t>(at)];
    listNumColor.erase(listNumColor.begin() + at);
    return pair;
}

void GuessColorManager::Paint(ButtonChooseColor* button, int pair, bool different) {
    if (!button->imgChooses) return;
    const auto& colors = different ? colorDifference : colorNormal;
    button->imgChooses->color = colors[static_cast<size_t>(pair)];
}

void GuessColorManager::SetUpBoard(UIGameplayGuessColor* board) {
    if (!board) return;
    board->guessColorManager = this;
    int count = static_cast<int>(board->btnChooseColor.size());
    if (count == 0) {
        engine::Log::Error("Guess board without buttons");
        return;
    }
    engine::Random& random = engine().random();
    board->numButtonRandom = random.Range(0, count);
    int pair = RandomPair();
    if (pair < 0) engine::Log::Error("Guess game without pairs: every button looks the same");
    // Decides which list the odd button takes. If true, odd == swap holds for the odd button
    // alone, so it gets the different entry; if false, it holds for the others and the odd one
    // gets the normal entry. Either half of a pair can thus be the answer.
    bool swap = random.Range(0.0f, 1.0f) <= 0.5f;
    engine::Ref<GuessColorManager> self = this;
    for (int i = 0; i < count; ++i) {
        ButtonChooseColor* button = board->btnChooseColor[static_cast<size_t>(i)].get();
        if (!button) continue;
        button->GuessColor = board;
        bool odd = i == board->numButtonRandom;
        if (pair >= 0) Paint(button, pair, odd == swap);
        if (!button->btnChooses) continue;
        // Setting up the same board twice must not make one tap count twice.
        button->btnChooses->onClick.RemoveAllListeners();
        engine::Ref<ButtonChooseColor> ref = button;
        button->btnChooses->onClick.AddListener([self, ref, odd] {
            if (!self || !ref) return;
            if (odd)
                self->OnRight(ref.get());
            else
                self->OnWrong(ref.get());
        });
    }
}

void GuessColorManager::OnRight(ButtonChooseColor* button) {
    Pelican::SoundManager::PlayClick();
    // Once the result is decided the board no longer counts.
    if (isGameDone) return;
    // Taken before Advance, which can destroy the board and this button with it. The effect goes
    // under canvasParent, not the board, so it outlives the swap.
    engine::SceneObject* at = button->gameObject();
    engine::Ref<UIGameplayGuessColor> board = button->GuessColor;
    std::function<void(engine::SceneObject*, engine::SceneObject*)> explo =
        board ? board->psExplo : std::function<void(engine::SceneObject*, engine::SceneObject*)>();
    if (explo && canvasParent) explo(canvasParent.get(), at);
    Advance();
    if (soundAll) soundAll->PlayFxSound(0);
    if (game) game->Vibrate(kRightVibrationMs);
}

void GuessColorManager::OnWrong(ButtonChooseColor* button) {
    LoseGame();
    if (button->imgChooses) button->imgChooses->color = engine::Color(1, 0, 0, 1);
    Pelican::SoundManager::PlayClick();
    if (game) game->Vibrate(kWrongVibrationMs);
}

void GuessColorManager::ReplaceBoard() {
    if (uIGameplayGuessColor) engine().Destroy(uIGameplayGuessColor->gameObject());
    uIGameplayGuessColor = nullptr;
    if (!canvasParent) return;
    uIGameplayGuessColor = NewBoard(canvasParent.get());
    if (!uIGameplayGuessColor) engine::Log::Error("Guess game without a board template: no new board");
    // A missing template costs only the log line above, because SetUpBoard returns at once on
    // null.
    SetUpBoard(uIGameplayGuessColor.get());
}

UIGameplayGuessColor* GuessColorManager::NewBoard(engine::SceneObject* parent) {
    return UIGameplayGuessColorOrigin ? UIGameplayGuessColorOrigin(parent) : nullptr;
}

void GuessColorManager::Advance() {
    if (isChallenge) {
        // From 10, nine right taps each bring a new board and show 9 down to 1; the tenth reaches
        // 0, keeps the board and wins.
        numCountDone -= 1;
        if (numCountDone > 0) {
            ReplaceBoard();
            if (txtText) txtText->setText(CountText(numCountDone));
            return;
        }
        if (isGameDone) return;
        isGameDone = true;
        if (txtText) {
            txtText->setText(CountText(0));
            txtText->gameObject()->SetActive(false);
        }
        if (game) game->Win(0);
        return;
    }
    if (game && game->missionCount) game->missionCount->CheckMissionDone();
    ReplaceBoard();
    OnNewBoardNormal();
    if (game) game->NextLoop();
}

void GuessColorManager::OnNewBoardNormal() {
    engine::Log::Info("new color");
}

// In free play a loss is the normal end and is logged as finishing level 1, so OnDestroy must not
// send that event again once isGameDone is set.
void GuessColorManager::LoseGame() {
    if (isGameDone) return;
    isGameDone = true;
    if (!game) return;
    game->state = ChallengeGame::PlayState::Ended;
    if (game->missionTime) game->missionTime->SetStopTime();
    if (isChallenge) {
        if (game->uIGameLose) game->uIGameLose->Show(true);
        return;
    }
    if (game->uILoseNormal) game->uILoseNormal->Show(true);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
}

}  // namespace Challenge::Guess
