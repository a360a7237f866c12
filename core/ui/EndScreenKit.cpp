#include "core/ui/EndScreenKit.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "hub/currency/CurrencyManager.h"
#include "hub/ui/PopupRateGame.h"
#include "hub/ui/UISetting.h"
#include "hub/ui/UiController.h"
#include "minigames/satisfying/LoadManager.h"
#include "minigames/soccer/SimpleLevelMenuManager.h"
#include "services/ads/PopUpPackSpam.h"
#include "services/ads/PopupPackIAP.h"

void EndScreenKit::MoveRectTransform(engine::RectTransform* rect, float targetPosY, bool isDotweenMove,
                                     float duration) {
    if (!rect) return;
    if (!isDotweenMove) {
        engine::Vector2 p = rect->anchoredPosition();
        rect->setAnchoredPosition({p.x, targetPosY});
        return;
    }
    engine::Ref<engine::RectTransform> ref(rect);
    engine::Tween::To(
        rect, [ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
        [ref](float y) {
            if (!ref) return;
            engine::Vector2 p = ref->anchoredPosition();
            ref->setAnchoredPosition({p.x, y});
        },
        targetPosY, duration)
        .SetUpdate(true);
}

void EndScreenKit::CountFirstPlay() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    if (!gm || !store) return;
    if (!store->IsFireEventPlayedMinigames(gm->CurrentMinigamePlaying)) {
        store->SetNumberGamesPlayed();
        store->SetFireEventPlayedMinigames(gm->CurrentMinigamePlaying);
    }
}

void EndScreenKit::SetContinueFlags(bool withTaskIndex) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    engine::Engine* e = engine::Engine::Current();
    if (!gm || !e) return;
    if (gm->levelNow == static_cast<int>(LEVEL_NAME::LVL_SOCCER_WC)) {
        SimpleLevelMenuManager* menu = SimpleLevelMenuManager::Instance();
        bool campaign = menu && menu->gameMode == Soccer::GameMode::SINGLE;
        e->prefs().SetInt(std::string("Continue_Level_Soccer_") + (campaign ? "Campaign" : "Pvp"), 1);
    } else if (gm->levelNow == static_cast<int>(LEVEL_NAME::LVL_MORAVIND)) {
        e->prefs().SetInt("continue_level_moravinth", 1);
        if (!withTaskIndex) return;
        LoadManager* loader = LoadManager::Instance();
        int index = 0;
        try {
            if (!loader) throw std::invalid_argument("no loader");
            index = std::stoi(loader->levelInfo.levelId);
        } catch (const std::exception&) {
            engine::Log::Warning(
                "The satisfying task being played has no readable index; continuing with 0.");
        }
        e->prefs().SetInt("continue_level_next_moravinth", index);
    }
}

void EndScreenKit::PlayJingle(bool isWin) {
    Pelican::SoundManager* sound = Pelican::SoundManager::Instance();
    if (!sound) return;
    sound->StopSound(Pelican::GameSound::BGM);
    if (isWin)
        sound->PlaySoundWin();
    else
        sound->PlaySoundLose();
}

void EndScreenKit::StopFx2AndClick() {
    StopFx2();
    Click();
}

void EndScreenKit::Click() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

void EndScreenKit::StopFx2() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->StopFxSound2();
}

void EndScreenKit::CloseRightSide() {
    if (auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance())
        currency->CloseRightSide();
}

void EndScreenKit::ShowRatePopup() {
    if (auto* rate = Pelican::UI::PopupRateGame::Instance()) rate->Show();
}

bool EndScreenKit::IsRatePopupShowing() {
    using Pelican::UI::PopupRateGame;
    // Asking must not create the popup: one that was never shown is not showing.
    if (!PopupRateGame::Instantiated()) return false;
    PopupRateGame* rate = PopupRateGame::Instance();
    return rate && rate->IsShow();
}

namespace {

Pelican::UI::UiController* Ui() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->uiController.get() : nullptr;
}

}  // namespace

void EndScreenKit::OpenSettings() {
    Pelican::UI::UiController* ui = Ui();
    if (!ui || !ui->uISetting) {
        engine::Log::Error("The settings screen is missing from the UI controller.");
        return;
    }
    ui->uISetting->Open();
}

void EndScreenKit::OpenNoAdsPopup() {
    Pelican::UI::UiController* ui = Ui();
    if (!ui || !ui->PopupPackIAP) {
        engine::Log::Error("The no-ads pack popup is missing from the UI controller.");
        return;
    }
    ui->PopupPackIAP->Show(true, true);
}

void EndScreenKit::OpenNoAdsForeverOffer() {
    Pelican::UI::UiController* ui = Ui();
    if (!ui || !ui->PopUpPackSpam) {
        engine::Log::Error("The no-ads offer popup is missing from the UI controller.");
        return;
    }
    ui->PopUpPackSpam->Show(true, true);
    ui->PopUpPackSpam->InitPackForever();
}
