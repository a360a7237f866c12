/*
 * Pays out a won level once and moves on to the next load. Init must run for each win: it sets the
 * gold, lays out the buttons for the shown level and clears done_. The player then takes the plain
 * gold or the multiplied gold, and whichever path finishes first sets done_, pays and starts GoOn.
 * Meanwhile Update keeps the bonus labels on the bar's current value.
 */
#include "hub/legacy/UiWin.h"

#include <string>

#include "core/data/PelicanDataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/legacy/ForceBar.h"
#include "hub/ui/PopupRateGame.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican::UI {
namespace {

int ShownLevel() {
    auto* gm = GameManager::Instance();
    // The fallback of 1 gives the first-level layout, where the bonus is free.
    return gm && gm->DataLevel() ? gm->DataLevel()->DisplayLevel() : 1;
}

void AddGold(int amount, const std::string& position) {
    if (auto* gm = GameManager::Instance())
        if (auto* profile = gm->GetProfile()) profile->AddGold(amount, position);
}

int Multiplier(const engine::Ref<ForceBar>& bar) {
    // Without a bar the bonus is the plain gold.
    return bar ? bar->GetValue() : 1;
}

}  // namespace

void UiWin::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<UiWin> self = this;
    if (btnCollectGold)
        btnCollectGold->onClick.AddListener([self] {
            if (self) self->OnClickBtnNoThank();
        });
    if (btnX3Coin)
        btnX3Coin->onClick.AddListener([self] {
            if (self) self->OnClickBtnX3Coin();
        });
}

void UiWin::Init(int levelGold) {
    Start();
    done_ = false;
    if (objFx) objFx->SetActive(false);
    // CalculateGold is virtual and sets gold, so it has to run before the label below reads it.
    CalculateGold(levelGold);
    if (txtCoin) txtCoin->setText("COLLECT " + std::to_string(gold));
    if (btnX3Coin) btnX3Coin->gameObject()->SetActive(true);
    if (btnCollectGold) btnCollectGold->setInteractable(false);
    int shown = ShownLevel();
    auto& prefs = engine().prefs();
    // The rating popup is asked for once, from shown level 3 on. The preference is stored before
    // the delay, so leaving the screen early does not bring the request back.
    if (prefs.GetInt(Pelican::PlayerDataManager::ShowRateKey, 0) == 0 && shown > 2) {
        prefs.SetInt(Pelican::PlayerDataManager::ShowRateKey, 1);
        StartCoroutine(Delayed(0.5f, [] {
            if (auto* rate = PopupRateGame::Instance()) rate->Show();
        }));
    }
    engine::Ref<engine::SceneObject> fx = objFx;
    // The effect was switched off above and comes on half a second later, so it starts anew with
    // each win.
    StartCoroutine(Delayed(0.5f, [fx] {
        if (fx) fx->SetActive(true);
    }));
    // On shown level 1 the bonus is free and the collect button is hidden, leaving one choice.
    // From level 2 on the bonus needs a video and the plain collect is offered beside it.
    isShowAd = shown > 1;
    if (btnX3Coin) {
        engine::Transform* t = btnX3Coin->transform();
        if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(shown > 1);
        if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(shown < 2);
    }
    if (btnCollectGold) {
        btnCollectGold->gameObject()->SetActive(shown > 1);
        btnCollectGold->setInteractable(true);
    }
}

void UiWin::Update() {
    // With 50 gold and the bar at 3 the labels read "+150".
    std::string bonus = std::string("+").append(std::to_string(Multiplier(forceBar) * gold));
    if (txtCoinBonus) txtCoinBonus->setText(bonus);
    if (txtCoinBonusFree) txtCoinBonusFree->setText(bonus);
}

void UiWin::OnClickBtnNoThank() {
    // Guards against a second payment, whether from a repeated click or from a video reward that
    // already paid.
    if (done_) return;
    done_ = true;
    if (auto* sound = SoundManager::Instance()) sound->PlayFxSound(GameSound::RewardClick);
    if (btnCollectGold) btnCollectGold->setInteractable(false);
    AddGold(gold, "end_game");
    StartCoroutine(GoOn());
}

void UiWin::OnClickBtnX3Coin() {
    // The free bonus goes straight to the payout that a finished video would reach.
    if (!isShowAd) {
        OnRewardVideo();
        return;
    }
    engine::Ref<UiWin> self = this;
    PelicanAdManager::ShowAdsReward(
        [self] {
            if (self && self->IsShow()) self->OnRewardVideo();
        },
        kVideoPlacement, true);
}

void UiWin::OnRewardVideo() {
    // The player may have collected the plain gold while the video was pending; the reward then
    // adds nothing.
    if (done_) return;
    done_ = true;
    if (btnX3Coin) btnX3Coin->gameObject()->SetActive(false);
    if (btnCollectGold) btnCollectGold->setInteractable(false);
    // The bar is stopped before its value is read for the payout.
    if (forceBar) forceBar->StopRunning();
    AddGold(gold * Multiplier(forceBar), "video_reward_end_game");
    if (auto* sound = SoundManager::Instance()) sound->PlaySoundReward();
    StartCoroutine(GoOn());
}

engine::Routine UiWin::GoOn() {
    co_await Yielders::Get(0.5f);
    OnBackPressed();
    if (auto* gm = GameManager::Instance()) gm->LoadLevel();
}

// The action is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
engine::Routine UiWin::Delayed(float seconds, std::function<void()> action) {
    co_await Yielders::Get(seconds);
    if (action) action();
}

}  // namespace Pelican::UI
