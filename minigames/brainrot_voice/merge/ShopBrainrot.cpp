/*
 * Opens and closes the shop panel and keeps its star label current. Opening refreshes the label
 * through CheckStar, while closing asks the merge manager to switch theme, so a theme picked in
 * the shop waits until then.
 */
#include "minigames/brainrot_voice/merge/ShopBrainrot.h"

#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/merge/BrainrotMergeManager.h"

namespace Minigame::MergeBrainrot {

void ShopBrainrot::Start() {
    // bound_ keeps a repeated Start from adding a second listener, which would run Hide twice per
    // click.
    if (!bound_ && closeButton) {
        bound_ = true;
        closeButton->onClick.AddListener([this] { Hide(); });
    }
}

void ShopBrainrot::Show() {
    if (panel) panel->SetActive(true);
    CheckStar();
}

void ShopBrainrot::Hide() {
    Pelican::SoundManager::PlayClick();
    if (panel) panel->SetActive(false);
    if (BrainrotMergeManager* m = BrainrotMergeManager::Ins.get()) m->ChangeThemeNow();
}

void ShopBrainrot::CheckStar() {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    if (txtStar) txtStar->setText(std::to_string(store ? store->GetStar() : 0));
    if (BrainrotMergeManager* m = BrainrotMergeManager::Ins.get()) m->CheckNoti();
}

}  // namespace Minigame::MergeBrainrot
