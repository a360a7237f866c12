/*
 * Runs a tabbed screen that switches between the profile and level contents and keeps a
 * notification mark on the level tab until it has been opened once. Show always starts on the
 * profile tab, and each tab change goes through OnTabOn, which updates buttons and contents and
 * refreshes what became visible. Whether the level tab was opened is kept in the preferences, so
 * it outlasts the screen.
 */
#include "hub/avatar/UiChooseAvatar.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "hub/avatar/D_Avatars.h"
#include "hub/level/ContentLevel.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/profile/UIProfile.h"
#include "hub/top/UiTop.h"

void UiChooseAvatar::Start() {
    engine::Ref<UiChooseAvatar> self = this;
    if (btnClose)
        btnClose->onClick.AddListener([self] {
            if (!self) return;
            Pelican::SoundManager::PlayClick();
            self->Show(false, false);
            // The top bar and the navigation bar are brought up to date only after the screen is
            // hidden, as avatars or stars may have changed while it was open.
            auto* ui = Pelican::UI::UiController::Current();
            if (ui && ui->UiTop) ui->UiTop->ToggleTopAvatar(true);
            if (ui && ui->NavigationBar) ui->NavigationBar->CheckNotiStory();
        });
    for (size_t i = 0; i < arrButtonTabs.size(); ++i) {
        if (!arrButtonTabs[i].buttonChoose) continue;
        // The position in the list is the tab's value, so arrButtonTabs and arrContents must both
        // follow the order of TabType; a missing button keeps its place.
        auto tab = static_cast<TabType>(i);
        arrButtonTabs[i].buttonChoose->onClick.AddListener([self, tab] {
            if (!self) return;
            Pelican::SoundManager::PlayClick();
            self->OnTabOn(tab);
        });
    }
}

void UiChooseAvatar::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    OnTabOn(TabType::PROFILE);
    // Opening on the profile tab does not set the checked flag, so the mark stays until the player
    // opens the level tab.
    if (notiLevel) notiLevel->SetActive(!IsCheckedLevel());
}

void UiChooseAvatar::Refresh() {
    if (uIProfile) uIProfile->OnTabOn(Quillo::Minigame::UserLevel::TabType::AVATAR);
}

void UiChooseAvatar::OnTabOn(TabType tabType) {
    auto chosen = static_cast<size_t>(tabType);
    // The chosen tab becomes not interactable, which also gives it the selected look; the others
    // can be tapped again.
    for (size_t i = 0; i < arrButtonTabs.size(); ++i) arrButtonTabs[i].ToggleInteractable(i != chosen);
    for (size_t i = 0; i < arrContents.size(); ++i)
        if (arrContents[i]) arrContents[i]->SetActive(i == chosen);
    if (tabType == TabType::LEVEL) {
        // Saved before the mark is hidden, so later calls to Show leave it off.
        SetCheckedLevel();
        if (notiLevel) notiLevel->SetActive(false);
        if (contentLevel) contentLevel->Refresh();
    } else {
        Refresh();
    }
}

bool UiChooseAvatar::IsCanUnlockAvatar() const {
    // Also true while the level tab was never opened, whatever the star balance; after that an
    // affordable avatar not yet owned is needed.
    if (!IsCheckedLevel()) return true;
    auto* store = Pelican::PlayerDataManager::Instance();
    return dataAvatars && store && dataAvatars->IsCanUnlockAvatar(store->GetStar());
}

bool UiChooseAvatar::IsCheckedLevel() {
    // A missing key reads as 0, so a new player counts as not having checked.
    return engine::Engine::Current()->prefs().GetInt("FIRST_TIME_CHECK_LEVEL", 0) == 1;
}

void UiChooseAvatar::SetCheckedLevel() {
    engine::Engine::Current()->prefs().SetInt("FIRST_TIME_CHECK_LEVEL", 1);
}
