/*
 * Finds the middle of a platform from its edge markers and switches its pick-up and finish flag on
 * or off.
 */
#include "minigames/scream_chicken/stickbridge/SBridge_Platform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/stickbridge/SBridge_ItemInstrument.h"

namespace Quillo::Minigame::StickBridge {

engine::Vector3 SBridge_Platform::GetCenterPoint() const {
    engine::Vector3 p = transform()->position();
    // A missing marker falls back to the platform's own x; edges at 2 and 5 give a centre of 3.5.
    float a = startPoint ? startPoint->transform()->position().x : p.x;
    float b = endPoint ? endPoint->transform()->position().x : p.x;
    return {(a + b) * 0.5f, p.y, p.z};
}

void SBridge_Platform::InitItem(bool spawn) {
    hasItem_ = spawn;
    if (itemInstrument) itemInstrument->gameObject()->SetActive(spawn);
}

void SBridge_Platform::ToggleFlag(bool on) {
    if (finishFlag) finishFlag->SetActive(on);
}

}  // namespace Quillo::Minigame::StickBridge
