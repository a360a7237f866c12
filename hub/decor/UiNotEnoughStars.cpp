/*
 * Wires the popup's two buttons: both click and hide it, and the play button then also sends the
 * navigation bar to the level list.
 */
#include "hub/decor/UiNotEnoughStars.h"

#include "engine/ui/Button.h"
#include "hub/decor/DecorContext.h"
#include "hub/navigation/NavigationBar.h"

namespace Quillo::Minigame::LobbyDecoration {

void UiNotEnoughStars::Start() {
    // A second pass would add second listeners, and one tap would act twice.
    if (started_) return;
    started_ = true;
    engine::Ref<UiNotEnoughStars> self = this;
    if (btnPlay)
        btnPlay->onClick.AddListener([self] {
            Pelican::SoundManager::PlayClick();
            if (self) self->Show(false, false);
            if (auto* ui = DecorContext::Ui(); ui && ui->NavigationBar)
                ui->NavigationBar->OnClickBtnNavBar(TypeMenu::LIST_LEVEL);
        });
    if (btnNoThanks)
        btnNoThanks->onClick.AddListener([self] {
            Pelican::SoundManager::PlayClick();
            if (self) self->Show(false, false);
        });
}

}  // namespace Quillo::Minigame::LobbyDecoration
