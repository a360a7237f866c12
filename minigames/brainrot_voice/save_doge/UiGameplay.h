#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class TweenAnimation;
}  // namespace engine

namespace TobiRK::SaveDoge {

// The in-game screen: the hint before drawing, the hint video button, the line's length bar and, once the
// line is drawn, the countdown with its ticking clock.
class UiGameplay : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objLevelFirst;
    engine::Ref<engine::Button> btnTutVideo;
    engine::Ref<engine::TweenAnimation> animClock;
    engine::Ref<engine::Image> imgDisLine;
    engine::Ref<engine::Text> textTimeSave;

    // The defence starts: the hint goes, the countdown shows "5" until its first update and the clock ticks.
    void OpenUiSave();
};

}  // namespace TobiRK::SaveDoge
