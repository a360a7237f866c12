/*
 * Keeps the room's main screen in step with the current chapter: the bought count, the progress
 * bar, the build hint and the visible buttons. The figures come through Current, which asks the
 * manager for its chapter, and from the stored purchases, so nothing is cached here. Show
 * refreshes at once, and after Init, Update repeats the refresh on a short timer. Clicks open the
 * build or story screen, or hide and restore the controls around the room.
 */
#include "hub/decor/UiLobbyDecoration.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/decor/ChapterController.h"
#include "hub/decor/D_ChapterInfo.h"
#include "hub/decor/DecorContext.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/DecorTutorialManager.h"
#include "hub/decor/LobbyDecorDataManager.h"
#include "hub/decor/UiDecorBuild.h"
#include "hub/decor/UiDecorStory.h"
#include "hub/navigation/NavigationBar.h"
#include "hub/top/UiTop.h"

namespace Quillo::Minigame::LobbyDecoration {
namespace {

void SetActive(const engine::Ref<engine::Button>& button, bool isOn) {
    if (button) button->gameObject()->SetActive(isOn);
}

}  // namespace

void UiLobbyDecoration::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<UiLobbyDecoration> self = this;
    // The listener copies self and action because bind and its parameters are gone once Start
    // returns. A button that is not set is skipped.
    auto bind = [self](const engine::Ref<engine::Button>& button, void (UiLobbyDecoration::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    bind(btnBuild, &UiLobbyDecoration::OnClickBtnBuild);
    bind(btnStory, &UiLobbyDecoration::OnClickBtnStory);
    bind(btnBackToStory, &UiLobbyDecoration::OnClickBtnBackToStory);
    bind(btnTurnOffUi, &UiLobbyDecoration::OnClickBtnTurnOffUi);
}

void UiLobbyDecoration::Init(DecorManager* manager) {
    decorManager = manager;
    isInit = true;
}

void UiLobbyDecoration::Update() {
    if (!isInit) return;
    checkTime += engine().time().deltaTime;
    // Purchases and stars change elsewhere, so the screen polls. The timer restarts from zero and
    // drops the excess: with 0.03 s frames and a 0.1 s limit it fires on the fourth frame, at 0.12
    // s.
    if (checkTime < checkTimer) return;
    checkTime = 0.0f;
    Refresh();
}

// Null while there is no manager or no chapter, so callers must test the result.
const D_ChapterInfo* UiLobbyDecoration::Current() const {
    ChapterController* chapter = decorManager ? decorManager->Chapter() : nullptr;
    return chapter ? chapter->DataChapter() : nullptr;
}

bool UiLobbyDecoration::IsChapterFinished() const {
    const D_ChapterInfo* data = Current();
    // Missing data counts as finished, which keeps the build button hidden when there is nothing
    // to buy.
    return !data || GetNumberOfUnlockedObjects() >= data->GetNumberOfObjects();
}

void UiLobbyDecoration::Show(bool isShown, bool isShowAni) {
    Start();
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    Refresh();
    SetActive(btnBuild, !IsChapterFinished());
    // Tutorial step 1 is turned on with the room and off again in OnClickBtnBuild.
    if (auto* tutorial = DecorTutorialManager::Instance()) tutorial->ToggleStep(1, true);
}

void UiLobbyDecoration::Refresh() {
    const D_ChapterInfo* data = Current();
    int total = data ? data->GetNumberOfObjects() : 0;
    int bought = GetNumberOfUnlockedObjects();
    if (txtProgressBuild) txtProgressBuild->setText(std::to_string(bought) + "/" + std::to_string(total));
    // The cast avoids integer division: 3 of 12 gives 0.25, not 0. A chapter without objects shows
    // an empty bar.
    if (imgProgressBuild)
        imgProgressBuild->setFillAmount(total > 0 ? static_cast<float>(bought) / total : 0.0f);
    // The null test must stay first, since the last call dereferences data; a finished chapter
    // skips the search for offers.
    if (notiBuild) notiBuild->SetActive(data && bought < total && CheckBuildNotification(*data));
}

int UiLobbyDecoration::GetNumberOfUnlockedObjects() const {
    const D_ChapterInfo* data = Current();
    if (!data) return 0;
    int count = 0;
    // An id counts only if the chapter describes it and the stored data marks it as unlocked.
    for (int id = 0; id < data->GetNumberOfObjects(); ++id)
        if (data->FindInfo(id) && LobbyDecorDataManager::IsObjectUnlocked(data->chapterIndex, id)) ++count;
    return count;
}

// Looks only at the objects now on offer and stops at the first unbought one the player can pay
// for. An exact match is enough: with 3 stars and offers at 5 and 3, the second one lights the
// hint.
bool UiLobbyDecoration::CheckBuildNotification(const D_ChapterInfo& data) const {
    int stars = DecorContext::Stars();
    for (int id : DecorManager::GetObjectsToDisplay(data.chapterIndex, data.GetUnlockOrder())) {
        const InfoObject* info = data.FindInfo(id);
        if (info && info->numberToUnlock <= stars &&
            !LobbyDecorDataManager::IsObjectUnlocked(data.chapterIndex, id))
            return true;
    }
    return false;
}

void UiLobbyDecoration::ToggleTutHand(bool isOn) {
    for (auto& hand : objDecorTut)
        if (hand) hand->SetActive(isOn);
}

void UiLobbyDecoration::ShowBars(bool isOn) {
    auto* ui = DecorContext::Ui();
    if (!ui) return;
    if (ui->UiTop) {
        ui->UiTop->ToggleTopAvatar(isOn);
        ui->UiTop->ToggleTopStar(isOn);
    }
}

// The back-to-story button is not touched here; callers set it separately through
// ToggleBtnBackToStory.
void UiLobbyDecoration::ToggleInteractable(bool isOn) {
    SetActive(btnTurnOffUi, isOn);
    SetActive(btnStory, isOn);
    // Turning the controls on must not bring the build button back for a finished chapter.
    SetActive(btnBuild, isOn && !IsChapterFinished());
    if (auto* ui = DecorContext::Ui(); ui && ui->NavigationBar) ui->NavigationBar->ToggleNavBar(isOn);
    ShowBars(isOn);
}

void UiLobbyDecoration::ToggleBtnBackToStory(bool isOn) {
    SetActive(btnBackToStory, isOn);
}

void UiLobbyDecoration::OnClickBtnBuild() {
    Pelican::SoundManager::PlayClick();
    if (decorManager && decorManager->uiDecorBuild) {
        decorManager->uiDecorBuild->Show(true, true);
        decorManager->uiDecorBuild->Refresh();
    }
    if (auto* tutorial = DecorTutorialManager::Instance()) tutorial->ToggleStep(1, false);
}

void UiLobbyDecoration::OnClickBtnStory() {
    Pelican::SoundManager::PlayClick();
    if (decorManager && decorManager->uiDecorStory) decorManager->uiDecorStory->Show(true, true);
}

void UiLobbyDecoration::OnClickBtnTurnOffUi() {
    Pelican::SoundManager::PlayClick();
    // Starts as true, so the first tap hides the controls. The toggle button itself stays active,
    // or there would be no way to bring them back.
    isUiOn = !isUiOn;
    SetActive(btnBuild, isUiOn && !IsChapterFinished());
    SetActive(btnStory, isUiOn);
    if (auto* ui = DecorContext::Ui(); ui && ui->NavigationBar) ui->NavigationBar->ToggleNavBar(isUiOn);
    ShowBars(isUiOn);
}

void UiLobbyDecoration::OnClickBtnBackToStory() {
    Pelican::SoundManager::PlayClick();
    // Swaps the back button for the room's usual controls, again leaving the build button hidden
    // if the chapter is finished.
    SetActive(btnBackToStory, false);
    SetActive(btnTurnOffUi, true);
    SetActive(btnBuild, !IsChapterFinished());
    SetActive(btnStory, true);
    ShowBars(true);
}

}  // namespace Quillo::Minigame::LobbyDecoration
