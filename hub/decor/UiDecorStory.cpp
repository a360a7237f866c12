/*
 * Fills the chapter tiles each time the story screen is shown and turns a tile tap into a switch
 * to that chapter's room. Show wires the buttons through Start, opens the canvas and then lays out
 * the tiles. A chosen tile hides this screen, changes the chapter in both the manager and the
 * stored data, and opens the room for viewing or for building. The back button returns to the room
 * without changing the chapter.
 */
#include "hub/decor/UiDecorStory.h"

#include <cctype>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "hub/decor/D_ChapterInfo.h"
#include "hub/decor/DecorContext.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/ItemDecorStory.h"
#include "hub/decor/LobbyDecorDataManager.h"
#include "hub/decor/UiLobbyDecoration.h"

namespace Quillo::Minigame::LobbyDecoration {

void UiDecorStory::Start() {
    // Show calls Start on every showing, so without this guard the back button would gain another
    // listener each time.
    if (started_) return;
    started_ = true;
    engine::Ref<UiDecorStory> self = this;
    for (auto& item : arrItems) {
        if (!item) continue;
        item->Start();
        item->OnItemChosen = [self](int chapter) {
            if (self) self->OnClickBtnChoose(chapter);
        };
    }
    if (btnBack)
        btnBack->onClick.AddListener([self] {
            Pelican::SoundManager::PlayClick();
            if (!self) return;
            self->Show(false, false);
            if (auto* manager = self->decorManager.get()) {
                manager->ToggleInteractableUi(true);
                if (auto* room = manager->uiLobbyDecoration.get()) {
                    room->Show(true, true);
                    room->ToggleBtnBackToStory(false);
                }
            }
        });
}

void UiDecorStory::Show(bool isShown, bool isShowAni) {
    Start();
    UICanvas::Show(isShown, isShowAni);
    if (isShown) InitOnShow();
}

void UiDecorStory::InitOnShow() {
    if (objComingSoon) objComingSoon->transform()->setLocalScale({0, 0, 0});
    // Without a manager the count is 0 and the loop hides each tile.
    int count = decorManager ? decorManager->ChapterCount() : 0;
    int lastFilled = 0;
    for (size_t i = 0; i < arrItems.size(); ++i) {
        ItemDecorStory* item = arrItems[i].get();
        if (!item) continue;
        // Tile i takes chapter i; tiles past the last chapter get no data and are hidden.
        const D_ChapterInfo* data =
            static_cast<int>(i) < count ? decorManager->ChapterData(static_cast<int>(i)) : nullptr;
        if (!data) {
            item->gameObject()->SetActive(false);
            continue;
        }
        item->decorManager = decorManager;
        // Starting from zero lets the pop-in play again on every showing.
        item->transform()->setLocalScale({0, 0, 0});
        item->SetChapterIndex(data->chapterIndex);
        std::string name = data->chapterName;
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Indexes start at 0 and titles at 1, so index 0 reads "CHAPTER 1".
        item->Display("CHAPTER " + std::to_string(data->chapterIndex + 1), name, data->iconChapter);
        item->gameObject()->SetActive(true);
        engine::Tweens::DOScale(item->transform(), 1.0f, 0.5f)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(0.1f * static_cast<float>(i));
        lastFilled = static_cast<int>(i);
    }
    // The notice pops in one step after the last filled tile: with four chapters lastFilled is 3
    // and the delay 0.4 s.
    if (objComingSoon)
        engine::Tweens::DOScale(objComingSoon->transform(), 1.0f, 0.5f)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(0.1f * static_cast<float>(lastFilled + 1));
}

void UiDecorStory::OnClickBtnChoose(int chapterIndex) {
    Show(false, false);
    if (!decorManager) return;
    // Must come before room->Show, which reads the chapter from the manager for its progress and
    // its build button.
    decorManager->ChangeChapter(chapterIndex);
    LobbyDecorDataManager::SetCurrentChapter(chapterIndex);
    UiLobbyDecoration* room = decorManager->uiLobbyDecoration.get();
    // A fully bought chapter is opened only to look at, so the room offers the way back instead of
    // its usual controls.
    if (decorManager->IsAllObjectsUnlocked(chapterIndex)) {
        decorManager->ToggleInteractableUi(false);
        if (room) {
            room->Show(true, true);
            room->ToggleBtnBackToStory(true);
        }
    } else {
        decorManager->ToggleInteractableUi(true);
        if (room) {
            room->Show(true, true);
            room->ToggleBtnBackToStory(false);
        }
    }
}

}  // namespace Quillo::Minigame::LobbyDecoration
