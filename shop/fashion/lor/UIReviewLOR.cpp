/*
 * Runs a two-sided contest on one shared bar, from a countdown through timed pushes to a winner.
 * Show(true) calls Setup, which dresses both characters, resets the stage and enters Wait;
 * WaitRoutine leads on to Scoring. There HandlePlayerClickTap pushes for the player and
 * ScoringRoutine for the opponent, until the bar reaches an end or the timer started in Setup
 * fires. ChangeState starts and stops the work of each state, so changes have to go through it.
 * ResultRoutine then hands the player's character to picturing or offers a retry.
 */
#include "shop/fashion/lor/UIReviewLOR.h"

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/ui/kit/widgets/SyncTextSize.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"
#include "shop/fashion/CharacterAnimation.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/lor/BattleEvents.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "shop/fashion/lor/UIButtonTap.h"
#include "shop/fashion/lor/UICharacterInfo.h"
#include "shop/fashion/lor/UIPicturingLOR.h"
#include "shop/fashion/lor/UIVersusBar.h"

namespace Pelican::LeftOrRight {

namespace {

// Accepts null so optional scene references need no test. Callers holding a component still check
// it first, because they call gameObject() on it.
void Active(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Keeps the starting positions before ResultRoutine can slide a winner to the centre. The
// registered strings are the keys for Invoke, InvokeRepeating and CancelInvoke, so the spelling
// must match in all of them.
void UIReviewLOR::Awake() {
    if (playerContent) playerOrigin_ = playerContent->anchoredPosition();
    if (opponentContent) opponentOrigin_ = opponentContent->anchoredPosition();
    RegisterInvokable("ChangeStateReview", [this] { ChangeStateReview(); });
    RegisterInvokable("HandlePlayerClickTap", [this] { HandlePlayerClickTap(); });
}

void UIReviewLOR::Start() {
    if (btnRetry) btnRetry->onClick.AddListener([this] { OnClickRetry(); });
}

void UIReviewLOR::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    Active(imgBg, isShown);
    if (!isShown) return;
    Active(btnRetry ? btnRetry->gameObject() : nullptr, false);
    Setup();
    if (uiVersusBar) uiVersusBar->SetValue(0.5f);
    // Completed tap sequences add to the repeating pushes; HandlePlayerClickTap ignores them
    // outside Scoring.
    if (uiButtonTap) uiButtonTap->RegisterCompleteSequenceAction([this] { HandlePlayerClickTap(); });
}

void UIReviewLOR::Setup() {
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    if (playerInfo && data) playerInfo->Setup(data->GetChosenAvatar(), data->GetPlayerName());
    if (opponentInfo && lor) {
        opponentInfo->Setup(lor->OpponentOutfit(), lor->OpponentName());
        if (CharacterManager* c = opponentInfo->Character(); c && c->skinChanger)
            c->skinChanger->SetColorSkinDefault();
        opponentInfo->SetHairRandom();
    }
    if (playerInfo && opponentInfo) SyncTextSize::Sync({playerInfo->TxtName(), opponentInfo->TxtName()});
    if (player && lor) {
        if (player->skinChanger) player->skinChanger->SetColorSkinDefault();
        LevelManagerLOR::ChangeCharacterSkin(*player, lor->GetChosenClothes());
    }
    if (opponent && lor) {
        if (opponent->skinChanger) opponent->skinChanger->SetColorSkinDefault();
        // The clothes are asked for by the opponent's gender and lor->endPhase. Without level data
        // this step is skipped and the opponent is not re-dressed.
        if (DataLevelLOR* level = lor->GetDataLevelLOR())
            LevelManagerLOR::ChangeCharacterSkin(
                *opponent, level->GetRandomOutfitClothes(opponent->gender, lor->endPhase));
        if (opponent->characterAnimation) opponent->characterAnimation->PlayAnimation(AnimType::idle);
    }
    Active(lights, false);
    Active(contentWinner, false);
    Active(playerCrown, false);
    Active(opponentCrown, false);
    // ResultRoutine leaves the winner at centerPos and both contents rescaled, so each new duel
    // has to undo that.
    for (auto [content, origin] :
         {std::pair{playerContent, playerOrigin_}, std::pair{opponentContent, opponentOrigin_}})
        if (content) {
            content->setAnchoredPosition(origin);
            content->transform()->setLocalScale({contentNormalScale, contentNormalScale, 1});
        }
    SetEmojis(false);
    Active(opponent ? opponent->gameObject() : nullptr, false);
    Active(uiButtonTap ? uiButtonTap->gameObject() : nullptr, false);
    Active(uiVersusBar ? uiVersusBar->gameObject() : nullptr, false);
    Active(Comments, false);
    if (player && player->characterAnimation) player->characterAnimation->PlayAnimation(AnimType::idle);
    // Written directly because ChangeState refuses to leave Result; without this a second duel
    // would never enter Wait.
    state_ = ReviewState::None;
    ChangeState(ReviewState::Wait);
    // The time runs from here, countdown included: with the defaults, 12 s less 3 s of countdown
    // and a 0.25 s pause leaves about 8.75 s of scoring.
    Invoke("ChangeStateReview", scoringLifeTime);
}

void UIReviewLOR::SetEmojis(bool on) {
    for (engine::ParticleSystem* emoji : {playerEmoji.get(), opponentEmoji.get()})
        if (emoji) emoji->gameObject()->SetActive(on);
}

// The callers split totalRateOverTime by the bar: 20 at a fill of 0.6 gives the player 12 and the
// opponent 8. GetFillAmount stays within 0.2 to 0.8, so with that total each computed rate lies
// between 4 and 16.
void UIReviewLOR::SetEmojiRate(const engine::Ref<engine::ParticleSystem>& emoji, float rate) {
    if (engine::ParticleSystem* effect = emoji.get()) effect->emission.rateOverTime = rate;
}

void UIReviewLOR::ChangeState(ReviewState state) {
    if (state == state_) return;
    // The result is final: nothing leads out of it.
    if (state_ == ReviewState::Result) return;
    // Stored before the switch because HandlePlayerClickTap tests it, and the Scoring case
    // schedules that method with no delay.
    state_ = state;
    switch (state) {
        case ReviewState::Wait:
            waitRoutine_ = StartCoroutine(WaitRoutine());
            break;
        case ReviewState::Scoring:
            scoringRoutine_ = StartCoroutine(ScoringRoutine());
            InvokeRepeating("HandlePlayerClickTap", 0.0f, playerClickCoolDown);
            break;
        case ReviewState::Result: {
            Active(uiButtonTap ? uiButtonTap->gameObject() : nullptr, false);
            Active(uiVersusBar ? uiVersusBar->gameObject() : nullptr, false);
            Active(Comments, false);
            SetEmojis(false);
            // An even bar goes to the player, and a missing bar counts as a loss.
            playerWon_ = uiVersusBar && uiVersusBar->GetFillAmount() >= 0.5f;
            // Everything that could still move the bar or change the state stops here.
            if (waitRoutine_) StopCoroutine(waitRoutine_);
            // Still set when the timer or a player push ended the duel; ScoringRoutine clears it
            // before ending the duel itself.
            if (scoringRoutine_) StopCoroutine(scoringRoutine_);
            waitRoutine_ = scoringRoutine_ = {};
            CancelInvoke("HandlePlayerClickTap");
            CancelInvoke("ChangeStateReview");
            if (SoundManagerFashion* sound = SoundManagerFashion::Instance())
                playerWon_ ? sound->PlaySoundWinLOR() : sound->PlaySoundLoseLOR();
            StartCoroutine(ResultRoutine(playerWon_));
            break;
        }
        case ReviewState::None:
            break;
    }
}

// Counts down in whole seconds: waitTime 3 shows 0:03, 0:02 and 0:01, and a fraction is cut off.
// The zero before the number is fixed, which suits values below 10.
engine::Routine UIReviewLOR::WaitRoutine() {
    Active(waitForOpponentContent, true);
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundTimerLOR();
    int elapsed = 0;
    while (elapsed < static_cast<int>(waitTime)) {
        if (txtWaitingTimer)
            txtWaitingTimer->setText("0:0" + std::to_string(static_cast<int>(waitTime) - elapsed));
        co_await engine::WaitSeconds(1.0f);
        ++elapsed;
    }
    co_await engine::WaitSeconds(0.25f);
    Active(waitForOpponentContent, false);
    Active(opponent ? opponent->gameObject() : nullptr, true);
    // Cleared before moving on, so the Result case does not try to stop a finished routine.
    waitRoutine_ = {};
    ChangeState(ReviewState::Scoring);
}

// Sets the stage for the duel, then plays the opponent as a loop of random waits and pushes. The
// loop ends when its own push gets a non-zero answer or when ChangeState stops it.
engine::Routine UIReviewLOR::ScoringRoutine() {
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlayMusicDanceLOR();
    Active(uiButtonTap ? uiButtonTap->gameObject() : nullptr, true);
    Active(uiVersusBar ? uiVersusBar->gameObject() : nullptr, true);
    Active(Comments, true);
    SetEmojis(true);
    for (CharacterManager* c : {player, opponent})
        if (c && c->characterAnimation) c->characterAnimation->PlayAnimation(AnimType::dance);
    Active(lights, true);
    while (true) {
        co_await engine::WaitSeconds(
            engine().random().Range(opponentClickCoolDown.x, opponentClickCoolDown.y));
        // With no bar to push, the loop idles until the timer from Setup ends the duel.
        if (!uiVersusBar) continue;
        SetEmojiRate(opponentEmoji, totalRateOverTime * (1.0f - uiVersusBar->GetFillAmount()));
        if (uiVersusBar->UpdateVersusBar(-1) != 0) {
            SetEmojis(false);
            // This routine is still running, so its handle is dropped to keep the Result case from
            // stopping it from within.
            scoringRoutine_ = {};
            ChangeState(ReviewState::Result);
            co_return;
        }
    }
}

// Any non-zero answer ends the duel, whichever end it names; the Result case reads the winner from
// the bar itself.
void UIReviewLOR::HandlePlayerClickTap() {
    if (state_ != ReviewState::Scoring || !uiVersusBar) return;
    int result = uiVersusBar->UpdateVersusBar(1);
    SetEmojiRate(playerEmoji, totalRateOverTime * uiVersusBar->GetFillAmount());
    if (result != 0) ChangeState(ReviewState::Result);
}

// The first wait equals the 0.5 s of the tweens, so the lights go out and the loser cries once the
// winner is in place.
engine::Routine UIReviewLOR::ResultRoutine(bool playerWins) {
    engine::RectTransform* winner = playerWins ? playerContent : opponentContent;
    engine::RectTransform* loser = playerWins ? opponentContent : playerContent;
    Active(playerWins ? playerCrown : opponentCrown, true);
    if (winner) {
        if (centerPos) engine::Tweens::DOAnchorPosX(winner, centerPos->anchoredPosition().x, 0.5f);
        engine::Tweens::DOScale(winner->transform(), contentWinScale, 0.5f);
    }
    if (loser) {
        loser->transform()->SetAsFirstSibling();
        engine::Tweens::DOScale(loser->transform(), contentLoseScale, 0.5f);
    }
    co_await engine::WaitSeconds(0.5f);
    Active(lights, false);
    Active(contentWinner, true);
    CharacterManager* loserCharacter = playerWins ? opponent : player;
    if (loserCharacter && loserCharacter->characterAnimation)
        loserCharacter->characterAnimation->PlayAnimation(AnimType::cry);
    if (playerWins) {
        // No wait lies between closing this screen and opening picturing, so the hand-over
        // completes in one step of the routine.
        co_await engine::WaitSeconds(5.0f);
        Show(false, true);
        if (picturing) {
            picturing->Show(true, true);
            picturing->Setup(player, 0);
        }
    } else {
        Active(btnRetry ? btnRetry->gameObject() : nullptr, true);
    }
}

void UIReviewLOR::OnClickRetry() {
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundBtnClick(true);
    Show(false, true);
    LoadLevel();
}

// The reported level is LevelLOR() plus one, so 4 is sent as 5, and a missing manager gives 1. It
// is read before LoadLevelReplay, so the event names the level just lost.
void UIReviewLOR::LoadLevel() {
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    int level = (lor ? lor->LevelLOR() : 0) + 1;
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->LoseLevelEvent(level, BattleGameMode(), REASON_LOSE::STUCK_LEVEL);
    if (GameManager* gm = GameManager::Instance()) gm->LoadLevelReplay();
    PelicanAdManager::ShowInterstitialGameFashionMagic("inter_replay_lose_normal");
}

void UIReviewLOR::SetBundleOutfit(const DataSkinSO& specialBundle) {
    if (!player || !player->skinChanger) return;
    // EquipSkin gets pointers to these locals, which are valid only until this method returns.
    auto skins = specialBundle.GetSkins(Gender::Female);
    auto colors = specialBundle.GetSkinColor(Gender::Female);
    player->skinChanger->EquipSkin(&skins, &colors, false);
}

}  // namespace Pelican::LeftOrRight
