#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

class DecorManager;
class ItemDecorStory;

// The story screen: one tile per chapter; a finished chapter can be viewed again.
class UiDecorStory : public UICanvas {
public:
    engine::Ref<engine::SceneObject> objComingSoon;
    engine::Ref<engine::Button> btnBack;
    std::vector<engine::Ref<ItemDecorStory>> arrItems;
    engine::Ref<DecorManager> decorManager;

    void Start() override;
    void Show(bool isShown, bool isShowAni) override;
    void InitOnShow();
    void OnClickBtnChoose(int chapterIndex);

private:
    bool started_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
