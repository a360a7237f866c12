#include "minigames/jigsaw_prediction/prediction/AnimBlessing.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Minigame::Prediction {

void AnimBlessing::Start() {
    if (started_) return;
    started_ = true;
    if (anim1) anim1->gameObject()->SetActive(false);
}

void AnimBlessing::StartAnimInit() {
    if (image) image->gameObject()->SetActive(false);
    if (!anim2) return;
    anim2->gameObject()->SetActive(true);
    engine::Transform* t = anim2->transform();
    t->setLocalEulerAngles({0, 0, 0});
    spin_.Kill();
    spin_ = engine::Tween::Rotate([t] { return t->localRotation(); },
                                  [t](const engine::Quaternion& q) { t->setLocalRotation(q); }, {0, 0, 360},
                                  10.0f, engine::RotateMode::FastBeyond360);
    spin_.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
}

void AnimBlessing::StopAnimInit() {
    if (image) image->gameObject()->SetActive(true);
    spin_.Kill();
    if (anim2) anim2->gameObject()->SetActive(false);
}

void AnimBlessing::StartAnimComplete() {
    if (anim1) anim1->gameObject()->SetActive(true);
}

}  // namespace Minigame::Prediction
