/*
 * Runs one level of the minigame from set-up to its win or loss screen. Start turns off the core
 * camera, has the level built under the gameplay object, applies theme 0, then either shows the
 * hint at once or opens the skin chooser. WinGame and LoseGame are the two endings: isGameOver_
 * lets only the first of them through, and the later steps run by Invoke under the names
 * registered in Awake. OnDestroy undoes the camera change and reports a quit if no ending was
 * reached.
 */
#include "minigames/jigsaw_prediction/rush_home/RushHomeManager.h"

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeGameplay.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomePieces.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Minigames::TobiRK::RushHome {

namespace {

Pelican::UI::UiController* Controller() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core ? core->uiController.get() : nullptr;
}

engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

void HideInGameBar() {
    Pelican::UI::UiController* ui = Controller();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
}

}  // namespace

void RushHomeManager::Awake() {
    // The pieces find the theme data through this instance, so it has to be set before Start
    // builds and themes a level.
    instance_ = this;
    // Invoke looks these up by string, so a renamed method needs the same name here and in WinGame
    // or LoseGame.
    RegisterInvokable("WinEmoji", [this] { WinEmoji(); });
    RegisterInvokable("ShowWin", [this] { ShowWin(); });
    RegisterInvokable("ShowLose", [this] { ShowLose(); });
}

int RushHomeManager::LevelNow() const {
    return levelControl ? levelControl->levelNow : 0;
}

void RushHomeManager::Start() {
    // The game draws with its own camera.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
    if (levelControl) levelControl->Init();
    if (levelManagerNow) engine().Destroy(levelManagerNow->gameObject());
    levelManagerNow = nullptr;
    if (levelData && !levelData->levelManagers.empty() && buildLevel && rushHomeGameplay) {
        int count = static_cast<int>(levelData->levelManagers.size());
        // Levels repeat once the list runs out: with 5 levels, number 7 gives index 2. Adding
        // count covers a negative number, since % keeps the sign in C++: -1 becomes (-1 + 5) % 5 =
        // 4.
        int index = ((LevelNow() % count) + count) % count;
        levelManagerNow =
            buildLevel(rushHomeGameplay->transform(), levelData->levelManagers[static_cast<size_t>(index)]);
    } else {
        engine::Log::Error("Rush Home: no level to play.");
    }
    // A freshly built level has no characters or house sprites; this first theme creates them, so
    // the board is filled even while the chooser is open.
    ChangeThemeGroup(0);
    Pelican::SDKManager* sdk = Pelican::SDKManager::Instance();
    if (LevelNow() <= 0) {
        isChooseSkin = false;
        ShowHint();
        if (sdk) sdk->TutLevelStart("tut_rush_home_step1");
    } else {
        isChooseSkin = true;
        if (UIChooseSkinAllScreen) {
            UIChooseSkinAllScreen->Show(true, true);
            UIChooseSkinAllScreen->Init();
            engine::Ref<RushHomeManager> self = this;
            UIChooseSkinAllScreen->ActionTouchBtn = [self] {
                if (self) self->ChangeThemeGroup();
            };
            UIChooseSkinAllScreen->ActionClose = [self] {
                if (self) self->CloseUIChoose();
            };
        } else {
            // The flag is cleared by the chooser's two callbacks, so without a chooser it would
            // stay set.
            isChooseSkin = false;
        }
    }
    // Levels count from 0 inside and from 1 in this event, so level 0 is reported as 1; the
    // saturated add stops at the largest int instead of overflowing.
    if (sdk) sdk->StartLevelEvent(engine::AddSaturated(LevelNow(), 1), true);
}

void RushHomeManager::OnDestroy() {
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    if (!isGameOver_)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(LevelNow(), 1);
    // Another manager may already have put itself here in its Awake, and clearing blindly would
    // drop that one.
    if (instance_.get() == this) instance_ = nullptr;
}

// The group must be selected first, because UpdateTheme reads its sprites and colours from
// levelData.
void RushHomeManager::ChangeThemeGroup(int numChoose) {
    if (levelData) levelData->UseGroup(numChoose);
    if (levelManagerNow) levelManagerNow->UpdateTheme();
}

void RushHomeManager::ChangeThemeGroup() {
    isChooseSkin = false;
    int chosen = UIChooseSkinAllScreen ? UIChooseSkinAllScreen->numChooseFinal : 0;
    if (levelData) levelData->numChooseFinal = chosen;
    ChangeThemeGroup(chosen);
}

void RushHomeManager::ShowHint() {
    if (levelManagerNow) levelManagerNow->ShowHint();
    if (btnHint) btnHint->gameObject()->SetActive(false);
}

void RushHomeManager::OnClickBtnHint() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
    engine::Ref<RushHomeManager> self = this;
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            // The reward comes after an advert, by which time the manager may be gone.
            if (!self) return;
            self->ShowHint();
            if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
                sdk->SpendItem("hint_rush_home", 1, self->LevelNow() + 1);
        },
        "video_rush_home_hint", true);
}

void RushHomeManager::Vibrate(int milliseconds) {
    Pelican::GameManager::Vibrate(engine(), milliseconds);
}

void RushHomeManager::WinGame() {
    if (isGameOver_) return;
    // Set before anything is scheduled, so a repeated call or a loss during the delay returns at
    // the guard above.
    isGameOver_ = true;
    if (soundAllLoop) soundAllLoop->PauseFxSound();
    Invoke("WinEmoji", kWinEmojiDelay);
    // Both delays count from this moment: the emoji comes at 0.5 s and the win screen at 0.5 + 1.5
    // = 2 s.
    Invoke("ShowWin", kWinEmojiDelay + kWinScreenDelay);
}

void RushHomeManager::WinEmoji() {
    HideInGameBar();
    Pelican::UI::UiController* ui = Controller();
    if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
}

void RushHomeManager::ShowWin() {
    if (levelControl) levelControl->SetNextLevel();
    if (UIGameWinScreen) UIGameWinScreen->Show(true, true);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->WinLevelEvent(engine::AddSaturated(LevelNow(), 1));
}

void RushHomeManager::LoseGame() {
    if (isGameOver_) return;
    Vibrate(60);
    isGameOver_ = true;
    if (soundAllLoop) soundAllLoop->PauseFxSound();
    HideInGameBar();
    Invoke("ShowLose", kLoseScreenDelay);
}

void RushHomeManager::ShowLose() {
    if (UIGameLose) UIGameLose->Show(true);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine::AddSaturated(LevelNow(), 1), REASON_LOSE::STUCK_LEVEL);
}

}  // namespace Minigames::TobiRK::RushHome
