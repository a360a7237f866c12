/*
 * Handles the end of a level: the upgrade offer, the photo button and the finished-look picture
 * inside the offer. Init prepares the offer and builds the picture, whose slots follow the choices
 * stored in PlayerData. Taking the offer calls ChangeSecond on the level's end action and closing
 * it calls ShowCam, with taken_ letting just one of the two happen per Init. The camera button
 * calls GoWin on the same end action.
 */
#include "minigames/makeup/makeup/UIUpgrade.h"

#include "core/kits/ScreenAds.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "minigames/makeup/makeup/EndAction.h"
#include "minigames/makeup/makeup/ItemBGActor.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {
EndAction* CurrentEnd() {
    LevelController* level = Kit::Level();
    return level ? level->endAction.get() : nullptr;
}
}  // namespace

// ------------------------------------------------------------------ upgrade

void UIUpgrade::Start() {
    engine::Ref<UIUpgrade> self(this);
    if (btnUpgrade)
        btnUpgrade->onClick.AddListener([self] {
            if (self) self->OnClickBtnUpgrade();
        });
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (self) self->OnClickBtnClose();
        });
}

void UIUpgrade::Init() {
    PlayerData* data = PlayerData::Ins();
    // A stored zero means no upgrade has been taken yet, so the offer is free; it is also free
    // without PlayerData.
    isWatchVideo = data && data->GetUpgradeFirst() != 0;
    taken_ = false;
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundReward();
    // The picture of an earlier offer is destroyed first, or the new one would join it under the
    // same parent.
    if (itemBgActor) engine().Destroy(itemBgActor.get());
    itemBgActor = nullptr;
    if (btnClose) btnClose->gameObject()->SetActive(isWatchVideo);
    if (iconVideo) iconVideo->SetActive(isWatchVideo);
    LevelController* level = Kit::Level();
    if (level && level->itemBgActor && parentBGActor) {
        itemBgActor = level->itemBgActor(parentBGActor.get());
        if (itemBgActor)
            if (auto* picture = itemBgActor->GetComponent<ItemBGActor>()) picture->Init();
    }
}

void UIUpgrade::OnClickBtnUpgrade() {
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
    if (!isWatchVideo) {
        OnReward();
        return;
    }
    engine::Ref<UIUpgrade> self(this);
    // taken_ is still false while the video runs: without a reward the offer can be pressed again
    // or closed, and a reward that arrives after closing does nothing.
    ScreenAds::Reward(
        [self] {
            if (self) self->OnReward();
        },
        kVideoPlacement);
}

void UIUpgrade::OnReward() {
    if (taken_) return;
    taken_ = true;
    if (EndAction* end = CurrentEnd()) end->ChangeSecond();
    Show(false, false);
    // From now on Init finds a non-zero value, so later offers ask for a video and show the close
    // button.
    if (PlayerData* data = PlayerData::Ins()) data->SetUpgradeFirst(1);
}

void UIUpgrade::OnClickBtnClose() {
    if (taken_) return;
    taken_ = true;
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
    if (EndAction* end = CurrentEnd()) end->ShowCam();
    Show(false, false);
}

// ------------------------------------------------------------------ photo screen

void UIEnd::Start() {
    engine::Ref<UIEnd> self(this);
    if (btnCamera)
        btnCamera->onClick.AddListener([self] {
            if (self) self->OnClickBtnCam();
        });
}

void UIEnd::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    // Cleared on each opening, so the first tap switches the flash object on again after it is
    // hidden here.
    isTouchBtnCam = false;
    if (fxNhay) fxNhay->gameObject()->SetActive(false);
}

void UIEnd::OnClickBtnCam() {
    if (!isTouchBtnCam && fxNhay) fxNhay->gameObject()->SetActive(true);
    isTouchBtnCam = true;
    if (EndAction* end = CurrentEnd()) end->GoWin();
    if (fxNhay) fxNhay->DORestart();
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundPhoneCam();
}

// ------------------------------------------------------------------ finished-look picture

void ItemBGChoose::TurnOn(int numOn) {
    // Everything goes off first, so a number outside the list leaves the slot with nothing shown.
    for (auto& item : itemTurnOffOn)
        if (item) item->SetActive(false);
    if (numOn >= 0 && numOn < static_cast<int>(itemTurnOffOn.size()) &&
        itemTurnOffOn[static_cast<size_t>(numOn)])
        itemTurnOffOn[static_cast<size_t>(numOn)]->SetActive(true);
}

void ItemBGActor::Init() {
    PlayerData* data = PlayerData::Ins();
    // A slot's position is the key of its stored choice: a stored 2 for slot 1 turns on item 2 of
    // itemBGChoose[1]. Without PlayerData each slot falls back to item 0.
    for (size_t s = 0; s < itemBGChoose.size(); ++s)
        if (itemBGChoose[s]) itemBGChoose[s]->TurnOn(data ? data->GetNumChooseNow(static_cast<int>(s)) : 0);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
