/*
 * Runs the in-level screen: it wires the buttons, shows the level number, and handles hints, extra
 * time and leaving the level. The level and its hint pictures come from LoadManager, the current
 * task from MoravellLevelManager, and the timer and end of game from MoravindGameplayManager. The
 * first hint is free and sets a stored flag; later hints and extra time are granted in a rewarded
 * ad's callback. These managers are looked up at each use and checked for null.
 */
#include "minigames/satisfying/task_collection/UiMoravindIngame.h"

#include <string>

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "core/tools/DeveloperMode.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/MoravellLevelManager.h"
#include "minigames/satisfying/task_collection/MoravendTimer.h"
#include "minigames/satisfying/task_collection/MoravindGameplayManager.h"
#include "minigames/satisfying/task_collection/QuilloDataManager.h"
#include "minigames/satisfying/task_collection/TutManager.h"
#include "minigames/satisfying/task_collection/UiBrain.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Quillo::Moravind {

void UiMoravindIngame::Start() {
    engine::Ref<UiMoravindIngame> self = this;
    // Buttons that aren't assigned are skipped. The listener copies self and fn because it runs
    // long after Start has returned, and it tests self in case the screen is gone by then.
    auto wire = [self](engine::Ref<engine::Button>& button, void (UiMoravindIngame::*fn)()) {
        if (!button) return;
        button->onClick.AddListener([self, fn] {
            if (self) (self.get()->*fn)();
        });
    };
    wire(btnWin, &UiMoravindIngame::OnClickBtnWin);
    wire(btnLose, &UiMoravindIngame::OnClickBtnLose);
    wire(btnHome, &UiMoravindIngame::OnClickBtnHome);
    wire(btnSkipLevel, &UiMoravindIngame::OnClickBtnSkip);
    wire(btnHint, &UiMoravindIngame::OnClickBtnHint);
    wire(btnAddTime, &UiMoravindIngame::OnClickBtnAddTime);
    // The shortcut win and loss buttons are developer tools.
    bool dev = Tools::DeveloperMode::IsEnabled();
    if (btnWin) btnWin->gameObject()->SetActive(dev);
    if (btnLose) btnLose->gameObject()->SetActive(dev);
    RefreshIconHint();
}

void UiMoravindIngame::RefreshIconHint() {
    // The ad icon appears once the stored flag is nonzero, which means the free hint has been
    // used.
    if (imgHintAds) imgHintAds->SetActive(QuilloDataManager::GetInt(QuilloDataManager::kFirstHint) != 0);
}

void UiMoravindIngame::Show(bool isShown, bool isHideMain) {
    // isHideMain counts only when showing; a hide passes false whatever the caller gave.
    UICanvas::Show(isShown, isShown ? isHideMain : false);
    if (isShown) {
        if (txtTime) txtTime->gameObject()->SetActive(true);
        LoadManager* loader = LoadManager::Instance();
        int index = loader ? loader->CurrentLevelIndex() : 0;
        // The index is zero-based and the label one-based, so index 4 reads "LEVEL 5". Without a
        // loader it reads "LEVEL 1".
        if (txtDes) txtDes->setText("LEVEL " + std::to_string(index + 1));
        RefreshIconHint();
    }
    if (objTimeLevel) objTimeLevel->SetActive(isShown);
}

void UiMoravindIngame::OnClickBtnHome() {
    if (txtTime) txtTime->gameObject()->SetActive(false);
    MoravindGameplayManager* gameplay = MoravindGameplayManager::Instance();
    // The countdown stops before the screen closes, so time can't run out while the player is
    // leaving.
    if (gameplay && gameplay->Timer()) gameplay->Timer()->StopCounting();
    Show(false, true);
    LoadManager* loader = LoadManager::Instance();
    // Read before ReturnToMenu, so the event below reports the level being left.
    int id = loader ? loader->CurrentLevelIndex() : 0;
    if (loader) loader->ReturnToMenu();
    Pelican::PelicanAdManager::ShowInterstitial("inter_choose_home");
    Pelican::SoundManager::PlayClick();
    // Reports the same one-based number as the label; the saturated add keeps the largest int from
    // overflowing.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(id, 1), REASON_LOSE::QUIT_GAME);
}

