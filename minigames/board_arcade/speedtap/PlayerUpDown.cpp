/*
 * Moves the character between its two spots and keeps its face, hat and figure in step with the
 * manager. GameManager calls TeleportAndAppear for a counted press, while Update turns wall
 * progress and the result into a face through SetSkin. A choice made in the menu arrives through
 * SkinManager::OnChangeSkin and swaps the figure in SetCharacter. A wall reaching the trigger
 * writes Lose into the manager, which acts on it in its own Update.
 */
#include "minigames/board_arcade/speedtap/PlayerUpDown.h"

#include <algorithm>
#include <cmath>

#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/speedtap/GameManager.h"
#include "minigames/board_arcade/speedtap/SkinManager.h"

namespace SpeedTap::SamoLD {

void PlayerUpDown::OnEnable() {
    engine::Ref<PlayerUpDown> self(this);
    // The callback holds a Ref rather than a bare pointer and checks it before use; OnDisable
    // removes it by the id kept here.
    changeSub_ = SkinManager::OnChangeSkin.Subscribe([self] {
        if (PlayerUpDown* p = self.get()) p->SetCharacter();
    });
}

void PlayerUpDown::OnDisable() {
    SkinManager::OnChangeSkin.Unsubscribe(changeSub_);
}

void PlayerUpDown::Start() {
    skeleton_ = GetComponent<engine::SkeletonAnimation>();
    trail_ = GetComponent<engine::TrailRenderer>();
    // The full size is read once, before a tap can shrink the character, so a tap during the
    // growing tween still aims at the right scale. The components above must be found before
    // SetCharacter uses them.
    originalScale = transform()->localScale();
    SetCharacter();
}

void PlayerUpDown::Update() {
    PlayerEmotions();
    SetEmojiWinAndLost();
}

void PlayerUpDown::OnTriggerEnter2D(engine::Collider2D*) {
    // The state check keeps a late touch from turning a win into a loss.
    if (GameManager* gm = GameManager::instance.get())
        if (gm->gameStateCurrent == GameState::Playing) gm->gameStateCurrent = GameState::Lose;
}

void PlayerUpDown::TeleportAndAppear() {
    if (GameManager* gm = GameManager::instance.get())
        gm->PlaySound(static_cast<int>(MiniGame::HorseRacing::SoundEffect::SpeedTap));
    if (isAtUp) {
        transform()->setLocalPosition(posDown);
        transform()->setLocalRotation(engine::Quaternion());
    } else {
        transform()->setLocalPosition(posUp);
        transform()->setLocalEulerAngles({0, 0, 180});
    }
    isAtUp = !isAtUp;
    // The character starts from nothing at the new spot and grows back in 0.2 seconds, with
    // OutBack going slightly past full size before settling.
    transform()->setLocalScale({0, 0, 0});
    engine::Tweens::DOScale(transform(), originalScale, 0.2f).SetEase(engine::Ease::OutBack);
}

void PlayerUpDown::PlayerEmotions() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // Once a result face is on, wall progress no longer changes it.
    if (currentAnim != kWinName && currentAnim != kLoseName) {
        // Progress 0.3 gives floor(3.6) = 3, the face "3.1"; progress 1 gives 12, the last entry.
        auto i = static_cast<size_t>(std::floor(std::clamp(gm->wallStatePos, 0.0f, 1.0f) * 12.0f));
        SetSkin(kSkinNamePlaying[std::min(i, kSkinNamePlaying.size() - 1)]);
    }
    if (hatSR && !hatSprites.empty()) {
        // A negative hat number turns huge in the cast and so also falls back to hat 0.
        size_t hat = static_cast<size_t>(gm->playerHatCurrent) < hatSprites.size()
                         ? static_cast<size_t>(gm->playerHatCurrent)
                         : 0;
        const std::string& want = hatSprites[hat];
        // Comparing names avoids a library lookup on frames where the hat is unchanged.
        if (!hatSR->sprite || hatSR->sprite->name != want)
            hatSR->sprite = engine::SpriteLibrary::Of(engine()).Get(want);
    }
}

void PlayerUpDown::SetEmojiWinAndLost() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // This runs after PlayerEmotions in Update, so the result face replaces the playing face
    // within the same frame.
    if (gm->gameStateCurrent == GameState::Lose) SetSkin(kLoseName);
    if (gm->gameStateCurrent == GameState::Win) SetSkin(kWinName);
}

void PlayerUpDown::SetSkin(const std::string& name) {
    if (name == currentAnim) return;
    engine::SkeletonAnimation* anim = skeleton_.get();
    engine::Skeleton* skeleton = anim ? anim->skeleton() : nullptr;
    if (!skeleton || !anim->skeletonDataAsset || !anim->skeletonDataAsset->FindSkin(name)) {
        engine::Log::Warning("Skin '" + name + "' not found!");
        return;
    }
    skeleton->SetSkin(name);
    skeleton->SetSlotsToSetupPose();
    // The name is stored after the skin is applied, so a missing skin leaves the previous name in
    // place.
    currentAnim = name;
}

void PlayerUpDown::SetCharacter() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    currentCharacter = gm->playerSkinCurrent;
    const SpeedTapCharacter* entry =
        gm->characterData.GetCharacter(static_cast<SpeedCharacter>(currentCharacter));
    if (!entry) return;
    SetNewSkeleton(entry->skeletonDataAsset);
    // The win screen's figure follows the same choice.
    gm->ChangeWinCharacter(entry->skeletonDataAsset);
    if (trail_) trail_->startColor = entry->trailColor;
    if (hatSR && !hatSprites.empty()) {
        size_t hat = static_cast<size_t>(gm->playerHatCurrent) < hatSprites.size()
                         ? static_cast<size_t>(gm->playerHatCurrent)
                         : 0;
        hatSR->sprite = engine::SpriteLibrary::Of(engine()).Get(hatSprites[hat]);
    }
}

void PlayerUpDown::SetNewSkeleton(const engine::SkeletonDataAsset& asset) {
    engine::SkeletonAnimation* anim = skeleton_.get();
    if (!anim || !asset) return;
    anim->skeletonDataAsset = asset;
    anim->Initialize(true);
    std::string face = currentAnim.empty() ? kSkinNamePlaying[0] : currentAnim;
    // SetSkin returns early for the name it already has, so the name is cleared to force the face,
    // say "3.1", onto the new skeleton.
    currentAnim.clear();
    SetSkin(face);
}

}  // namespace SpeedTap::SamoLD
