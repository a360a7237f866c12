/*
 * Turns the guide points into a path once, then loops the hand along it whenever the component is
 * enabled and rewinds it when disabled.
 */
#include "minigames/brainrot_voice/save_doge/TutHandSaveDoge.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/brainrot_voice/save_doge/TutSave.h"

namespace TobiRK::SaveDoge {

void TutHandSaveDoge::CollectPaths() {
    // Returns without setting the flag while a reference is missing, so a later enable tries
    // again.
    if (collected_ || !tutSave || !transHands) return;
    collected_ = true;
    engine::Transform* parent = transHands->transform()->parent();
    for (auto& point : tutSave->tut)
        if (point)
            paths.push_back(parent ? parent->InverseTransformPoint(point->transform()->position())
                                   : point->transform()->position());
}

void TutHandSaveDoge::OnEnable() {
    CollectPaths();
    if (!transHands || paths.size() < 2) return;
    if (tween.IsActive()) tween.Kill();
    transHands->transform()->setLocalPosition(paths.front());
    float length = 0.0f;
    // Time comes from length, so speed stays constant: the first map's guide is about 7.02 units
    // long and takes about 2.8 seconds.
    for (size_t i = 1; i < paths.size(); ++i) length += (paths[i] - paths[i - 1]).magnitude();
    tween = engine::Tweens::DOLocalPath(transHands->transform(), paths, length / kSpeed)
                .SetEase(engine::Ease::Linear)
                .SetDelay(delay)
                .SetLoops(-1, engine::LoopType::Restart);
}

void TutHandSaveDoge::OnDisable() {
    if (tween.IsActive()) tween.Rewind();
}

}  // namespace TobiRK::SaveDoge
