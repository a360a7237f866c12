/*
 * Shows a chapter as a tile and reports taps on it through OnItemChosen. Start wires the buttons
 * once, while SetChapterIndex sets both the index that is reported and the lock and completed
 * marks.
 */
#include "hub/decor/ItemDecorStory.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/decor/DecorContext.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/LobbyDecorDataManager.h"

namespace Quillo::Minigame::LobbyDecoration {

void ItemDecorStory::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<ItemDecorStory> self = this;
    // Both buttons share this handler. It reads chapterIndex at the time of the tap, so a tile may
    // be given another chapter without rewiring.
    auto chosen = [self] {
        Pelican::SoundManager::PlayClick();
        if (self && self->OnItemChosen) self->OnItemChosen(self->chapterIndex);
    };
    if (btnChoose) btnChoose->onClick.AddListener(chosen);
    if (btnView) btnView->onClick.AddListener(chosen);
}

void ItemDecorStory::Display(const std::string& title, const std::string& des, const std::string& icon) {
    if (txtTitle) txtTitle->setText(title);
    if (txtDes) txtDes->setText(des);
    if (imgIcon) imgIcon->setSprite(engine::SpriteLibrary::Load(icon));
}

void ItemDecorStory::SetChapterIndex(int index) {
    chapterIndex = index;
    if (lockObject) lockObject->SetActive(!LobbyDecorDataManager::IsChapterUnlocked(index));
    // decorManager has to be set before this call; without it the chapter counts as not completed
    // and the view button is hidden.
    bool done = decorManager && decorManager->IsAllObjectsUnlocked(index);
    if (completedObject) completedObject->SetActive(done);
    if (btnView) btnView->gameObject()->SetActive(done);
}

}  // namespace Quillo::Minigame::LobbyDecoration
