/*
 * Turns microphone loudness into flight, one frame per UpdateInGame call. A loud frame goes to
 * Fly, which rises, or sways at the ceiling, and moves forward; a quiet one first uses up a short
 * delay and then goes to Fall, which glides down and notices the landing. Flier and camera point
 * advance by the same depth step, so the view keeps pace. FlyManager hears of loud frames through
 * StartFly and of the landing through EndFly.
 */
#include "minigames/scream_chicken/chickenfly/ChickenFly.h"

#include <algorithm>
#include <string>

#include "core/kits/MicrophoneInput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/chickenfly/FlyManager.h"
#include "minigames/scream_chicken/chickenfly/UIMicChicken.h"

void ChickenFly::UpdateInGame() {
    FlyManager* manager = FlyManager::Ins;
    MicrophoneInput* mic = manager ? manager->microphoneInput.get() : nullptr;
    volume = (mic ? mic->GetCurrentMicVolume() : 0.0f) * 30.0f;
    engine::Log::Info(std::string("Chicken fly volume ").append(std::to_string(volume)));
    UIMicChicken* meter = manager ? manager->uIMicChicken.get() : nullptr;
    // With the factor of 30, the threshold lies at a raw volume of about 0.033.
    if (volume > 1.0f) {
        if (manager) manager->StartFly();
        Fly(1.0f);
        timeDelayTalk = 0.1f;
        if (meter) meter->FillImageMic();
        return;
    }
    // A short gap between shouts does not drop the flier: it hangs still for about 0.1 s before it
    // falls.
    if (timeDelayTalk < 0.0f) {
        if (meter) meter->FillImageMic();
        Fall();
    } else {
        timeDelayTalk -= engine().time().deltaTime;
    }
}

void ChickenFly::SettleSway() {
    if (isMoveZicZac) {
        swayTween.Pause();
        isMoveZicZac = false;
    }
    if (!doMoveZicZac) return;
    engine::Transform* sway = doMoveZicZac->transform();
    // The clamp stops a frame longer than 0.2 s from pushing the holder past its rest point.
    float t = std::clamp(engine().time().deltaTime * 5.0f, 0.0f, 1.0f);
    sway->setLocalPosition(sway->localPosition() * (1.0f - t));
}

void ChickenFly::Fly(float v) {
    if (transform()->position().y > kCeiling) {
        if (!isMoveZicZac) {
            isMoveZicZac = true;
            swayTween.Restart();
        }
    } else {
        SettleSway();
        engine::Vector3 p = transform()->localPosition();
        p.y += riseSpeedMultiplier * v * engine().time().deltaTime;
        transform()->setLocalPosition(p);
    }
    MoveForward();
}

void ChickenFly::MoveForward() {
    float step = moveSpeed * engine().time().deltaTime;
    if (pointCamera) {
        engine::Vector3 c = pointCamera->transform()->localPosition();
        pointCamera->transform()->setLocalPosition({c.x, c.y, c.z + step});
    }
    engine::Vector3 p = transform()->localPosition();
    transform()->setLocalPosition({p.x, p.y, p.z + step});
}

void ChickenFly::Fall() {
    SettleSway();
    engine::Vector3 p = transform()->localPosition();
    if (p.y <= 0.0f) {
        // A flier that has not been above 0.1 stays grounded without ending the run, so silence at
        // the start does no harm.
        if (isFlyMoveUp)
            if (FlyManager* manager = FlyManager::Ins) manager->EndFly();
        transform()->setLocalPosition({0, 0, p.z});
        return;
    }
    if (p.y > 0.1f) isFlyMoveUp = true;
    float dt = engine().time().deltaTime;
    if (pointCamera) {
        engine::Vector3 c = pointCamera->transform()->localPosition();
        pointCamera->transform()->setLocalPosition({c.x, c.y, c.z + moveSpeed * dt});
    }
    transform()->setLocalPosition({p.x, p.y - fallSpeed * dt, p.z + moveSpeed * dt});
}
