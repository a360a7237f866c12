#include "minigames/brainrot_voice/mix/UIImageMerge.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

namespace TobiRK::Minigame::BrainrotMix {

void UIImageMerge::PopIn(engine::Image* image) {
    if (!image) return;
    engine::TweenAnimation* pop = image == imageMerge1.get()   ? doScaleimageMerge1.get()
                                  : image == imageMerge2.get() ? doScaleimageMerge2.get()
                                                               : nullptr;
    image->transform()->setLocalScale({0.6f, 0.6f, 1});
    if (!pop) return;
    // Built again from the small size each time, so every pick grows from the same start.
    pop->RecreateTween();
    pop->DOPlay();
}

}  // namespace TobiRK::Minigame::BrainrotMix
