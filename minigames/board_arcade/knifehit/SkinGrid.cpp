/*
 * Makes up the grid skin chooser. A SkinButton measures its threshold against GameManager's apple
 * count, and its Chosen hands the button to SkinManager::SelectSkin, which marks it and saves its
 * index. Enabling the chooser selects the saved button again.
 */
#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "minigames/board_arcade/knifehit/SkinButton.h"
#include "minigames/board_arcade/knifehit/SkinManager.h"

namespace KnifeHit::SamoLD {

void SkinButton::Awake() {
    skinManager = GetComponentInParent<SkinManager>();
    UnlockSkinButton::Awake();
}

int SkinButton::Progress() const {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->appleCount : 0;
}

void SkinButton::SelectSkin() {
    UnlockSkinButton::SelectSkin();
    GameManager::ButtonClick();
}

void SkinButton::Chosen() {
    // The chooser may mark a button before the button has woken.
    if (!skinManager) skinManager = GetComponentInParent<SkinManager>();
    if (SkinManager* m = skinManager.get()) m->SelectSkin(this);
}

void SkinManager::OnEnable() {
    int saved = engine().prefs().GetInt(SelectedSkinKey, 0);
    // A saved index outside the list, such as 4 with three buttons, selects nothing. Restoring
    // goes through the button's own SelectSkin, so it also runs ButtonClick.
    if (saved >= 0 && saved < static_cast<int>(skinButtons.size()))
        if (SkinButton* b = skinButtons[static_cast<size_t>(saved)].get()) b->SelectSkin();
}

void SkinManager::SelectSkin(SkinButton* button) {
    int at = BoardArcade::SelectOnly(skinButtons, button);
    // A negative result leaves the saved index as it was.
    if (at >= 0) engine().prefs().SetInt(SelectedSkinKey, at);
}

}  // namespace KnifeHit::SamoLD
