/*
 * A press on the button goes through OnClickBtnNext to the game manager, looked up only then, so
 * without one the press just logs an error.
 */
#include "minigames/brainrot_voice/save_doge/UIWin.h"

#include "core/game/GameManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace TobiRK::SaveDoge {

void UIWin::Awake() {
    if (btnNext) btnNext->onClick.AddListener([this] { OnClickBtnNext(); });
}

void UIWin::OnClickBtnNext() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm) {
        engine::Log::Error("SaveDoge: no game manager to load the scene again.");
        return;
    }
    gm->LoadLevelReplay();
}

}  // namespace TobiRK::SaveDoge
