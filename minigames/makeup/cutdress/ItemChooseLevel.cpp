/*
 * Fills one page of the level list and reacts to its tap. Init binds the page to a level and may
 * run again with another index, so it rewrites the label, lock state and listener each time. A tap
 * starts an unlocked level at once; a locked one first asks for a rewarded video, whose callback
 * saves the unlock and then starts the level.
 */
#include "minigames/makeup/cutdress/ItemChooseLevel.h"

#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/cutdress/CutDressLevels.h"
#include "minigames/makeup/cutdress/CutDressManager.h"
#include "minigames/makeup/cutdress/CutDressProgress.h"

namespace TobiRK::Minigame::CutDress {

void ItemChooseLevel::Init(int index) {
    levelIndex = index;
    CutDressManager* manager = CutDressManager::Ins();
    if (manager && manager->itemDB && index >= 0 && index < manager->LevelCount()) {
        const LevelItemData& item = manager->itemDB->levelItems[static_cast<size_t>(index)];
        if (icon) {
            icon->setSprite(engine::SpriteLibrary::Of(engine()).Get(item.levelIcon));
            icon->SetNativeSize();
            // The two heights suit the top pivot set by the builder: -130 sits 39.7 higher than
            // the usual -169.7.
            if (!manager->isChibi)
                if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>())
                    rect->setAnchoredPosition({0.0f, item.isMoveUp ? -130.0f : -169.7f});
        }
    }
    if (txtLevel) {
        std::string label("LEVEL ");
        label.append(std::to_string(index + 1));
        txtLevel->setText(label);
    }
    RefreshLockState();
    if (btnSelect) {
        // Without this, a page bound twice would run OnClick twice for one tap.
        btnSelect->onClick.RemoveAllListeners();
        engine::Ref<ItemChooseLevel> self(this);
        btnSelect->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void ItemChooseLevel::RefreshLockState() {
    CutDressManager* manager = CutDressManager::Ins();
    // Passing true makes level 0 open on a fresh store, and that first query also saves it.
    // Without a manager the page counts as locked.
    unlocked =
        manager && manager->cutDressProgress && manager->cutDressProgress->IsUnlocked(levelIndex, true);
    if (lockGroup) lockGroup->SetActive(!unlocked);
    if (icon) {
        // Only the tint changes; the icon's own transparency is kept.
        float a = icon->color.a;
        icon->color = unlocked ? engine::Color(1, 1, 1, a) : engine::Color(0.4f, 0.4f, 0.4f, a);
    }
}

void ItemChooseLevel::OnClick() {
    Pelican::SoundManager::PlayClick();
    if (unlocked) {
        if (CutDressManager* manager = CutDressManager::Ins()) manager->SpawnLevel(levelIndex);
        return;
    }
    // The page may be gone when the video ends, so the callback checks it first.
    engine::Ref<ItemChooseLevel> self(this);
    ScreenAds::Reward(
        [self] {
            if (self) self->OnRewarded();
        },
        kVideoPlacement);
}

void ItemChooseLevel::OnRewarded() {
    CutDressManager* manager = CutDressManager::Ins();
    if (manager && manager->cutDressProgress) manager->cutDressProgress->Unlock(levelIndex);
    RefreshLockState();
    if (manager) manager->SpawnLevel(levelIndex);
}

}  // namespace TobiRK::Minigame::CutDress
