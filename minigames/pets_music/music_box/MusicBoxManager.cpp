/*
 * Runs a music box session: it builds the play screen for a theme, tracks the selected character,
 * places instruments and keeps their loops in step. One character is the conductor; the first
 * instrument starts at once, and later ones wait in queuedEntities until Update sees the
 * conductor's time jump back. When the conductor is stripped, its event makes FindConductor choose
 * another. SetUp has to finish before the rest has a screen to work on, and ReturnToMenu tears
 * that screen down. Update also drives the control panel, the tutorial, the ads and the star
 * bonus.
 */
#include "minigames/pets_music/music_box/MusicBoxManager.h"

#include <algorithm>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "hub/currency/CurrencyManager.h"
#include "minigames/pets_music/music_box/FadeHandPointer.h"
#include "minigames/pets_music/music_box/MBEntityInstrument.h"
#include "minigames/pets_music/music_box/MBThemeCompCtrl.h"
#include "minigames/pets_music/music_box/MusicBoxEntity.h"
#include "minigames/pets_music/music_box/MusicBoxMenuUI.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/GameService.h"
#include "services/analytics/SDKManager.h"

namespace Minigame::KirPA {

namespace {

MusicBoxGeneral General(const MusicBoxTheme& theme) {
    MusicBoxGeneral g;
    g.themeName = theme.themeName;
    // Kept as integers, which is how UnlockInstrument and the palette buttons look them up.
    for (InstrumentType t : theme.lockedInstruments) g.lockedInstruments.push_back(static_cast<int>(t));
    return g;
}

}  // namespace

void MusicBoxManager::Awake() {
    Instance = this;
    showTutorial_ = !engine().prefs().HasKey(kTutorialKey);
}

void MusicBoxManager::OnEnable() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // The main camera is off while the music box is open; OnDestroy turns it on again.
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(false);
    showCtrlPanel = false;
}

void MusicBoxManager::OnDestroy() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
    // Another manager may have taken over Instance by now, and its pointer must stay.
    if (Instance.get() == this) Instance = nullptr;
}

std::string MusicBoxManager::Label() const {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    std::string name = gm ? gm->RunningMinigameName() : std::string(kWord);
    return name.append("_").append(currentTheme_.themeName);
}

void MusicBoxManager::SetUp(const MusicBoxTheme& theme) {
    // A second request during loading is dropped; the routine clears loading_ on both of its
    // exits.
    if (loading_) return;
    StartCoroutine(SetUpRoutine(theme));
}

// Takes the theme by value because the routine goes on over later frames, when the caller's object
// may be gone.
engine::Routine MusicBoxManager::SetUpRoutine(MusicBoxTheme theme) {
    loading_ = true;
    if (resetCappingTime) {
        Pelican::PelicanAdManager::InitCappingTime();
        resetCappingTime = false;
    }
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    engine::Ref<MusicBoxMenuUI> menu = menuUI;
    if (ui) {
        ui->OpenLoading(true, [menu] {
            if (menu) menu->Show(false);
        });
        if (GameService* gs = GameService::Instance())
            autoHideCtrlPanel = gs->GetBoolValue("auto_hide_ctrl_panel", true);
        else
            autoHideCtrlPanel = true;
    } else if (menu) {
        menu->Show(false);
    }
    // The old conductor and queue belong to the screen about to be destroyed, so they are
    // forgotten before it goes.
    queuedEntities.clear();
    conductor = nullptr;
    conductorToken_ = 0;
    ReleasePlayScreen();

    currentTheme_ = theme;
    hasTheme_ = true;
    co_await engine::NextFrame();  // the play screen is instantiated
    engine::SceneObject* screen = playData && holder ? playData(currentTheme_, holder->transform()) : nullptr;
    // On failure the loading cover is closed and the menu shown again, so the player can pick
    // another theme.
    if (!screen) {
        engine::Log::Error("MusicBox: the play screen of " + currentTheme_.themeName +
                           " could not be built.");
        if (ui) ui->OpenLoading(false);
        if (menu) menu->Show(true);
        loading_ = false;
        co_return;
    }
    playScreen_ = screen;
    playUIControl = screen->GetComponentInChildren<MBThemeCompCtrl>();
    animatedBackground = playUIControl ? playUIControl->animatedBackground : nullptr;
    entities = playUIControl ? playUIControl->entities : std::vector<engine::Ref<MusicBoxEntity>>{};
    // Read before the deck routine runs, as palette buttons look up the manager's lock list while
    // being set up.
    saveData = MusicBoxThemeAll::Load(General(currentTheme_));
    lastPlayTime = 0.0f;
    if (playUIControl) {
        engine::RoutineHandle deck = playUIControl->StartCoroutine(playUIControl->SetUpIntrument());
        co_await engine::WaitRoutine(deck);
    }
    if (gm) {
        if (ui) ui->OpenLoading(false);
        gm->SetupStartCountTime();
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, Label());
    }
    timeBonusStamp = 0.0f;
    loading_ = false;
}

