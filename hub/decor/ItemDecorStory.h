/*
 * Declares the story screen's chapter tile, whose owner fills in the widget references and the
 * callback.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

class DecorManager;

// One chapter tile of the story screen.
class ItemDecorStory : public engine::Component {
public:
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::SceneObject> lockObject;
    engine::Ref<engine::SceneObject> completedObject;
    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::Button> btnView;
    int chapterIndex = 0;
    // Receives chapterIndex on a tap of either button; the tile does not test the lock itself.
    std::function<void(int)> OnItemChosen;
    // Needed by SetChapterIndex to tell whether the chapter is complete.
    engine::Ref<DecorManager> decorManager;

    void Start() override;
    void Display(const std::string& title, const std::string& des, const std::string& icon);
    void SetChapterIndex(int index);

private:
    // Guards against adding the button listeners twice.
    bool started_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
