#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TweenAnimation;
}  // namespace engine

namespace TobiRK::Minigame::BrainrotMix {

// The picture panel of brainrot mix: the two chosen items, the result and the name label, with the pop-in
// of each chosen picture.
class UIImageMerge : public engine::Component {
public:
    engine::Ref<engine::Image> imageMerge1;
    engine::Ref<engine::Image> imageMerge2;
    engine::Ref<engine::Image> imageFusion;
    engine::Ref<engine::TweenAnimation> doScaleimageMerge1;
    engine::Ref<engine::TweenAnimation> doScaleimageMerge2;
    engine::Ref<engine::Text> txtName;
    // The name label's parent.
    engine::Ref<engine::SceneObject> namePanel;

    // Restarts the pop-in of one of the two chosen pictures (from 0.6 of its size up to its full size).
    void PopIn(engine::Image* image);
};

}  // namespace TobiRK::Minigame::BrainrotMix
