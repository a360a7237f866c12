/*
 * Runs one round of the game. Start gives the bomb to a random seat and connects the passes and
 * the clock to this object, Update turns a tap into the human's pass, and OnPass hands the bomb to
 * the next seat. TimeOut blows up the holder and reports the result to the game object. Once the
 * state is END_GAME, these last three return at once, so a round is settled a single time.
 */
#include "minigames/challenge/passbomb/LevelBombController.h"

#include "core/data/SaveStep.h"
#include "core/kits/MissionTime.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/passbomb/BasePlayer.h"
#include "minigames/challenge/passbomb/SoundManager.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::PassBomb {

LevelBombController* LevelBombController::Ins = nullptr;

void LevelBombController::Awake() {
    Pelican::LevelManager::Awake();
    Ins = this;
}

void LevelBombController::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

void LevelBombController::Start() {
    Pelican::LevelManager::Start();
    currentState = GameState::LOBBY;
    // The upper bound is left out, so five players give seats 0 to 4. An empty ring skips the
    // draw.
    int holder = listPlayer.empty() ? 0 : engine().random().Range(0, static_cast<int>(listPlayer.size()));
    engine::Ref<LevelBombController> self = this;
    for (size_t i = 0; i < listPlayer.size(); ++i) {
        BasePlayer* p = listPlayer[i].get();
        if (!p) continue;
        // The id must equal the index in listPlayer, since OnPass works out the next seat from it.
        p->Init(static_cast<int>(i), static_cast<int>(i) == holder);
        p->ActStartGiveBomb = [self](int giver) {
            if (self) self->OnPass(giver);
        };
    }
    if (game) game->Begin({});
    if (missionTime) {
        missionTime->numTime = static_cast<float>(engine().random().Range(15, 20));
        missionTime->gameObject()->SetActive(true);
        missionTime->Init();
        missionTime->ActionLoseGame = [self] {
            if (self) self->TimeOut();
        };
    }
    if (fxBomb) fxBomb->SetActive(false);
    // The key is written by TimeOut on a win, so the hint returns in later rounds until the human
    // has won once.
    isTut = engine().prefs().GetInt(kTutKey, 0) == 0;
    if (game) game->state = ChallengeGame::PlayState::Playing;
    if (game && !game->isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
}

BasePlayer* LevelBombController::Holder() const {
    for (const auto& p : listPlayer)
        if (p && p->HoldsBomb()) return p.get();
    return nullptr;
}

void LevelBombController::Update() {
    if (currentState == GameState::END_GAME || !game) return;
    // Latched by isWarning, so the players are told once, when the clock first drops below 8 s.
    if (!isWarning && missionTime && missionTime->numTimeNow < kWarningSeconds) {
        isWarning = true;
        for (auto& p : listPlayer)
            if (p) p->IsWarning = true;
    }
    bool pressed = game->PressedInGame();
    if (handTut) {
        // A tap ends the hint for this round even if the human has no bomb to pass at that moment.
        if (pressed) isTut = false;
        handTut->SetActive(isTut && player && player->canGiveBomb);
    }
    if (pressed && player && player->canGiveBomb) {
        // IN_GAME marks the human's first pass. Bots may already be passing in LOBBY, as the
        // checks here look only for END_GAME.
        currentState = GameState::IN_GAME;
        player->GiveBomb();
    }
}

void LevelBombController::OnPass(int giverId) {
    if (currentState == GameState::END_GAME || listPlayer.empty()) return;
    // The remainder closes the ring: with five seats, giver 4 leads to (4 + 1) % 5 = 0.
    size_t next = static_cast<size_t>(giverId + 1) % listPlayer.size();
    if (listPlayer[next]) listPlayer[next]->TakeBomb();
}

void LevelBombController::TimeOut() {
    if (currentState == GameState::END_GAME || !game) return;
    currentState = GameState::END_GAME;
    BasePlayer* human = nullptr;
    for (auto& p : listPlayer)
        if (p && p->IsPlayer) {
            human = p.get();
            break;
        }
    // Read before the loop below, because Die hides the bomb and HoldsBomb would then return false
    // for a human who has just lost.
    bool lost = human && human->HoldsBomb();
    if (handTut) handTut->SetActive(false);
    for (auto& p : listPlayer) {
        if (!p) continue;
        // Set on holders and non-holders alike, so a player in the middle of a take does not bring
        // the bomb out after the end.
        p->IsEndGame = true;
        if (!p->HoldsBomb()) continue;
        if (fxBomb) {
            fxBomb->transform()->setPosition(p->bomb->transform()->position());
            fxBomb->SetActive(true);
        }
        p->Die();
        if (SoundManager* sound = SoundManager::Instance) sound->PlayAudioBomb();
        game->Vibrate(70);
    }
    game->Vibrate(80);
    if (lost) {
        game->Lose(1);
        return;
    }
    // The first bomb win counts at once; the win screen follows after the game's delay.
    Pelican::SaveStep::Run("Bomb win", [this] { engine().prefs().SetInt(kTutKey, 1); });
    game->Win(game->isChallenge ? 0 : 1);
}

}  // namespace Challenge::PassBomb
