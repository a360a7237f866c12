/*
 * Sends the tufts under one object flying up and fading in endless loops while that object is
 * enabled. OnEnable records where each tuft belongs and starts its rise and fade; OnDisable ends
 * them and puts the tuft back from the same homes_ list.
 */
#include "minigames/pets_music/brushing_cat/HairFx.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Minigame::BrushingCat {

void HairFx::OnEnable() {
    engine::Transform* root = transform();
    const int count = root->childCount();
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* tuft = root->GetChild(i)->gameObject();
        auto* rect = tuft->GetComponent<engine::RectTransform>();
        auto* image = tuft->GetComponent<engine::Image>();
        if (!rect || !image) continue;
        // A home is recorded once per child index, so enabling again starts from the same place
        // instead of drifting.
        if (homes_.size() <= static_cast<size_t>(i))
            homes_.resize(static_cast<size_t>(i) + 1, rect->anchoredPosition());
        engine::Vector2 home = homes_[static_cast<size_t>(i)];
        rect->setAnchoredPosition(home);
        image->color.a = 1.0f;
        // Rise and fade share this delay to stay in step: the tuft at index 2 starts both after
        // 0.24 s.
        const float delay = kStagger * static_cast<float>(i);
        engine::Tweens::DOAnchorPosY(rect, home.y + kRise, kSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetDelay(delay)
            .SetLoops(-1, engine::LoopType::Restart);
        engine::Tweens::DOFade(image, 0.0f, kSeconds)
            .SetEase(engine::Ease::Linear)
            .SetDelay(delay)
            .SetLoops(-1, engine::LoopType::Restart);
    }
}

void HairFx::OnDisable() {
    engine::Transform* root = transform();
    const int count = root->childCount();
    for (int i = 0; i < count && static_cast<size_t>(i) < homes_.size(); ++i) {
        engine::SceneObject* tuft = root->GetChild(i)->gameObject();
        auto* rect = tuft->GetComponent<engine::RectTransform>();
        auto* image = tuft->GetComponent<engine::Image>();
        if (!rect || !image) continue;
        // Both tweens loop without end, so they are killed before the reset; otherwise they would
        // go on changing the tuft.
        engine::Tween::KillTarget(rect);
        engine::Tween::KillTarget(image);
        rect->setAnchoredPosition(homes_[static_cast<size_t>(i)]);
        image->color.a = 1.0f;
    }
}

}  // namespace Minigame::BrushingCat
