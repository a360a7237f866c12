#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

class DecorManager;

// The popup announcing the next chapter; its continue button switches the room to it.
class UiUnlockNewChapter : public UICanvas {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Button> btnConfirm;
    int chapterIndex = 0;
    engine::Ref<DecorManager> decorManager;

    void Start() override;
    // Only its continue button leaves it, since that also moves the room on.
    bool ClosesOnBack() const override { return false; }
    void SetChapterIndex(int index);
    void OnClickBtnContinue();

private:
    bool started_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
