/*
 * Switches a card between a waiting look, with a turning halo in place of the plain picture, and a
 * settled look with a glow, as its owner calls for them.
 */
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
    // Ending an earlier spin first keeps a repeated call from leaving two endless tweens on one
    // transform.
    spin_.Kill();
    // Bound to the halo's object, so that the endless spin dies with it.
    engine::SceneObject* halo = anim2->gameObject();
    spin_ = engine::Tween::To(
        halo, [t] { return t->localEulerAngles().z; },
        [t](float z) {
            t->setLocalEulerAngles({0, 0, z});
        },
        360.0f, 10.0f);
    // Each restart jumps from 360 back to 0 degrees, the same orientation, so the loop shows no
    // seam.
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
