#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Pelican::VintorSoccer {

// The stands around the field; their lights blink from the first goal of the match on.
class Pvp_Stadium : public engine::Component {
public:
    engine::Ref<engine::SceneObject> fxBlink;

    void ToggleFxBlink(bool on) {
        if (engine::SceneObject* blink = fxBlink.get()) blink->SetActive(on);
    }
};

}  // namespace Pelican::VintorSoccer
