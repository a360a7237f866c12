/*
 * Presents the winning outfit as a photo and closes the battle when the player collects. Setup
 * copies the outfit onto this screen's own character and saves it to the album. Both collect
 * buttons end in LoadReplay, which raises the level, reports the win and restarts the minigame;
 * the rewarded one first passes through ApplySkin to keep the outfit.
 */
#include "shop/fashion/lor/UIPicturingLOR.h"

#include "core/game/GameManager.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"
#include "shop/fashion/AlbumHelper.h"
#include "shop/fashion/CharacterAnimation.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/lor/BattleEvents.h"

namespace Pelican::LeftOrRight {

void UIPicturingLOR::Start() {
    if (btnCollect) btnCollect->onClick.AddListener([this] { OnClickCollect(); });
    if (btnCollectX3) btnCollectX3->onClick.AddListener([this] { OnClickCollectX3(); });
}

void UIPicturingLOR::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (imgBg) imgBg->SetActive(isShown);
    if (!isShown) return;
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlayLobbyMusicLOR();
    StartCoroutine(CameraRoutine());
}

// Two camera sounds, 0.2 s and 0.4 s after the screen shows.
engine::Routine UIPicturingLOR::CameraRoutine() {
    for (int i = 0; i < 2; ++i) {
        co_await engine::WaitSeconds(0.2f);
        if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundCameraLOR();
    }
}

// Both characters need a skin changer; otherwise nothing is copied or saved. The copy must precede
// the album call, which saves this screen's character and not the target.
void UIPicturingLOR::Setup(CharacterManager* targetCharacter, int) {
    if (!character || !character->skinChanger || !targetCharacter || !targetCharacter->skinChanger) return;
    character->skinChanger->ReplicateCharacterSkin(*targetCharacter->skinChanger);
    if (character->characterAnimation) character->characterAnimation->PlayAnimation(AnimType::dance);
    AlbumHelper::SaveOutfitToAlbum(*character->skinChanger);
}

void UIPicturingLOR::OnClickCollect() {
    SoundManagerFashion::Click();
    // The replay follows directly, with no callback from the ad deciding whether it happens.
    PelicanAdManager::ShowInterstitialGameFashionMagic("inter_end_game_win_replay");
    LoadReplay();
}

void UIPicturingLOR::OnClickCollectX3() {
    SoundManagerFashion::Click();
    // The screen may be gone when the ad ends, so the callback holds a Ref and tests it.
    engine::Ref<UIPicturingLOR> self(this);
    PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardCollectX3();
        },
        "lor_reward_endgame_equip");
}

// The outfit is read from this screen's character, so it has to be kept before the replay is
// loaded.
void UIPicturingLOR::OnRewardCollectX3() {
    ApplySkin();
    LoadReplay();
}

void UIPicturingLOR::LoadReplay() {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    // Read before the raise, so the event names the level just won, counted from one: a stored 0
    // becomes 1 and is reported as 1. Without player data nothing is stored, yet the win is still
    // reported as level 1.
    int level = data ? data->GetLevelLOR() : 0;
    if (data) data->SetLevelLOR(engine::AddSaturated(level, 1));
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->WinLevelEvent(engine::AddSaturated(level, 1), BattleGameMode());
    if (GameManager* gm = GameManager::Instance()) gm->LoadLevelReplay();
}

void UIPicturingLOR::ApplySkin() {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    if (!character || !character->skinChanger || !data) return;
    // Back and front hair keep separate colours; a part the outfit lacks leaves its saved colour
    // alone.
    for (TypeSkinFashion hair : {TypeSkinFashion::hair_back, TypeSkinFashion::hair_front})
        if (auto* item = character->skinChanger->FindItem(hair)) data->SetHairGirlColor(hair, item->color);
    // The switch precedes equipping, so the outfit is put on with the female character already
    // chosen.
    if (switchMainToFemale) switchMainToFemale();
    character->skinChanger->SetEquipCurrentOutfit();
}

}  // namespace Pelican::LeftOrRight