void MusicBoxManager::ReleasePlayScreen() {
    if (playScreen_) engine().Destroy(playScreen_.get());
    // With playUIControl null, Update returns at its first check until a new screen is set up.
    playScreen_ = nullptr;
    playUIControl = nullptr;
    currentEntity_ = nullptr;
}

void MusicBoxManager::ReturnToMenu() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    if (ui) ui->OpenLoading(true);
    if (menuUI) menuUI->Show(true);
    ReleasePlayScreen();
    if (gm) {
        if (ui) ui->OpenLoading(false);
        ShowInterstitial();
        gm->StopStartCountTime();
        // Label() still names the theme just left, since currentTheme_ is kept.
        if (hasTheme_)
            if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1, Label());
    }
}

void MusicBoxManager::ShowInterstitial() {
    ScreenAds::InterstitialInGame(kAdPlacement);
    // Time runs at normal speed after this call, whatever the scale was before.
    engine().time().timeScale = 1.0f;
}

void MusicBoxManager::StripAll() {
    // Works on a copy, because a strip runs listeners while the loop is under way. The conductor's
    // role passes on whenever its holder is stripped; the last holder finds no successor and the
    // background stops.
    std::vector<engine::Ref<MusicBoxEntity>> list = entities;
    for (auto& e : list)
        if (e) e->StripInstrument();
    if (Pelican::GameManager::Instance()) ShowInterstitial();
}

void MusicBoxManager::StripCurrent() {
    if (!currentEntity_) return;
    currentEntity_->StripInstrument();
    // Selects the nearest character still wearing an instrument; if none is left, the one just
    // stripped stays selected.
    SelectEntity(GetNextEntity(true));
}

void MusicBoxManager::SelectEntity(MusicBoxEntity* entity) {
    DeselectCurrent();
    if (!entity) return;
    currentEntity_ = entity;
    entity->SelectVisual(true, true);
    if (playUIControl && playUIControl->handPointer)
        playUIControl->handPointer->MoveTo(entity->transform(), 0.35f, {0, 0, 0}, 1.70158f);
    if (!hasInstrument && playUIControl) playUIControl->UpdateCtrlPanel();
}

void MusicBoxManager::DeselectCurrent() {
    if (!currentEntity_) return;
    currentEntity_->SelectVisual(false, true);
    if (playUIControl && playUIControl->handPointer) playUIControl->handPointer->ForceFade();
    currentEntity_ = nullptr;
    if (playUIControl) playUIControl->UpdateCtrlPanel();
}

void MusicBoxManager::SelectNextEntity(bool activated) {
    SelectEntity(GetNextEntity(activated));
}

MusicBoxEntity* MusicBoxManager::GetNextEntity(bool activated) {
    if (entities.empty()) return nullptr;
    // With no selection this selects the middle character as a side effect: index 2 of five.
    if (!currentEntity_) SelectEntity(entities[entities.size() / 2].get());
    int count = static_cast<int>(entities.size());
    int a = 0;
    for (int i = 0; i < count; ++i)
        if (entities[static_cast<size_t>(i)].get() == currentEntity_.get()) a = i;
    // Searches outwards from the current one, left before right. With five characters and a = 2
    // the order is 2, 1, 3, 0, 4. If none is in the wanted state the current one is returned, so
    // the result need not match the argument.
    for (int i = 0; i < count; ++i) {
        if (a - i >= 0) {
            MusicBoxEntity* e = entities[static_cast<size_t>(a - i)].get();
            if (e && e->Activated() == activated) return e;
        }
        if (a + i < count) {
            MusicBoxEntity* e = entities[static_cast<size_t>(a + i)].get();
            if (e && e->Activated() == activated) return e;
        }
    }
    return currentEntity_.get();
}

void MusicBoxManager::RegisterConductor() {
    engine::Ref<MusicBoxManager> self = this;
    // The token is kept so FindConductor can detach this listener; leaving it would let a former
    // conductor trigger a new search.
    conductorToken_ = conductor->OnStripInstrument.Add([self] {
        if (self) self->FindConductor();
    });
}

void MusicBoxManager::SetInstrument(InstrumentType type, bool moveNext) {
    if (!currentEntity_) return;
    MusicBoxEntity* target = currentEntity_.get();
    // If the target was the conductor, this strips it first and FindConductor runs inside the
    // call. The check below thus sees the successor, or null when the target was alone and may
    // start at once.
    target->SetInstrument(type);
    if (!conductor) {
        conductor = target;
        RegisterConductor();
        target->PlayInstrument(0.0f);
        lastPlayTime = 0.0f;
        if (animatedBackground) animatedBackground->Active();
    } else {
        queuedEntities.push_back(target);
    }
    // With the target now wearing its instrument, the search finds the nearest empty character, or
    // stays put when all are filled.
    if (moveNext) SelectEntity(GetNextEntity(false));
    if (playUIControl) playUIControl->UpdateCtrlPanel();
    if (showTutorial_) {
        showTutorial_ = false;
        engine().prefs().SetInt(kTutorialKey, 1);
        if (playUIControl && playUIControl->handPointer) playUIControl->handPointer->ForceFade();
    }
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) {
        ShowInterstitial();
        if (Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance())
            store->CountPlayedMinigame(gm->RunningMinigameName());
        // Placing an instrument asks for an ad itself, so the timed one in Update starts counting
        // anew.
        timeShowAds = 0.0f;
    }
}

