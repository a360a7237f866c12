/*
 * Runs a chooser that offers toilet skins in shuffled order and grants the picked one after a
 * rewarded ad. Init deals the choices out to the items and Start connects the buttons. A click
 * stores the item's index, which OnAdsReward reads when the ad pays out. The close button, the
 * back key and the reward all end in Close, which applies a skin, hides the chooser and lets the
 * level start.
 */
#include "minigames/satisfying/toilet_picking/UiChooseSkin.h"

#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quillo::Minigame::CrazyToilet {

void ItemChooseSkin::Display(TypeCrazyToilet type, const std::string& icon) {
    typeCrazyToilet = type;
    // An empty name leaves the current picture in place.
    if (imgIcon && !icon.empty()) imgIcon->setSprite(engine::SpriteLibrary::Load(icon));
}

void UiChooseSkin::Init() {
    engine().random().Shuffle(arrSkinChoices);
    for (size_t i = 0; i < arrItems.size(); ++i) {
        if (!arrItems[i]) continue;
        // Items beyond the number of choices are hidden: with three items and two choices, the
        // third disappears.
        if (i >= arrSkinChoices.size()) {
            arrItems[i]->gameObject()->SetActive(false);
            continue;
        }
        // The enum value doubles as the index into arrIcons; a value past its end passes an empty
        // name instead of reading out of range.
        auto look = static_cast<size_t>(arrSkinChoices[i]);
        arrItems[i]->Display(arrSkinChoices[i], look < arrIcons.size() ? arrIcons[look] : std::string());
    }
}

void UiChooseSkin::Start() {
    engine::Ref<UiChooseSkin> self = this;
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (!self) return;
            Pelican::SoundManager::PlayClick();
            self->Close(TypeCrazyToilet::DEFAULT);
        });
    for (size_t i = 0; i < arrItems.size(); ++i)
        if (arrItems[i] && arrItems[i]->btnChoose)
            arrItems[i]->btnChoose->onClick.AddListener([self, i] {
                if (self) self->OnClickBtnChoose(static_cast<int>(i));
            });
}

void UiChooseSkin::OnBackPressed() {
    if (!IsShow()) return;
    Pelican::SoundManager::PlayClick();
    Close(TypeCrazyToilet::DEFAULT);
}

void UiChooseSkin::OnClickBtnChoose(int index) {
    Pelican::SoundManager::PlayClick();
    if (index < 0 || index >= static_cast<int>(arrItems.size()) || !arrItems[static_cast<size_t>(index)]) {
        engine::Log::Error("The toilet chooser has no item at the clicked place; nothing is bought.");
        return;
    }
    // Stored before the ad is requested, because the reward callback carries no index of its own.
    id = index;
    engine::Ref<UiChooseSkin> self = this;
    ScreenAds::Reward(
        [self] {
            if (self) self->OnAdsReward();
        },
        kPlacement);
}

void UiChooseSkin::OnAdsReward() {
    // The chooser may have closed by the time the reward arrives; the pick is then dropped, so
    // Close does not run twice.
    if (!IsShow() || id < 0 || id >= static_cast<int>(arrItems.size())) return;
    Close(arrItems[static_cast<size_t>(id)]->typeCrazyToilet);
}

void UiChooseSkin::Close(TypeCrazyToilet type) {
    // The skin changes before OnStartLevel runs, so the level begins with the chosen toilet.
    if (skinChanger) skinChanger->ChangeToilet(type);
    Show(false, true);
    if (OnStartLevel) OnStartLevel();
}

}  // namespace Quillo::Minigame::CrazyToilet
