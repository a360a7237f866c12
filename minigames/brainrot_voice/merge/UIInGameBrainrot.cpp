/*
 * Wires the in-game buttons: two of them open and close the information panel, and the third opens
 * the shop through the merge manager's shopPanel.
 */
#include "minigames/brainrot_voice/merge/UIInGameBrainrot.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/brainrot_voice/merge/BrainrotMergeManager.h"
#include "minigames/brainrot_voice/merge/ShopBrainrot.h"

namespace Minigame::MergeBrainrot {

void UIInGameBrainrot::Start() {
    // A second Start would otherwise double every listener and its click sound.
    if (bound_) return;
    bound_ = true;
    if (btnInfo)
        btnInfo->onClick.AddListener([this] {
            Pelican::SoundManager::PlayClick();
            if (panel) panel->SetActive(true);
        });
    if (btnClosePanel)
        btnClosePanel->onClick.AddListener([this] {
            Pelican::SoundManager::PlayClick();
            if (panel) panel->SetActive(false);
        });
    if (shopButton2)
        shopButton2->onClick.AddListener([] {
            Pelican::SoundManager::PlayClick();
            // Looked up at click time, so the shop may be set up after this Start.
            BrainrotMergeManager* m = BrainrotMergeManager::Ins.get();
            if (m && m->shopPanel) m->shopPanel->Show();
        });
}

}  // namespace Minigame::MergeBrainrot
