#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quillo::Minigame::UserLevel {

// The level badge of the hub's top bar: "LEVEL n", the experience fill and the max marker.
class UiTopExp : public engine::Component {
public:
    engine::Ref<engine::Text> txtLvl;
    engine::Ref<engine::Image> imgExpFill;
    engine::Ref<engine::SceneObject> objMax;

    void Refresh();
    // Follows a gain as the experience side plays it: shows the level and moves the fill to `fill` over
    // `seconds` (at once for 0).
    void Follow(int shownLevel, float fill, float seconds);

private:
    engine::TweenHandle fillTween_;
};

}  // namespace Quillo::Minigame::UserLevel
