/*
 * Runs the blind-bag tab: it sells one bag or ten for stars, gives a free bag after a rewarded
 * video, and starts the opening screen. Both ways of getting a bag end in OpenBlindBag, inside a
 * SaveStep that also covers the payment or the daily count. The free bag rests on clicksToday and
 * nextResetTime, which LoadData reads and SaveData writes together. Update counts down to the
 * reset, while UpdateButtonState brings the free button in line with that state.
 */
#include "hub/blindbag/UIBlindBag.h"

#include <cmath>
#include <cstdio>

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/blindbag/UIGiftBlindBag.h"
#include "hub/blindbag/UIOpenBlindBag.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/top/UiTop.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/Analytics.h"

namespace TobiRK::Minigame::BlindBag {
namespace {

NavigationBar* Nav() {
    auto* ui = Pelican::UI::UiController::Current();
    return ui ? ui->NavigationBar.get() : nullptr;
}

// Without a player store the balance counts as 0, so the tutorial hand stays hidden as long as a
// bag costs something.
int Stars() {
    auto* store = Pelican::PlayerDataManager::Instance();
    return store ? store->GetStar() : 0;
}

}  // namespace

// Show calls this too, so the flag keeps the listeners from being added twice, which would make
// one tap buy two bags. The listeners hold a Ref and test it before they call back into the
// screen.
void UIBlindBag::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<UIBlindBag> self = this;
    if (btnVideoOpen)
        btnVideoOpen->onClick.AddListener([self] {
            if (self) self->OnButtonClickBtnVideoOpen();
        });
    if (btnStampOpen)
        btnStampOpen->onClick.AddListener([self] {
            if (self) self->OnButtonClickBtnStampOpen();
        });
    if (btnStampOpenX10)
        btnStampOpenX10->onClick.AddListener([self] {
            if (self) self->OnButtonClickBtnStampOpenX10();
        });
}

void UIBlindBag::Show(bool isShown, bool isShowAni) {
    Start();
    UICanvas::Show(isShown, isShowAni);
    if (isShown) Init();
}

// Runs each time the screen is shown. The hand appears only for a player who can afford one bag
// and has not yet bought with stars. LoadData has to come before UpdateButtonState, which reads
// the count and the reset time.
void UIBlindBag::Init() {
    auto& prefs = engine().prefs();
    if (objTutHand)
        objTutHand->SetActive(Stars() >= dataBlindBag.priceStampUnpack &&
                              prefs.GetInt("FirstClickBtnBB", 0) == 0);
    if (txtStampBtn) txtStampBtn->setText(std::to_string(dataBlindBag.priceStampUnpack));
    if (txtStampBtnX10) txtStampBtnX10->setText(std::to_string(dataBlindBag.priceStampUnpackX10));
    LoadData();
    UpdateButtonState();
}

void UIBlindBag::OnButtonClickBtnStampOpen() {
    BuyWithStars(false);
}

void UIBlindBag::OnButtonClickBtnStampOpenX10() {
    BuyWithStars(true);
}

// All checks come before the first change: with no store, an empty table or too few stars, nothing
// is charged and no flag is set. Too few stars lead to the shop instead.
void UIBlindBag::BuyWithStars(bool isX10) {
    Pelican::SoundManager::PlayClick();
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    if (dataBlindBag.itemGets.empty()) {
        engine::Log::Error("UIBlindBag: the blind-bag table is empty; no bag is sold.");
        return;
    }
    int price = isX10 ? dataBlindBag.priceStampUnpackX10 : dataBlindBag.priceStampUnpack;
    if (store->GetStar() < price) {
        Quillo::Minigame::LobbyDecoration::UiTop::OpenShopStamp();
        return;
    }
    auto& prefs = engine().prefs();
    prefs.SetInt("FirstClickBtnBB", 1);
    prefs.SetInt("FirstTutBlindBox", 1);
    if (objTutHand) objTutHand->SetActive(false);
    // The stars and the gifts the opening hands out are saved as one step.
    Pelican::SaveStep::Run("Blind bag", [&] {
        store->AddStar(-price);
        store->SetTotalStampSpend(price);
        // Logged after the total has been updated, so the event carries the value that includes
        // this purchase.
        Analytics::LogEventSpendStamp(price, kSpendPosition, store->GetTotalStampSpend());
        // The badges are checked after the stars are taken, so they reflect the new balance.
        if (auto* nav = Nav()) {
            nav->CheckNotiStory();
            nav->CheckNotiBlindBag();
        }
        OpenBlindBag(isX10);
    });
    // The payment may have brought the balance below the price of one bag, which changes how the
    // free button is animated.
    UpdateButtonState();
    Analytics::LogEventByNameMKT(isX10 ? "open_blind_bag_x10" : "open_blind_bag_x1");
}

