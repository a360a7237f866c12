/*
 * Fills one level button and starts its level when pressed. Init sets the icon, label and lock
 * from the level settings and the stored unlocks; a press then goes either straight to LoadLvl or
 * through a rewarded video first. LoadLvl saves the start and opens the level behind the loading
 * screen, and isTouchDone lets it do so once per Init.
 */
#include "core/data/SaveStep.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UILevelMakeUp.h"

namespace TobiRK::Minigame::MakeUpASMR {

void ItemLevelMakeUp::Init(int numLvl) {
    // Init may run again on the same button, and a second listener would make one press count
    // twice.
    if (btnAll && !bound_) {
        bound_ = true;
        engine::Ref<ItemLevelMakeUp> self(this);
        btnAll->onClick.AddListener([self] {
            if (self) self->OnClickBtnAll();
        });
    }
    isTouchDone = false;
    MakeUpManager* manager = MakeUpManager::Ins();
    // A number outside the settings leaves the icon as it was; the label and lock are still set.
    if (imgLvl && manager && numLvl >= 0 && numLvl < static_cast<int>(manager->levelSettings.size())) {
        const std::string& icon = manager->levelSettings[static_cast<size_t>(numLvl)].IconLevelMakeUp;
        if (!icon.empty()) {
            // The level's own icon, at its own size.
            imgLvl->setSprite(engine::SpriteLibrary::Of(engine()).Get(icon));
            imgLvl->SetNativeSize();
        }
    }
    // The parameter counts from 0, while the label and the unlock data count from 1: numLvl 4
    // shows LEVEL 5.
    numLevelMakeUp = numLvl + 1;
    PlayerData* data = PlayerData::Ins();
    // Without player data the level counts as locked.
    bool unlocked = data && data->GetUnlockLevelMakeUp(numLevelMakeUp);
    isWatchVideo = !unlocked;
    if (imgLvl) imgLvl->color = unlocked ? engine::Color(1, 1, 1, 1) : engine::Color(0.2f, 0.2f, 0.2f, 1);
    if (objLock) objLock->SetActive(isWatchVideo);
    if (txtLvl) {
        std::string label("LEVEL ");
        label.append(std::to_string(numLevelMakeUp));
        txtLvl->setText(label);
    }
}

void ItemLevelMakeUp::OnClickBtnAll() {
    if (isTouchDone) return;
    if (isWatchVideo)
        OnClickBtnVideo();
    else
        OnClickBtnPlay();
}

void ItemLevelMakeUp::OnClickBtnVideo() {
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
    engine::Ref<ItemLevelMakeUp> self(this);
    ScreenAds::Reward(
        [self] {
            if (self) self->LoadLvl();
        },
        kVideoPlacement);
}

void ItemLevelMakeUp::OnClickBtnPlay() {
    LoadLvl();
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
}

void ItemLevelMakeUp::LoadLvl() {
    // Checked here as well as in the click handler, because a reward reaches this method without
    // passing through OnClickBtnAll.
    if (isTouchDone) return;
    isTouchDone = true;
    if (PlayerData* data = PlayerData::Ins()) {
        // The level's first step and its unlock are saved as one step.
        Pelican::SaveStep::Run("Make-up level", [&] {
            data->SetNumNow(0);
            data->SetUnlockLevelMakeUp(numLevelMakeUp);
        });
    }
    // Back to the index that counts from 0, undoing the step made in Init. The callback captures
    // only this value, so it does not need the button to be alive when loading calls it.
    int index = numLevelMakeUp - 1;
    auto open = [index] {
        MakeUpManager* manager = MakeUpManager::Ins();
        if (!manager) return;
        manager->CreateLevel(index);
        Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
        if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
        if (manager->UiController && manager->UiController->uiLevelMakeUp)
            manager->UiController->uiLevelMakeUp->Show(false, false);
    };
    // Without a UI controller there is no loading screen to wait for, and the level opens at once.
    if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current())
        ui->OpenLoading(true, open);
    else
        open();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
