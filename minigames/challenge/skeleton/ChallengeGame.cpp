/*
 * Carries one round of a challenge game from its start to a single result. Begin reads the play
 * type and picks the variant; later Win, Lose, EndByTimeOut or EndHighscore sets the state to
 * Ended, and whichever comes first shuts out the others. Win and Lose then wait before showing
 * their screens, and a win writes its records only when its screen opens. Progress is kept in the
 * preference store under keys built from the game's word, so word must be set before these methods
 * are used.
 */
#include "minigames/challenge/skeleton/ChallengeGame.h"

#include <algorithm>

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "minigames/challenge/skeleton/EndScreenTapGuard.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Challenge {

using Pelican::GameManager;

void ChallengeGame::Start() {
    // Each end screen is drawn last and lets its buttons take taps only once the taps aimed at the game
    // have stopped.
    auto last = [](engine::Component* screen) {
        if (!screen) return;
        screen->transform()->SetAsLastSibling();
        // Adds the guard only where the screen has none, so a screen never gets a second one here.
        if (!screen->gameObject()->GetComponent<EndScreenTapGuard>())
            screen->gameObject()->AddComponent<EndScreenTapGuard>();
    };
    last(uIGameLose.get());
    last(uILoseNormal.get());
    last(uILoseHighscore.get());
    last(uIGameWin.get());
}

int ChallengeGame::RecordVariant() {
    GameManager* gm = GameManager::Instance();
    // Without a game manager the answer is -1, the same as for a level with no variant of its own,
    // so callers fall back to the saved level.
    return gm ? gm->GetValueLevel() : -1;
}

int ChallengeGame::Begin(std::function<void()> onTimeOut) {
    GameManager* gm = GameManager::Instance();
    // Read once and kept, since the end sequences and NextLoop branch on it; Begin therefore has
    // to run before them.
    isChallenge = gm && gm->typeLevelPlay == TypeLevelPlay::CHALLENGE;
    if (!isChallenge) {
        if (missionTime) missionTime->gameObject()->SetActive(false);
        return -1;
    }
    if (pickerPanel) pickerPanel->SetActive(false);
    if (missionTime) {
        missionTime->gameObject()->SetActive(true);
        missionTime->Init();
        missionTime->ActionLoseGame = std::move(onTimeOut);
    }
    int variant = RecordVariant();
    // A variant from the level record wins over the saved level and is wrapped into the list: with
    // 5 variants, 7 becomes 2.
    if (variant != -1) return WrapIndex(variant, variantCount);
    challengeLevel = engine().prefs().GetIntInRange(ChallengeKeys::CurrentLevel(word), 1, 1,
                                                    engine::PreferenceStore::kMaxCount);
    // Saved levels count from 1 and variants from 0, so level 3 shows variant 2. A saved level 6
    // with 5 variants wraps to variant 0.
    return WrapIndex(challengeLevel - 1, variantCount);
}

bool ChallengeGame::PressedInGame() const {
    if (IsEnded() || isChooserOpen) return false;
    engine::Input* input = engine::Input::Current();
    if (!input || !input->GetMouseButtonDown(0)) return false;
    // Checked last, so the UI is only queried in a frame that has a press.
    return !Pelican::Utilities::UIUlti::IsPointerOverUIObject();
}

void ChallengeGame::HideBars() {
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (!ui) return;
    if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    if (ui->uiInGameChallenge) ui->uiInGameChallenge->Show(false, true);
    if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
}

engine::Routine ChallengeGame::ShowAfter(float seconds, std::function<void()> show) {
    // Both arguments are taken by value and so live in the coroutine's frame; the callback is
    // still there after the wait, when the caller has long returned.
    co_await Pelican::Yielders::Get(seconds);
    show();
}

void ChallengeGame::AdvanceChallengeLevel() {
    // A level whose record names the variant does not use the saved level, so winning it must not
    // move that level on.
    if (RecordVariant() != -1) return;
    // Wraps after the last variant: with 5 variants, level 4 leads to 5 and level 5 back to 1.
    challengeLevel = challengeLevel + 1 > variantCount ? 1 : challengeLevel + 1;
    engine().prefs().SetInt(ChallengeKeys::CurrentLevel(word), challengeLevel);
}

bool ChallengeGame::Win(int normalWinLevel, std::function<void()> records) {
    if (IsEnded()) return false;
    // Set before the delay, not when the screen opens, so a loss or time-out during winDelay
    // cannot add a second result.
    state = PlayState::Ended;
    if (missionTime) {
        missionTime->SetStopTime();
        if (!quietWin) missionTime->gameObject()->SetActive(false);
    }
    if (quietWin) {
        Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
        if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    } else {
        HideBars();
    }
    if (pickerPanel) pickerPanel->SetActive(false);
    engine::Ref<ChallengeGame> self = this;
    // The reference is tested after the wait, so nothing is saved if the game object has gone by
    // then. Leaving the scene before winDelay is over therefore loses the win's records.
    StartCoroutine(ShowAfter(winDelay, [self, normalWinLevel, records = std::move(records)] {
        if (self) self->SaveWin(normalWinLevel, records);
    }));
    return true;
}

