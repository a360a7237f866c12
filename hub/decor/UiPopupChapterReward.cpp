/*
 * Shows one chapter reward and, on confirm, leads on to the new-chapter popup. Init draws the icon
 * and grants the avatar at once, and also stores the last-chapter flag that the confirm handler
 * reads, so it must run before the button can be pressed.
 */
#include "hub/decor/UiPopupChapterReward.h"

#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/avatar/D_Avatars.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/UiUnlockNewChapter.h"

namespace Quillo::Minigame::LobbyDecoration {

void UiPopupChapterReward::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<UiPopupChapterReward> self = this;
    if (btnConfirm)
        btnConfirm->onClick.AddListener([self] {
            if (self) self->OnClickBtnConfirm();
        });
}

// Only an avatar changes the icon or the save data; for another reward kind the icon stays as it
// was and nothing is granted here. A missing image or avatar table skips the icon but not the
// grant.
void UiPopupChapterReward::Init(const InfoChapterReward& info, bool isLastChapter) {
    if (info.typeReward == TypeReward::AVATAR) {
        if (iconReward && dataAvatars)
            iconReward->setSprite(engine::SpriteLibrary::Load(dataAvatars->GetIcon(info.id)));
        if (auto* store = Pelican::PlayerDataManager::Instance()) store->SetAvatarUnlocked(info.id);
    }
    isAllChapterUnlocked = isLastChapter;
}

void UiPopupChapterReward::OnClickBtnConfirm() {
    Pelican::SoundManager::PlayClick();
    Show(false, false);
    if (isAllChapterUnlocked) return;
    // The next popup shows whichever chapter its own SetChapterIndex last received, as no index is
    // passed on here.
    DecorManager* manager = DecorManager::Instance();
    if (manager && manager->uiUnlockNewChapter) manager->uiUnlockNewChapter->Show(true, true);
}

}  // namespace Quillo::Minigame::LobbyDecoration
