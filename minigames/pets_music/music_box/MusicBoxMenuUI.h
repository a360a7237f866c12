#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/music_box/MusicBoxData.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace Minigame::KirPA {

// One tile of the theme menu: opens its theme unless it is disabled.
class MBThemeElementUI : public engine::Component {
public:
    engine::Ref<engine::Image> iconDisplay;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> disk;
    ThemeData targetTheme;

    void SetUp(const ThemeData& data);
};

// The theme menu: one tile per theme, the shared in-game bar (with its home button) while it shows, and
// the tutorial hand under the first tile until the first instrument is ever placed.
class MusicBoxMenuUI : public engine::Component {
public:
    // Builds one tile under the holder (the tile template).
    std::function<MBThemeElementUI*(engine::Transform*, int index)> pfElement;
    engine::Ref<engine::SceneObject> holder;
    MusicBoxThemeList themeList;
    engine::Ref<engine::SceneObject> pointer;
    std::vector<engine::Ref<MBThemeElementUI>> elements;

    void Start() override;
    void Show(bool show);
    bool IsShown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace Minigame::KirPA