// The limit and the table are checked before the video, so nobody watches one without a bag to
// give. Nothing is counted here; that happens in OnFreeBag, when the reward arrives.
void UIBlindBag::OnButtonClickBtnVideoOpen() {
    Pelican::SoundManager::PlayClick();
    if (clicksToday >= maxClicksPerDay) return;
    if (dataBlindBag.itemGets.empty()) {
        engine::Log::Error("UIBlindBag: the blind-bag table is empty; no free bag is given.");
        return;
    }
    engine::Ref<UIBlindBag> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnFreeBag();
        },
        kVideoPlacement, true);
}

void UIBlindBag::OnFreeBag() {
    // The day's count of free bags and the gift the bag gives are saved as one step.
    Pelican::SaveStep::Run("Free blind bag", [&] {
        clicksToday += 1;
        SaveData();
        OpenBlindBag(false);
    });
    UpdateButtonState();
    if (auto* nav = Nav()) nav->CheckNotiBlindBag();
    UpdateButtonState();
}

// Prepares the opening screen for one bag or ten. The pack flag is set before Show, so the screen
// already knows its mode when it appears. Only the cards in use get Init: the single card for one
// bag, the ten others for a pack, and the unused ones are just hidden.
void UIBlindBag::OpenBlindBag(bool isClickX10) {
    UIOpenBlindBag* open = uiOpenBlindBag.get();
    if (!open) {
        engine::Log::Error("UIBlindBag: no opening screen.");
        return;
    }
    if (objBlindBagDemo) objBlindBagDemo->SetActive(false);
    open->isOpenX10Pack = isClickX10;
    open->Show(true, true);
    open->ShowPackAnimX10(isClickX10);
    if (!isClickX10) {
        for (auto& card : open->uiGiftBlindBagX10)
            if (card) card->gameObject()->SetActive(false);
        if (auto* card = open->uiGiftBlindBag.get()) {
            card->gameObject()->SetActive(false);
            card->Init(false);
        }
        return;
    }
    for (auto& card : open->uiGiftBlindBagX10) {
        if (!card) continue;
        card->gameObject()->SetActive(false);
        card->Init(true);
    }
    if (auto* card = open->uiGiftBlindBag.get()) card->gameObject()->SetActive(false);
    // Holder 0 stays in the centre with the main bag. Odd holders go left and even ones right:
    // holder 1 to -90, 2 to 180, 3 to -180 and 9 to -450. The scale shrinks by a tenth per holder,
    // from 0.9 for the first to about 0.39 for the ninth.
    for (size_t p = 1; p < open->pointDads.size(); ++p) {
        engine::RectTransform* holder = open->pointDads[p].get();
        if (!holder) continue;
        holder->setAnchoredPosition({0, 0});
        float x = moveDistance * static_cast<float>(p / 2 + 1) * (p % 2 ? -1.0f : 1.0f);
        engine::Tweens::DOAnchorPos(holder, {x, -400.0f}, moveDuration).SetEase(engine::Ease::OutQuad);
        float s = std::pow(scaleFactor, static_cast<float>(p));
        engine::Tweens::DOScale(holder->transform(), s, moveDuration).SetEase(engine::Ease::OutQuad);
    }
}

engine::DateTime UIBlindBag::Now() {
    return engine().clock().Now();
}

// Restores the free bag's state and applies a reset that fell due while the screen was not
// running. An unreadable time keeps the stored count, so a used bag stays used until the new reset
// time.
void UIBlindBag::LoadData() {
    auto& prefs = engine().prefs();
    clicksToday = prefs.GetInt("ClicksTodayVidBB", 0);
    std::string stored = prefs.GetString("NextResetTime", "");
    if (stored.empty()) {
        SetNextResetTime();
    } else if (auto parsed = engine::DateTime::TryParse(stored)) {
        nextResetTime = *parsed;
    } else {
        engine::Log::Error("UIBlindBag: the free bag's reset time \"" + stored +
                           "\" cannot be read; it comes back at the next midnight.");
        SetNextResetTime();
        SaveData();
    }
    if (Now() >= nextResetTime) ResetDailyClicks();
}

