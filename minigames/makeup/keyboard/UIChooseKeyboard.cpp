/*
 * Runs the keyboard skin picker. The chooser hands each button its index and video flag at start;
 * a tap then either selects the skin at once or first asks for a rewarded ad that unlocks it. The
 * selection goes back to the chooser, which repaints the highlights, and the keyboard itself
 * changes only on Play. Unlocks are kept in the preferences, where Init reads them again.
 */
#include "minigames/makeup/keyboard/UIChooseKeyboard.h"

#include "core/gateways/AnalyticsGateway.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/makeup/keyboard/KeyboardManager.h"

namespace TobiRK::Minigame::Keyboard {

namespace {
void ShowCoreBar(bool shown) {
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(shown, true);
}

// Index 2 gives "keyboard_unlocked_2". The key follows the button's place in the list, so
// reordering the buttons moves stored unlocks to other skins.
std::string UnlockKey(int index) {
    std::string key("keyboard_unlocked_");
    key.append(std::to_string(index));
    return key;
}
}  // namespace

void UIChooseKeyboard::Start() {
    // The video list may be shorter than the button list: buttons past its end count as free.
    for (size_t i = 0; i < buttonKeyboards.size(); ++i)
        if (buttonKeyboards[i])
            buttonKeyboards[i]->Init(static_cast<int>(i), i < isVideoBtn.size() && isVideoBtn[i]);
    engine::Ref<UIChooseKeyboard> self(this);
    if (btnPlay)
        btnPlay->onClick.AddListener([self] {
            if (self) self->OnClickPlay();
        });
    if (btnBack)
        btnBack->onClick.AddListener([self] {
            if (self) self->OnClickBack();
        });
    UpdateSelectionUI();
}

void UIChooseKeyboard::ChangeKeyboard(int index) {
    indexChoose = index;
    UpdateSelectionUI();
}

void UIChooseKeyboard::UpdateSelectionUI() {
    for (size_t i = 0; i < buttonKeyboards.size(); ++i)
        if (buttonKeyboards[i]) buttonKeyboards[i]->SetSelected(static_cast<int>(i) == indexChoose);
}

// Applies the pick, then hides the chooser and the core bar. OnClickBack reverses the visibility
// changes but leaves the applied skin alone.
void UIChooseKeyboard::OnClickPlay() {
    if (KeyboardManager* manager = KeyboardManager::Ins()) manager->ChangeKeyboard(indexChoose);
    Show(false, true);
    if (btnBack) btnBack->gameObject()->SetActive(true);
    Pelican::SoundManager::PlayClick();
    ShowCoreBar(false);
}

void UIChooseKeyboard::OnClickBack() {
    Show(true, true);
    if (btnBack) btnBack->gameObject()->SetActive(false);
    Pelican::SoundManager::PlayClick();
    ShowCoreBar(true);
}

void ButtonKeyboard::Start() {
    engine::Ref<ButtonKeyboard> self(this);
    if (btnChoose)
        btnChoose->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
}

void ButtonKeyboard::Init(int index, bool isVideo) {
    Index = index;
    // A free skin is open whatever is stored. A video skin needs a stored 1: index 0 defaults to 1
    // and starts open, while index 2 with nothing stored reads 0 and stays locked.
    isUnlocked = !isVideo || engine().prefs().GetInt(UnlockKey(index), index == 0 ? 1 : 0) == 1;
    if (iconVideo) iconVideo->SetActive(isVideo && !isUnlocked);
}

void ButtonKeyboard::OnClick() {
    Pelican::SoundManager::PlayClick();
    if (isUnlocked) {
        SelectKeyboard();
        return;
    }
    engine::Ref<ButtonKeyboard> self(this);
    // Unlocking waits for the ad's callback, and the button may be gone by then, hence the test
    // inside.
    ScreenAds::Reward(
        [self] {
            if (!self) return;
            self->Unlock();
            self->SelectKeyboard();
        },
        kVideoPlacement);
}

void ButtonKeyboard::SelectKeyboard() {
    if (chooser) chooser->ChangeKeyboard(Index);
    Pelican::AnalyticsGateway::Get().LogSelectContent("level_keyboard_" + std::to_string(Index),
                                                      "skin_select");
}

void ButtonKeyboard::Unlock() {
    isUnlocked = true;
    engine().prefs().SetInt(UnlockKey(Index), 1);
    if (iconVideo) iconVideo->SetActive(false);
}

void ButtonKeyboard::SetSelected(bool selected) {
    if (imgBG) imgBG->color = selected ? selectedColor : defaultColor;
}

}  // namespace TobiRK::Minigame::Keyboard
