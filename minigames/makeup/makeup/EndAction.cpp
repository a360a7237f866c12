/*
 * Plays the closing sequence of a level as a chain of delayed callbacks. With an upgrade step,
 * Enter shows the first pose and opens the upgrade screen, and the chain goes on only when
 * ChangeSecond is called; without one it goes straight to ShowCam. Both ways lead to the photo
 * screen, and GoWin then closes it, shows the win screen and saves.
 */
#include "minigames/makeup/makeup/EndAction.h"

#include "core/data/SaveStep.h"
#include "core/ui/UIGameWin.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/LevelConversation.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIUpgrade.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {
// Falls back to the GIRL voice when no level or conversation is present.
TypeSex Voice() {
    LevelController* level = Kit::Level();
    return level && level->levelConversation ? level->levelConversation->typeSex : TypeSex::GIRL;
}
}  // namespace

void EndAction::SetBackground(const std::string& sprite) {
    UIControllerMakeUp* ui = Kit::Ui();
    if (!ui || !ui->imgBG || sprite.empty()) return;
    ui->imgBG->sprite = engine::SpriteLibrary::Of(engine()).Get(sprite);
}

void EndAction::Enter() {
    MakeUpManager* manager = MakeUpManager::Ins();
    mainCamera = manager ? manager->mainCamera.get() : nullptr;
    // The callbacks run after this call has returned, so they hold a Ref and test it instead of
    // relying on a bare this.
    engine::Ref<EndAction> self(this);
    if (hasUpgradeStep) {
        if (objMain) objMain->SetActive(false);
        if (objFirst) objFirst->SetActive(true);
        SetBackground(bgFirst);
        if (SoundManager* sound = Kit::Sound()) sound->PlaySoundHappy1(Voice());
        // Without a zoom to wait for, a plain delay of 1 s takes its place; with one, the upgrade
        // screen opens when the 1.5 s zoom completes.
        if (isNotZoomCam || !mainCamera) {
            engine::Tween::DelayedCall(1.0f, [self] {
                if (self) self->OpenUpgradeUI();
            });
            return;
        }
        engine::Tweens::DOOrthoSize(mainCamera, 10.0f, 1.5f).OnComplete([self] {
            if (self) self->OpenUpgradeUI();
        });
        return;
    }
    if (isNotZoomCam || !mainCamera) {
        ShowCam();
        return;
    }
    // Move and zoom run side by side for the same 1.5 s, so the completion of the zoom alone marks
    // the end of both.
    engine::Tweens::DOMove(mainCamera->transform(), {0.0f, -1.8f, -10.0f}, 1.5f);
    engine::Tweens::DOOrthoSize(mainCamera, 10.0f, 1.5f).OnComplete([self] {
        if (self) self->ShowCam();
    });
}

void EndAction::OpenUpgradeUI() {
    UIControllerMakeUp* ui = Kit::Ui();
    if (!ui || !ui->uiUpgrade) return;
    ui->uiUpgrade->Show(true, true);
    ui->uiUpgrade->Init();
}

void EndAction::ChangeSecond() {
    if (fxStar) fxStar->SetActive(true);
    if (objFirst) objFirst->SetActive(false);
    if (objSecond) objSecond->SetActive(true);
    SetBackground(bgSecond);
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundHappy2(Voice());
    ShowCam();
}

void EndAction::ShowCam() {
    engine::Ref<EndAction> self(this);
    // The delay adds to a zoom before it: without an upgrade step the photo screen comes about 1.5
    // + 1 = 2.5 s after Enter.
    engine::Tween::DelayedCall(1.0f, [self] {
        if (!self) return;
        UIControllerMakeUp* ui = Kit::Ui();
        if (ui && ui->uiEnd) ui->uiEnd->Show(true, true);
    });
}

void EndAction::GoWin() {
    // A second camera tap while the photo screen hides must not win again.
    if (won_) return;
    won_ = true;
    UIControllerMakeUp* ui = Kit::Ui();
    if (ui && ui->uiEnd) ui->uiEnd->Show(false, true);
    // The win screen's counts and the next level's unlock are saved as one step.
    Pelican::SaveStep::Run("Make-up win", [&] {
        if (ui && ui->uiGameWin) ui->uiGameWin->Show(true, true);
        MakeUpManager* manager = MakeUpManager::Ins();
        // The event gets the level number plus one, so level 0 is sent as 1; the saturated add
        // keeps the largest int from overflowing.
        int levelNow = manager ? manager->levelNow : 0;
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->WinLevelEvent(engine::AddSaturated(levelNow, 1));
        if (manager) manager->SaveWin();
    });
}

}  // namespace TobiRK::Minigame::MakeUpASMR
