/*
 * Turns the theme list into tappable tiles and ties the shared in-game bar to the menu's
 * visibility. Start builds the tiles, gives each its theme, shows the menu and then places the
 * tutorial hand. A later tap goes from the tile's stored theme to the manager, which opens the
 * play screen.
 */
#include "minigames/pets_music/music_box/MusicBoxMenuUI.h"

#include "core/game/GameManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/pets_music/music_box/MusicBoxManager.h"

namespace Minigame::KirPA {

void MBThemeElementUI::SetUp(const ThemeData& data) {
    targetTheme = data;
    if (iconDisplay) iconDisplay->setSprite(engine::SpriteLibrary::Load(data.selectionSprite));
    if (button) button->setInteractable(!data.disable);
    if (disk) disk->SetActive(!data.disable);
    if (button) {
        // The listener tests both the tile and the manager at click time, so a tap does nothing
        // when either is gone.
        engine::Ref<MBThemeElementUI> self = this;
        button->onClick.AddListener([self] {
            if (self && MusicBoxManager::Instance) MusicBoxManager::Instance->SetUp(self->targetTheme.data);
        });
    }
}

void MusicBoxMenuUI::Start() {
    for (size_t i = 0; i < themeList.themes.size(); ++i) {
        MBThemeElementUI* tile =
            pfElement && holder ? pfElement(holder->transform(), static_cast<int>(i)) : nullptr;
        // A theme whose tile was not built is skipped, so positions in elements can differ from
        // positions in the theme list.
        if (!tile) continue;
        elements.push_back(tile);
        tile->SetUp(themeList.themes[i]);
    }
    Show(true);
    MusicBoxManager* manager = MusicBoxManager::Instance.get();
    if (pointer && manager && manager->showTutorial() && !elements.empty()) {
        pointer->transform()->SetParent(elements.front()->transform(), false);
        if (auto* rect = pointer->GetComponent<engine::RectTransform>()) rect->setAnchoredPosition({-40, 40});
        pointer->SetActive(true);
    }
}

void MusicBoxMenuUI::Show(bool show) {
    shown_ = show;
    gameObject()->SetActive(show);
    // Showing the menu again does not bring the hand back.
    if (!show && pointer) pointer->SetActive(false);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(show, true);
}

}  // namespace Minigame::KirPA
