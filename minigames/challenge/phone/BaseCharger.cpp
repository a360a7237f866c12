/*
 * Draws a charger and the cable to its owner. Point 0 of the line is the charger's end and point 1
 * the owner's, so DrawLine lays the whole cable and Move afterwards shifts only point 0.
 */
#include "minigames/challenge/phone/BaseCharger.h"

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::PhoneCharge {

void BaseCharger::ChangeState(bool plugged) {
    // Sprite 0 is unplugged and 1 is plugged; if the list is too short, the present sprite stays.
    size_t n = plugged ? 1 : 0;
    if (sprRenderer && n < listSpr.size()) sprRenderer->sprite = engine::SpriteLibrary::Load(listSpr[n]);
}

void BaseCharger::Move(engine::Vector3 position) {
    transform()->setPosition(position);
    // An empty line has no point 0 to move, so the cable waits for DrawLine.
    if (line && transPosLine && line->positionCount() > 0)
        line->SetPosition(0, transPosLine->transform()->position());
}

void BaseCharger::SetLayout(int order) {
    if (sprRenderer) sprRenderer->sortingOrder = order;
}

void BaseCharger::DrawLine(engine::Vector3 ownerEnd) {
    if (!line) return;
    engine::Vector3 from = transPosLine ? transPosLine->transform()->position() : transform()->position();
    line->SetPositions({from, ownerEnd});
}

void BaseCharger::Vibrate(int milliseconds) {
    Pelican::GameManager::Vibrate(engine(), milliseconds);
}

}  // namespace Challenge::PhoneCharge
