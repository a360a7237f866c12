/*
 * SetPosition stores a pose and OnEnable puts it back, both in the space chosen by isLocally, so
 * the flag must not change between the two.
 */
#include "core/utilities/scene/PresetPositioner.h"

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

namespace Pelican::Utilities {

void PresetPositioner::SetPosition() {
    engine::Transform* t = transform();
    presetPosition = isLocally ? t->localPosition() : t->position();
    presetRotation = isLocally ? t->localRotation() : t->rotation();
    // Scale is stored and applied as local scale in both modes.
    presetScale = t->localScale();
}

void PresetPositioner::OnEnable() {
    if (!canSet) return;
    engine::Transform* t = transform();
    if (isLocally) {
        t->setLocalPosition(presetPosition);
        t->setLocalRotation(presetRotation);
    } else {
        t->setPosition(presetPosition);
        t->setRotation(presetRotation);
    }
    t->setLocalScale(presetScale);
}

}  // namespace Pelican::Utilities
