#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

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
};

}  // namespace Quillo::Minigame::UserLevel