void MusicBoxManager::UnlockInstrument(InstrumentType target) {
    auto& list = saveData.lockedInstruments;
    auto at = std::find(list.begin(), list.end(), static_cast<int>(target));
    if (at != list.end()) list.erase(at);
    MusicBoxThemeAll::Save(saveData);
}

void MusicBoxManager::FindConductor() {
    if (conductor && conductorToken_) conductor->OnStripInstrument.Remove(conductorToken_);
    conductorToken_ = 0;
    conductor = nullptr;
    auto longest = [this](bool playing) -> MusicBoxEntity* {
        MusicBoxEntity* best = nullptr;
        for (auto& e : entities) {
            if (!e || (playing ? !e->IsPlaying : !e->Activated())) continue;
            // Strictly longer, so on a tie the earlier character keeps the role. A long loop suits
            // the job: when a 4 s loop wraps, 2 s loops in step with it wrap too.
            if (!best || e->GetTrackLength() > best->GetTrackLength()) best = e.get();
        }
        return best;
    };
    MusicBoxEntity* found = longest(true);
    // Nothing plays any more, so a character still waiting for its start takes the role.
    if (!found) found = longest(false);
    if (found) {
        conductor = found;
        RegisterConductor();
    } else if (animatedBackground) {
        animatedBackground->Deactive();
    }
}

bool MusicBoxManager::GetMuteState(MusicBoxEntity* target) const {
    return target && target->Muted();
}

bool MusicBoxManager::GetSoloState(MusicBoxEntity* target) const {
    if (!target || target->Muted()) return false;
    // Solo is not stored but read from the mutes: the target is unmuted and every other character
    // is muted.
    for (auto& e : entities)
        if (e && e.get() != target && !e->Muted()) return false;
    return true;
}

void MusicBoxManager::SetMuteAll(bool mute) {
    for (auto& e : entities)
        if (e) e->SetMute(mute);
}

void MusicBoxManager::Update() {
    if (!playUIControl) return;
    const float now = static_cast<float>(engine().time().time);
    // Repeats every 2.5 s until the first instrument is placed, with a pause while one is being
    // dragged.
    if (showTutorial_ && now > tutorialTime && !hasInstrument) {
        playUIControl->StartCoroutine(playUIControl->ProcessTutorial());
        tutorialTime = now + 2.5f;
    }
    if (conductor) {
        float t = conductor->GetCurrentTime();
        float length = conductor->GetTrackLength();
        playUIControl->UpdateCycle(length > 0.0f ? t / length : 0.0f);
        // A time lower than last frame's means the loop wrapped, say from 3.98 to 0.01, and the
        // queue starts at that same t to be in step. A change of conductor can lower the time too;
        // t is then the new conductor's position.
        if (t < lastPlayTime) {
            std::vector<engine::Ref<MusicBoxEntity>> queue;
            queue.swap(queuedEntities);
            for (auto& e : queue)
                if (e) e->PlayInstrument(t);
        }
        lastPlayTime = t;
    } else {
        playUIControl->UpdateCycle(0.0f);
    }
    // showCtrlPanel remembers the press, so the panel is refreshed once when the button goes down
    // and hidden once when it comes up.
    if (autoHideCtrlPanel) {
        engine::Input* input = engine::Input::Current();
        if (input && !showCtrlPanel && input->GetMouseButtonDown(0)) {
            showCtrlPanel = true;
            playUIControl->UpdateCtrlPanel();
        }
        if (input && showCtrlPanel && input->GetMouseButtonUp(0)) {
            showCtrlPanel = false;
            playUIControl->HideCtrlPanel();
        }
    }
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm) return;
    const float dt = engine().time().deltaTime;
    timeShowAds += dt;
    if (timeShowAds > kAdSeconds) {
        ShowInterstitial();
        timeShowAds = 0.0f;
    }
    // Unlike timeShowAds, this timer is not reset by placing an instrument, so the star bonus
    // keeps its own pace.
    timeBonusStamp += dt;
    if (timeBonusStamp > kAdSeconds) {
        if (auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance())
            currency->AddStarToRighSideFullAnim(gm->CurrentMinigamePlaying);
        timeBonusStamp = 0.0f;
    }
}

}  // namespace Minigame::KirPA
