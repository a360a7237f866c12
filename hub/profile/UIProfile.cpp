/*
 * Connects the profile screen's cells, tab buttons and name field in Start, then redraws through
 * one method, OnTabOn. A tab press and a chosen list item both end there: it reloads the name and
 * the equipped portrait, shows the chosen content and fills that tab's list alone. An edited name
 * travels from the field to the player data store, and each redraw reads it back.
 */
#include "hub/profile/UIProfile.h"

#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "hub/avatar/D_Avatars.h"
#include "hub/avatar/D_Frames.h"
#include "hub/avatar/ItemChooseAvatar.h"
#include "hub/avatar/ItemChooseFrames.h"
#include "hub/profile/UiAvatar.h"

namespace Quillo::Minigame::UserLevel {

void UIProfile::Start() {
    // The handlers capture this reference and test it before use, so a callback that fires when it
    // no longer resolves does nothing.
    engine::Ref<UIProfile> self = this;
    for (auto& cell : arrAvatars)
        if (cell)
            cell->OnItemChosen = [self] {
                if (self) self->OnRefreshAvatar();
            };
    for (auto& cell : arrFrames)
        if (cell)
            cell->OnItemChosen = [self] {
                if (self) self->OnRefreshFrame();
            };
    for (size_t i = 0; i < arrButtonTabs.size(); ++i) {
        if (!arrButtonTabs[i].buttonChoose) continue;
        auto tab = static_cast<TabType>(i);
        arrButtonTabs[i].buttonChoose->onClick.AddListener([self, tab] {
            if (!self) return;
            if (auto* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
            self->OnTabOn(tab);
        });
    }
    if (inputFieldName) {
        inputFieldName->characterLimit = kNameLimit;
        inputFieldName->onEndEdit.AddListener([self](const std::string& name) {
            if (self) self->OnEndChangeName(name);
        });
    }
}

void UIProfile::OnTabOn(TabType tabType) {
    InitName();
    if (uiAvatar) uiAvatar->Init();
    auto chosen = static_cast<size_t>(tabType);
    // The button of the open tab gets false and the others true: for FRAME (index 1), button 0
    // stays available for switching back.
    for (size_t i = 0; i < arrButtonTabs.size(); ++i) arrButtonTabs[i].ToggleInteractable(i != chosen);
    for (size_t i = 0; i < arrContents.size(); ++i)
        if (arrContents[i]) arrContents[i]->SetActive(i == chosen);
    if (tabType == TabType::FRAME) {
        RefreshFrame();
    } else {
        RefreshAvatar();
    }
}

void UIProfile::InitName() {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (inputFieldName && store) inputFieldName->SetTextWithoutNotify(store->GetNameUser());
}

void UIProfile::OnEndChangeName(const std::string& name) {
    if (inputFieldName) inputFieldName->SetTextWithoutNotify(name);
    if (auto* store = Pelican::PlayerDataManager::Instance()) store->SetNameUser(name);
}

void UIProfile::RefreshAvatar() {
    if (!dataAvatars) return;
    for (size_t i = 0; i < arrAvatars.size(); ++i) {
        if (!arrAvatars[i]) continue;
        // The cells are a fixed pool. With 12 cells and 9 avatars, cells 0 to 8 are shown and
        // filled and 9 to 11 are hidden; avatars beyond the last cell get no place in the list.
        arrAvatars[i]->gameObject()->SetActive(i < dataAvatars->arrDataAvatars.size());
        if (i >= dataAvatars->arrDataAvatars.size()) continue;
        arrAvatars[i]->dataAvatars = dataAvatars;
        arrAvatars[i]->Initialize(dataAvatars->arrDataAvatars[i]);
    }
}

void UIProfile::RefreshFrame() {
    if (!dataFrames) return;
    for (size_t i = 0; i < arrFrames.size(); ++i) {
        if (!arrFrames[i]) continue;
        arrFrames[i]->gameObject()->SetActive(i < dataFrames->arrDataFrames.size());
        if (i >= dataFrames->arrDataFrames.size()) continue;
        // The catalogue is set before Initialize so that the cell already has it when it receives
        // its entry.
        arrFrames[i]->dataFrames = dataFrames;
        arrFrames[i]->Initialize(dataFrames->arrDataFrames[i]);
    }
}

}  // namespace Quillo::Minigame::UserLevel
