/*
 * Gives end screens one place for their common steps: moving buttons, counting a play, writing
 * continue flags, sounds and opening popups. The methods are static and look up the managers and
 * gateways at the time of the call, so a screen needs no references of its own. The one piece of
 * state kept here is the table of continue-flag writers, which minigame families fill and
 * SetContinueFlags reads.
 */
#include "core/ui/EndScreenKit.h"

#include <map>
#include <string>
#include <utility>

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/gateways/AdsGateway.h"
#include "core/gateways/HubGateway.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UISetting.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void EndScreenKit::MoveRectTransform(engine::RectTransform* rect, float targetPosY, bool isDotweenMove,
                                     float duration) {
    if (!rect) return;
    if (!isDotweenMove) {
        engine::Vector2 p = rect->anchoredPosition();
        rect->setAnchoredPosition({p.x, targetPosY});
        return;
    }
    // The tween may still run after the rectangle is destroyed, so both closures hold a Ref and
    // test it rather than keep the raw pointer.
    engine::Ref<engine::RectTransform> ref(rect);
    engine::Tween::To(
        rect, [ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
        [ref](float y) {
            if (!ref) return;
            // Reads x again at each step, so a horizontal move made while the tween runs is kept.
            engine::Vector2 p = ref->anchoredPosition();
            ref->setAnchoredPosition({p.x, y});
        },
        targetPosY, duration)
        .SetUpdate(true);
}

// Needs both the game manager, for the running minigame's name, and the data store, which does the
// counting; without either nothing is counted.
void EndScreenKit::CountFirstPlay() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    if (!gm || !store) return;
    store->CountPlayedMinigame(gm->RunningMinigameName());
}

namespace {
// Kept inside a function so the map is constructed on first use, even when a writer is registered
// during static initialisation in another source file.
std::map<int, EndScreenKit::ContinueFlagsWriter>& ContinueFlagsWriters() {
    static std::map<int, EndScreenKit::ContinueFlagsWriter> writers;
    return writers;
}
}  // namespace

// Registering a level again replaces its earlier writer, and an empty function switches it off,
// because SetContinueFlags skips empty ones.
void EndScreenKit::SetContinueFlagsWriter(LEVEL_NAME level, ContinueFlagsWriter writer) {
    ContinueFlagsWriters()[static_cast<int>(level)] = std::move(writer);
}

void EndScreenKit::SetContinueFlags(bool withTaskIndex) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    engine::Engine* e = engine::Engine::Current();
    if (!gm || !e) return;
    auto found = ContinueFlagsWriters().find(gm->levelNow);
    // Uses find, since operator[] would add an entry for a minigame that has no writer. The second
    // test matters because calling an empty std::function throws.
    if (found == ContinueFlagsWriters().end() || !found->second) return;
    // A continue flag and the task it continues with are saved as one step.
    Pelican::SaveStep::Run(e->prefs(), "Continue flags", [&] { found->second(e->prefs(), withTaskIndex); });
}

void EndScreenKit::PlayJingle(bool isWin) {
    Pelican::SoundManager* sound = Pelican::SoundManager::Instance();
    if (!sound) return;
    // The music stops before the jingle starts, so the two do not overlap.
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
    Pelican::SoundManager::PlayClick();
}

void EndScreenKit::StopFx2() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->StopFxSound2();
}

void EndScreenKit::CloseRightSide() {
    Pelican::HubGateway::Get().CloseRightSide();
}

void EndScreenKit::ShowRatePopup() {
    Pelican::HubGateway::Get().ShowRatePopup();
}

void EndScreenKit::CloseRatePopup() {
    Pelican::HubGateway::Get().CloseRatePopup();
}

bool EndScreenKit::IsRatePopupShowing() {
    return Pelican::HubGateway::Get().IsRatePopupShowing();
}

// A missing controller and a controller without a settings screen are handled alike: one logged
// error and no screen.
void EndScreenKit::OpenSettings() {
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (!ui || !ui->uISetting) {
        engine::Log::Error("The settings screen is missing from the UI controller.");
        return;
    }
    ui->uISetting->Open();
}

// The gateway does the opening and reports failure by returning false, which is what gets logged
// here.
void EndScreenKit::OpenNoAdsPopup() {
    if (!Pelican::AdsGateway::Get().OpenNoAdsPopup())
        engine::Log::Error("The no-ads pack popup is missing from the UI controller.");
}

void EndScreenKit::OpenNoAdsForeverOffer() {
    if (!Pelican::AdsGateway::Get().OpenNoAdsForeverOffer())
        engine::Log::Error("The no-ads offer popup is missing from the UI controller.");
}