void UIBlindBag::SaveData() {
    auto& prefs = engine().prefs();
    prefs.SetInt("ClicksTodayVidBB", clicksToday);
    prefs.SetString("NextResetTime", nextResetTime.ToString());
}

void UIBlindBag::SetNextResetTime() {
    // Cuts the time of day off and adds a day: 14:30 today gives 00:00 tomorrow. Because it starts
    // from now, an absence of several days needs just one reset.
    nextResetTime = Now().Date().AddDays(1);
}

// The new time is set before saving, so the stored pair never joins a fresh count with an expired
// time.
void UIBlindBag::ResetDailyClicks() {
    clicksToday = 0;
    SetNextResetTime();
    SaveData();
    UpdateButtonState();
}

// The free button pulses only when the bag is free and the stars do not cover one bag. In the
// other cases it pops in from zero, and each call starts that animation anew, so do not call this
// every frame.
void UIBlindBag::UpdateButtonState() {
    bool isFree = clicksToday < maxClicksPerDay;
    if (btnVideoOpen) btnVideoOpen->setInteractable(isFree);
    if (imgVideoOpen && spriteBGVideo.size() > 1)
        imgVideoOpen->setSprite(engine::SpriteLibrary::Load(spriteBGVideo[isFree ? 0 : 1]));
    if (objIconVideo) objIconVideo->SetActive(isFree);
    if (isFree) {
        if (buttonText) buttonText->setText("X1 FREE");
        if (Stars() < dataBlindBag.priceStampUnpack) {
            PlayScale();
            return;
        }
    } else if (buttonText) {
        buttonText->setText(FormatTimeRemaining(nextResetTime - Now()));
    }
    ScaleFromZero();
}

// Has work to do only while the free bag is used up.
void UIBlindBag::Update() {
    if (clicksToday < maxClicksPerDay) return;
    engine::TimeSpan left = nextResetTime - Now();
    if (left.milliseconds <= 0) {
        ResetDailyClicks();
        return;
    }
    if (buttonText) buttonText->setText(FormatTimeRemaining(left));
    // Runs once if the button is still active although the bag is used. Switching it off at the
    // end closes this branch; otherwise the pop-in would restart each frame.
    if (btnVideoOpen && btnVideoOpen->interactable()) {
        if (imgVideoOpen && spriteBGVideo.size() > 1)
            imgVideoOpen->setSprite(engine::SpriteLibrary::Load(spriteBGVideo[1]));
        if (objIconVideo) objIconVideo->SetActive(false);
        ScaleFromZero();
        btnVideoOpen->setInteractable(false);
    }
}

// Rounds down to whole seconds and shows negative spans as zero: 3,725,000 ms becomes 01:02:05.
// Hours are not wrapped at 24.
std::string UIBlindBag::FormatTimeRemaining(engine::TimeSpan span) {
    long long total = span.milliseconds / 1000;
    if (total < 0) total = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
    return text;
}

// The tween is stopped first, or it would overwrite the restored scale.
void UIBlindBag::ResetScale() {
    scaleTween.Kill();
    if (btnVideoOpen) btnVideoOpen->transform()->setLocalScale(originalScale);
}

// Swings between the original size and 1.1 times it until the tween is killed. Starting from
// originalScale keeps the size from creeping up when a pulse is interrupted halfway.
void UIBlindBag::PlayScale() {
    if (!btnVideoOpen) return;
    scaleTween.Kill();
    btnVideoOpen->transform()->setLocalScale(originalScale);
    scaleTween = engine::Tweens::DOScale(btnVideoOpen->transform(), originalScale * 1.1f, 1.0f)
                     .SetEase(engine::Ease::OutQuad)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

// Also ends a running pulse, which would otherwise go on forever and fight over the scale. OutBack
// carries the button slightly past its size before it settles.
void UIBlindBag::ScaleFromZero() {
    if (!btnVideoOpen) return;
    scaleTween.Kill();
    btnVideoOpen->transform()->setLocalScale({0, 0, 0});
    scaleTween = engine::Tweens::DOScale(btnVideoOpen->transform(), originalScale, 0.5f)
                     .SetEase(engine::Ease::OutBack);
}

}  // namespace TobiRK::Minigame::BlindBag
