/*
 * Fills the bet panel with its stakes, keeps one of them chosen and starts a match from the play
 * button. Start binds the buttons; each showing runs Init, which rewrites the amounts and goes
 * back to stake 0. Later clicks on a stake go through Choose, which changes currentBetOption and
 * the overlays together so that they agree.
 */
#include "minigames/soccer/pvp/UiPlayPvp.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/hub/BindClick.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

namespace Pelican::VintorSoccer {

void ItemBetOption::ToggleActive(bool isActive) const {
    if (engine::SceneObject* overlay = offOption.get()) overlay->SetActive(!isActive);
}

void UiPlayPvp::Start() {
    // A second Start would add the listeners again and run each click twice.
    if (bound_) return;
    bound_ = true;
    BindClick(btnPlay.get(), this, &UiPlayPvp::OnClickBtnPlay);
    BindClick(btnClose.get(), this, &UiPlayPvp::OnClickBtnClose);
    for (size_t i = 0; i < arrBetOption.size(); ++i) {
        engine::Button* b = arrBetOption[i].btnChoose.get();
        if (!b) continue;
        engine::Ref<UiPlayPvp> self(this);
        // The listener needs its own copy of the index, because i moves on with the loop; it also
        // tests the panel reference at click time.
        int id = static_cast<int>(i);
        b->onClick.AddListener([self, id] {
            if (self) self->OnClickBtnChoose(id);
        });
    }
}

void UiPlayPvp::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) Init();
}

void UiPlayPvp::Init() {
    for (const ItemBetOption& option : arrBetOption) {
        std::string amount = std::to_string(option.goldAmount);
        if (option.txtAmount) option.txtAmount->setText(amount);
        if (option.txtAmountOff) option.txtAmountOff->setText(amount);
    }
    Choose(0);
    if (Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance())
        data->SetIsVersusNotiAvailable(false);
}

int UiPlayPvp::GetLeastGoldRequired() const {
    return arrBetOption.empty() ? 0 : arrBetOption.front().goldAmount;
}

void UiPlayPvp::Choose(int id) {
    // A bad id leaves the earlier choice and its overlays as they were. With three options 0 to 2
    // pass and 3 is warned about; with no options Init's Choose(0) ends here without a warning.
    if (id < 0 || id >= static_cast<int>(arrBetOption.size())) {
        if (!arrBetOption.empty())
            engine::Log::Warning(
                std::string("[UiPlayPvp] No bet option ").append(std::to_string(id)).append("."));
        return;
    }
    currentBetOption = id;
    // Choosing 1 of three options switches the overlays of 0 and 2 on and that of 1 off.
    for (size_t i = 0; i < arrBetOption.size(); ++i) arrBetOption[i].ToggleActive(static_cast<int>(i) == id);
}

void UiPlayPvp::OnClickBtnChoose(int id) {
    Pelican::SoundManager::PlayClick();
    Choose(id);
}

void UiPlayPvp::OnClickBtnPlay() {
    Pelican::SoundManager::PlayClick();
    // The panel closes before the hub is asked for the match, and closes even without a hub.
    // LoadPvp is given no stake.
    OnBackPressed();
    if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance()) hub->LoadPvp();
}

void UiPlayPvp::OnClickBtnClose() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
}

}  // namespace Pelican::VintorSoccer
