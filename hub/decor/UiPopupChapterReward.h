#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"
#include "hub/decor/D_ChapterInfo.h"

struct D_Avatars;

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

// A popup announcing one chapter reward; an avatar reward is owned from the moment it is shown. Its
// confirm button leads on to the new-chapter popup unless the chapter was the last.
class UiPopupChapterReward : public UICanvas {
public:
    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::Button> btnConfirm;
    const D_Avatars* dataAvatars = nullptr;
    bool isAllChapterUnlocked = false;

    void Start() override;
    void Init(const InfoChapterReward& info, bool isAllChapterUnlocked);
    void OnClickBtnConfirm();

private:
    bool started_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