void ChallengeGame::SaveWin(int normalWinLevel, const std::function<void()>& records) {
    // The win screen with its counts, the game's own records, its first win, its level and the challenge
    // level are saved as one step.
    Pelican::SaveStep::Run("Challenge win", [&] {
        if (uIGameWin) uIGameWin->Show(true, true);
        if (records) records();
        // With ownProgress neither this key nor the challenge level is written, so the records
        // callback has to store the game's progress.
        if (!ownProgress) engine().prefs().SetInt(ChallengeKeys::Win(word), 1);
        if (isChallenge) {
            if (!ownProgress) AdvanceChallengeLevel();
            if (GameManager* gm = GameManager::Instance()) gm->RaiseLevelDisplay();
        } else if (normalWinLevel > 0) {
            if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(normalWinLevel);
        }
    });
}

bool ChallengeGame::Lose(int normalLevel) {
    if (IsEnded()) return false;
    state = PlayState::Ended;
    if (missionTime) missionTime->SetStopTime();
    bool challenge = isChallenge;
    engine::Ref<UIGameLose> lose = uIGameLose;
    engine::Ref<UILoseNormal> loseNormal = uILoseNormal;
    // The callback holds its own copies of the play type and the screens, so it does not reach
    // back into this object after the delay.
    StartCoroutine(ShowAfter(loseDelay, [challenge, lose, loseNormal, normalLevel] {
        if (challenge) {
            if (lose) lose->Show(true);
            return;
        }
        if (loseNormal) loseNormal->Show(true);
        if (auto* sdk = Pelican::SDKManager::Instance())
            sdk->LoseLevelEvent(normalLevel, REASON_LOSE::STUCK_LEVEL);
    }));
    return true;
}

bool ChallengeGame::EndByTimeOut() {
    if (IsEnded()) return false;
    state = PlayState::Ended;
    // A challenge ends here with only its state changed, because the countdown opens that lose
    // screen itself.
    if (!isChallenge && uILoseNormal) {
        engine::Ref<UILoseNormal> loseNormal = uILoseNormal;
        StartCoroutine(ShowAfter(loseDelay, [loseNormal] {
            if (loseNormal) loseNormal->Show(true);
        }));
    }
    return true;
}

int ChallengeGame::Highscore() const {
    return engine().prefs().GetInt(ChallengeKeys::Highscore(word), 0);
}

bool ChallengeGame::EndHighscore(int score) {
    if (IsEnded()) return false;
    state = PlayState::Ended;
    // Read before the save step overwrites it. Only a higher score is a record: 120 against a best
    // of 120 is stored nowhere and returns false.
    int best = Highscore();
    bool record = score > best;
    // The best score and the score screen's counts are saved as one step.
    Pelican::SaveStep::Run("Challenge best score", [&] {
        if (record) engine().prefs().SetInt(ChallengeKeys::Highscore(word), score);
        if (uILoseHighscore) {
            uILoseHighscore->Show(true);
            uILoseHighscore->Init(score, std::max(score, best), record);
        }
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
    });
    return record;
}

int ChallengeGame::SavedIndex(int unlockedCount) const {
    // Wrapped because the saved position may lie past the unlocked list: 7 with 5 items unlocked
    // gives 2, and an empty list gives 0.
    return WrapIndex(engine().prefs().GetInt(IndexKey(), 0), unlockedCount);
}

void ChallengeGame::SaveIndex(int position) {
    engine().prefs().SetInt(IndexKey(), position);
}

std::string ChallengeGame::IndexKey() const {
    return indexKey.empty() ? ChallengeKeys::Index(word) : indexKey;
}

void ChallengeGame::Vibrate(int milliseconds) {
    Pelican::GameManager::Vibrate(engine(), milliseconds);
}

bool ChallengeGame::HasWon() const {
    return engine().prefs().GetInt(ChallengeKeys::Win(word), 0) != 0;
}
bool ChallengeGame::TutDone() const {
    return engine().prefs().GetInt(ChallengeKeys::Tut(word), 0) != 0;
}
void ChallengeGame::SetTutDone() {
    engine().prefs().SetInt(ChallengeKeys::Tut(word), 1);
}

void ChallengeGame::CountPlayed() {
    GameManager* gm = GameManager::Instance();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    // Needs both managers; if either is absent the play is not counted.
    if (gm && store) store->CountPlayedMinigame(gm->RunningMinigameName());
}

void ChallengeGame::NextLoop() {
    // Challenge rounds show no interstitial here and add nothing to the played count.
    if (isChallenge) return;
    Pelican::PelicanAdManager::ShowInterstitialInGame("inter_ingame");
    CountPlayed();
}

}  // namespace Challenge
