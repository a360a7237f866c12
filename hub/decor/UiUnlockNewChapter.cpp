/*
 * Announces the next chapter by icon and name, then moves the room there on continue.
 * SetChapterIndex must come before the tap, because the index it keeps is the one handed to
 * ChangeChapter.
 */
#include "hub/decor/UiUnlockNewChapter.h"

#include <cctype>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/decor/D_ChapterInfo.h"
#include "hub/decor/DecorContext.h"
#include "hub/decor/DecorManager.h"

namespace Quillo::Minigame::LobbyDecoration {

void UiUnlockNewChapter::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<UiUnlockNewChapter> self = this;
    if (btnConfirm)
        btnConfirm->onClick.AddListener([self] {
            if (self) self->OnClickBtnContinue();
        });
}

void UiUnlockNewChapter::SetChapterIndex(int index) {
    // Kept before the lookup, so continue still has its target when the chapter has no data to
    // show.
    chapterIndex = index;
    const D_ChapterInfo* data = decorManager ? decorManager->ChapterData(index) : nullptr;
    if (!data) return;
    if (imgIcon) imgIcon->setSprite(engine::SpriteLibrary::Load(data->iconChapter));
    if (txtName) {
        std::string name = data->chapterName;
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        txtName->setText(name);
    }
}

void UiUnlockNewChapter::OnClickBtnContinue() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
    if (!decorManager) return;
    // The room changes first, and only then does its UI take input again.
    decorManager->ChangeChapter(chapterIndex);
    decorManager->ToggleInteractableUi(true);
}

}  // namespace Quillo::Minigame::LobbyDecoration
