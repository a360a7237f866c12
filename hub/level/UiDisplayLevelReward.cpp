/*
 * Grants the rewards of a reached level and plays the gift that reveals them. Display stores the
 * unlocks first, resets the popup and starts OpenRoutine, which times the sound, the reveal and
 * the moment closing becomes possible. The first reward's type decides how the whole list is
 * granted and shown. Closing hands control back to the top bar's FillExpBar, which plays the next
 * level-up or finishes the chain.
 */
#include "hub/level/UiDisplayLevelReward.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/avatar/D_Avatars.h"
#include "hub/level/ItemDisplayReward.h"
#include "hub/level/PlayerLevelController.h"
#include "hub/level/RewardTexts.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/top/UiTop.h"

namespace Quillo::Minigame::UserLevel {

void UiDisplayLevelReward::Start() {
    // Display calls this as well, so it may run before or after the engine's own call. Without the
    // guard the close listener would be added twice and one tap would advance the chain twice.
    if (started_) return;
    started_ = true;
    if (btnTapToClose) btnTapToClose->onClick.AddListener([this] { OnClickBtnClose(); });
}

void UiDisplayLevelReward::Display(const std::vector<DataLevelReward>& rewards) {
    // The routine reads the rewards later, after this call has returned, so the popup keeps its
    // own copy.
    rewards_ = rewards;
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!rewards.empty() && store) {
        // A minigame level unlocks just the game of its first entry, while an avatar level unlocks
        // each entry by its Id. Cards and features store nothing here.
        switch (rewards.front().typeLevelReward) {
            case TypeLevelReward::MINIGAME:
                store->SetUnlockLvl(rewards.front().typeMinigame);
                break;
            case TypeLevelReward::AVATAR:
                for (const DataLevelReward& r : rewards) store->SetAvatarUnlocked(r.Id);
                break;
            case TypeLevelReward::CARD:
            case TypeLevelReward::FEATURES:
                break;
        }
    }
    Start();
    // Closing stays locked until OpenRoutine has finished; OnBackPressed checks the same flag, so
    // the back button is held off too.
    if (btnTapToClose) btnTapToClose->setInteractable(false);
    if (giftSkeletonGraphic && giftSkeletonGraphic->valid())
        giftSkeletonGraphic->state()->SetAnimation(0, animIdle, true);
    for (auto* o : {rewardMinigame.get(), rewardAvatar.get(), fxOpen.get(), objTapToClose.get()})
        if (o) o->SetActive(false);
    Show(true, true);
    if (giftSkeletonGraphic && giftSkeletonGraphic->valid()) {
        engine::TrackEntryRef open = giftSkeletonGraphic->state()->SetAnimation(0, animOpen, false);
        // Skeleton poses are not drawn: the box's picture squashes and springs back over the opening.
        engine::Transform* box = giftSkeletonGraphic->transform();
        // A punch cut short by a new display could leave the box distorted, so the scale is reset
        // before the next one starts from it.
        box->setLocalScale({1, 1, 1});
        float length = open ? open->Animation().duration : 0.0f;
        if (length > 0.0f) engine::Tweens::DOPunchScale(box, {0.25f, -0.2f, 0}, length, 6, 0.5f);
    }
    // A routine left from an earlier display would otherwise reveal and unlock this one too early.
    StopAllCoroutines();
    StartCoroutine(OpenRoutine());
}

// The sound and reveal delays both count from the start, so the second wait is only their
// difference; the close delay counts from the reveal. The sound comes at 0.58 s, the reveal 0.20 s
// later at 0.78 s, and closing opens after another 1.7 s.
engine::Routine UiDisplayLevelReward::OpenRoutine() {
    co_await Pelican::Yielders::Get(kSoundDelay);
    if (auto* sound = Pelican::SoundManager::Instance())
        sound->PlayFxSound(Pelican::GameSound::Story_Open_Gift);
    co_await Pelican::Yielders::Get(kRevealDelay - kSoundDelay);
    if (fxOpen) fxOpen->SetActive(true);
    Reveal();
    co_await Pelican::Yielders::Get(kCloseDelay);
    if (objTapToClose) objTapToClose->SetActive(true);
    if (btnTapToClose) btnTapToClose->setInteractable(true);
}

void UiDisplayLevelReward::Reveal() {
    // With no rewards both holders stay hidden, as Display left them, and the popup can still be
    // closed so the chain goes on.
    if (rewards_.empty()) return;
    const DataLevelReward& first = rewards_.front();
    auto showHolders = [this](bool avatar, bool minigame) {
        if (rewardAvatar) rewardAvatar->SetActive(avatar);
        if (rewardMinigame) rewardMinigame->SetActive(minigame);
    };
    switch (first.typeLevelReward) {
        case TypeLevelReward::AVATAR:
            showHolders(true, false);
            // Slots beyond the list are switched off, since an earlier reveal may have left them
            // on: two rewards show slots 0 and 1 and hide slot 2.
            for (size_t i = 0; i < arrItems.size(); ++i) {
                if (!arrItems[i]) continue;
                bool shown = i < rewards_.size();
                arrItems[i]->gameObject()->SetActive(shown);
                if (shown && dataAvatar)
                    arrItems[i]->Display(dataAvatar->GetIcon(rewards_[i].Id),
                                         dataAvatar->GetBackground(rewards_[i].Id));
            }
            break;
        case TypeLevelReward::MINIGAME:
            showHolders(false, true);
            if (iconGame)
                iconGame->setSprite(engine::SpriteLibrary::Load(GameIcon(dataTexture, first.typeMinigame)));
            if (txtGameName) txtGameName->setText(NewGameText(45, GameName(dataTexture, first.typeMinigame)));
            break;
        case TypeLevelReward::CARD:
            showHolders(false, false);
            break;
        case TypeLevelReward::FEATURES:
            // Features reuse the minigame holder, but their icon and name come from the reward
            // itself rather than from the hub data.
            showHolders(false, true);
            if (iconGame) iconGame->setSprite(engine::SpriteLibrary::Load(first.featureIcon));
            if (txtGameName) txtGameName->setText(NewFeatureText(45, first.featureName));
            break;
    }
}

void UiDisplayLevelReward::OnBackPressed() {
    if (btnTapToClose && btnTapToClose->IsInteractable()) OnClickBtnClose();
}

void UiDisplayLevelReward::OnClickBtnClose() {
    if (auto* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
    // The popup is hidden before the chain continues, because FillExpBar may call Display again
    // for a following level.
    Show(false, true);
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (ui && ui->UiTop && ui->UiTop->UiTopLeftSide)
        ui->UiTop->UiTopLeftSide->FillExpBar(PlayerLevelController::Instance());
}

}  // namespace Quillo::Minigame::UserLevel
