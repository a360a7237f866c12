/*
 * Shows how far a locked play mode is from opening and counts rewarded videos toward it. The UI
 * controller fills the popup through Init, shows it and hands over the callback for a finished
 * unlock. Each rewarded video then saves one more view and either refreshes the labels or runs
 * that callback and closes the popup.
 */
#include "hub/unlock/PopupUnlockMode.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/level/PlayerLevelController.h"
#include "hub/unlock/DataUnlockModeMinigame.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican {
namespace {

std::string Fmt2(const char* head, int a, const char* sep, int b) {
    return head + std::to_string(a) + sep + std::to_string(b);
}

}  // namespace

void PopupUnlockMode::Start() {
    // The listeners hold a Ref and test it, so a click arriving after the popup is gone does
    // nothing.
    engine::Ref<PopupUnlockMode> self = this;
    if (btnUnlockVideo)
        btnUnlockVideo->onClick.AddListener([self] {
            if (self) self->OnUnlockVideo();
        });
    if (btnClosePopUp)
        btnClosePopUp->onClick.AddListener([self] {
            if (self) self->OnClosePopup();
        });
}

void PopupUnlockMode::Init(TypeModeUnlock type) {
    // The mode is stored before the record lookup, because OnVideoRewarded later saves its count
    // under it.
    typeModeUnlock = type;
    auto* store = PlayerDataManager::Instance();
    numVideoUnlock = store ? store->GetNumberVideoUnlockMode(type) : 0;
    // The enum value is the position in listInfoMode, so the records must stay in enum order.
    auto index = static_cast<size_t>(type);
    if (!data || index >= data->listInfoMode.size()) {
        engine::Log::Error("No unlock record for mode " + std::string(ToString(type)) + ".");
        return;
    }
    const InfoModeUnlock& info = data->listInfoMode[index];
    // Without a level controller the saved level is used, shown one higher: a saved 4 reads as 5.
    auto* level = Quillo::Minigame::UserLevel::PlayerLevelController::Instance();
    int shown =
        level ? level->DisplayLevel() : Quillo::Minigame::UserLevel::PlayerLevelDataManager::GetLevel() + 1;
    if (imgIconLevel) imgIconLevel->setSprite(engine::SpriteLibrary::Load(info.Icon));
    if (txtLimitLevel) txtLimitLevel->setText("LEVEL " + std::to_string(info.LevelUnlock));
    if (txtVideoBtn) txtVideoBtn->setText(Fmt2("", numVideoUnlock, "/", info.NumberVideo));
    if (txtProgress) txtProgress->setText(Fmt2("PROGRESS LVL: ", shown, "/", info.LevelUnlock));
    if (txtVideo) txtVideo->setText("OR WATCH " + std::to_string(info.NumberVideo) + " VIDEOS");
}

void PopupUnlockMode::OnUnlockVideo() {
    Pelican::SoundManager::PlayClick();
    // The reward arrives through a callback, by which time the popup may have been destroyed.
    engine::Ref<PopupUnlockMode> self = this;
    PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnVideoRewarded();
        },
        "video_unlock_mode", true);
}

void PopupUnlockMode::OnVideoRewarded() {
    auto* store = PlayerDataManager::Instance();
    if (!store) return;
    store->SaveNumberVideoUnlockMode(typeModeUnlock);
    // The count is read back after saving so that it includes this video.
    numVideoUnlock = store->GetNumberVideoUnlockMode(typeModeUnlock);
    auto index = static_cast<size_t>(typeModeUnlock);
    // Without a record nothing more is needed, so the first video completes the unlock.
    int needed = data && index < data->listInfoMode.size() ? data->listInfoMode[index].NumberVideo : 0;
    // With 3 videos needed, a count of 2 only refreshes the labels to 2/3, and a count of 3 goes
    // on to the unlock.
    if (numVideoUnlock < needed) {
        Init(typeModeUnlock);
        return;
    }
    // The callback is taken out and the member emptied before the call, so it runs once per
    // opening even if another reward follows. The explicit reset is needed because a moved-from
    // std::function has no specified content.
    auto done = std::move(ActUnlockDone);
    ActUnlockDone = {};
    if (done) done();
    Show(false, true);
}

void PopupUnlockMode::OnClosePopup() {
    Pelican::SoundManager::PlayClick();
    Show(false, false);
}

}  // namespace Pelican

namespace Pelican::UI {

// The mode unlock popup is the hub's, so the hub defines how the UI controller opens it.
void UiController::OpenPopupUnlockMode(TypeModeUnlock type, std::function<void()> actUnlockDone) {
    // Inside this method the name means the controller's own member, not the class.
    if (!PopupUnlockMode) {
        engine::Log::Warning("No mode unlock popup in the master scene.");
        return;
    }
    PopupUnlockMode->Init(type);
    PopupUnlockMode->Show(true, true);
    // One opening, one callback: a callback of an earlier opening that was closed without an unlock must
    // not run again with this one.
    PopupUnlockMode->ActUnlockDone = std::move(actUnlockDone);
}

}  // namespace Pelican::UI