void UiMoravindIngame::OnClickBtnHint() {
    if (QuilloDataManager::GetInt(QuilloDataManager::kFirstHint) != 0) {
        engine::Ref<UiMoravindIngame> self = this;
        // The hint is given in the callback, not here. The screen may be destroyed while the ad is
        // open, hence the reference and its test.
        Pelican::PelicanAdManager::ShowAdsReward(
            [self] {
                if (self) self->Hint();
            },
            "vr_hint", true);
        return;
    }
    // The flag must be set before RefreshIconHint, which reads it to show the ad icon for the next
    // hint.
    QuilloDataManager::SetInt(QuilloDataManager::kFirstHint, 1);
    Hint();
    RefreshIconHint();
}

// Picks the hint picture for the current task, or -1 when there is no loader or the level has no
// pictures. Each threshold is the first task index its picture no longer covers. With three
// pictures and thresholds 3 and 6, task 2 gives picture 0, task 3 gives picture 1, and task 6
// passes both thresholds and gets picture 2. The thresholds must ascend, because the first one
// above the task index wins.
int UiMoravindIngame::GetIndexTutSprite() const {
    LoadManager* loader = LoadManager::Instance();
    if (!loader) return -1;
    const LevelInfo& level = loader->CurrentLevelInfo();
    if (level.tut.empty()) return -1;
    MoravellLevelManager* manager = MoravellLevelManager::Instance();
    int t = manager ? manager->CurrentTaskIndex() : 0;
    // A threshold list shorter than the pictures leaves the later pictures to the last one.
    for (size_t k = 0; k < level.tut.size() && k < level.indexSpriteTut.size(); ++k)
        if (t < level.indexSpriteTut[k]) return static_cast<int>(k);
    return static_cast<int>(level.tut.size()) - 1;
}

void UiMoravindIngame::Hint() {
    LoadManager* loader = LoadManager::Instance();
    UiBrain* brain = UiBrain::Instance();
    int k = GetIndexTutSprite();
    // The k < 0 test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (!loader || !brain || !brain->uiTut || k < 0) return;
    const LevelInfo& level = loader->CurrentLevelInfo();
    brain->uiTut->ShowTut(true, level.tut[static_cast<size_t>(k)], level.scaleTut);
}

void UiMoravindIngame::OnClickBtnAddTime() {
    engine::Ref<UiMoravindIngame> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardAddTime();
        },
        "vr_ing_add_time", true);
    Pelican::SoundManager::PlayClick();
}

void UiMoravindIngame::OnRewardAddTime() {
    MoravindGameplayManager* gameplay = MoravindGameplayManager::Instance();
    // Looked up again when the reward arrives, since the gameplay manager or its timer may no
    // longer exist after the ad.
    if (gameplay && gameplay->Timer()) gameplay->Timer()->AddTime(60.0f);
}

void UiMoravindIngame::OnClickBtnWin() {
    // Checked here as well as in Start, so a click that still reaches the handler can't end the
    // level outside developer mode.
    if (!Tools::DeveloperMode::Require("The in-level win button")) return;
    Show(false, true);
    if (MoravindGameplayManager* gameplay = MoravindGameplayManager::Instance())
        gameplay->Endgame(LevelResult::Win);
}

void UiMoravindIngame::OnClickBtnLose() {
    if (!Tools::DeveloperMode::Require("The in-level lose button")) return;
    Show(false, true);
    if (MoravindGameplayManager* gameplay = MoravindGameplayManager::Instance())
        gameplay->Endgame(LevelResult::Lose);
}

}  // namespace Quillo::Moravind
