/*
 * Shows the saved apple count on the start menu and starts a run from its button. StartGame turns
 * on the play objects, starts the level, hides the menu and reports the start.
 */
#include "minigames/board_arcade/knifehit/MenuPopup.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "services/analytics/SDKManager.h"

namespace KnifeHit::SamoLD {

void MenuPopup::Start() {
    if (!startButton) return;
    engine::Ref<MenuPopup> self(this);
    startButton->onClick.AddListener([self] {
        if (MenuPopup* m = self.get()) m->StartGame();
    });
}

void MenuPopup::OnEnable() {
    if (!appleCountText) return;
    char digits[16];
    // Pads to four digits: 7 becomes "0007", while 12345 is shown in full. The count comes from
    // the saved preferences, so no GameManager is needed.
    std::snprintf(digits, sizeof digits, "%04d", engine().prefs().GetInt(GameManager::kAppleCountKey, 0));
    appleCountText->setText(digits);
}

void MenuPopup::StartGame() {
    PlaySoundButton();
    GameManager* gm = GameManager::instance.get();
    // Leaving here keeps the play objects untouched and sends no start event for a run that has no
    // stages.
    if (gm && gm->levelData.empty()) {
        gm->StartLevel();  // logs the empty stage list; the menu stays
        return;
    }
    if (gamePlay) gamePlay->SetActive(true);
    if (gm) gm->StartLevel();
    Hide();
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(GameManager::kEventLevel, false);
}

void MenuPopup::PlaySoundButton() {
    GameManager::ButtonClick();
}

}  // namespace KnifeHit::SamoLD
