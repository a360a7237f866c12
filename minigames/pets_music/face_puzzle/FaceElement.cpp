/*
 * Moves one face part through its stages and reports when it is pinned. Init puts the part at its
 * starting point, Activate advances the stage, and ProcessStage sets the start, target and speed
 * that Update then follows each frame. DROP runs once and pins itself on arrival, while STRAFE and
 * SCALE swing between their two ends until the next Activate.
 */
#include "minigames/pets_music/face_puzzle/FaceElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"

namespace Minigame::KirPA {

void FaceElement::Init() {
    if (!spriteRender) spriteRender = gameObject()->GetComponent<engine::SpriteRenderer>();
    // Stored only the first time, so a later Init that finds the alternative sprite showing still
    // restores the original.
    if (spriteRender && !originSprite) originSprite = spriteRender->sprite;
    if (spriteRender && originSprite) spriteRender->sprite = originSprite;
    showingAlt_ = false;
    FacePuzzleManager* manager = FacePuzzleManager::Instance.get();
    sidePos = homePosition.x;
    engine::Vector3 p = homePosition;
    if (manager) {
        // Above EASY the part falls down the middle; sidePos keeps the home x for the strafe
        // stage.
        if (manager->difficulty != FacePuzzleManager::Difficulty::EASY) p.x = 0.0f;
        p.y = manager->verticalHeight * 0.5f;
    }
    transform()->setLocalPosition(p);
    transform()->setLocalScale({1, 1, 1});
    currentStage = Stage::IDLE;
    activated_ = false;
    if (!targetCol) targetCol = gameObject()->GetComponent<engine::Collider2D>();
    if (targetCol) targetCol->setEnabled(true);
}

void FaceElement::Activate() {
    currentStage = static_cast<Stage>(static_cast<int>(currentStage) + 1);
    FacePuzzleManager* manager = FacePuzzleManager::Instance.get();
    // The last stage allowed is the difficulty's number plus one. A difficulty numbered 1 gives 2,
    // so DROP and STRAFE run and the next Activate pins.
    int last = manager ? static_cast<int>(manager->difficulty) + 1 : 1;
    if (static_cast<int>(currentStage) > last)
        Pin();
    else
        ProcessStage();
}

void FaceElement::ProcessStage() {
    activated_ = true;
    FacePuzzleManager* manager = FacePuzzleManager::Instance.get();
    if (!manager) return;
    switch (currentStage) {
        case Stage::DROP:
            currentPoint = startPoint = transform()->localPosition();
            targetPoint = currentPoint;
            targetPoint.y = -manager->verticalHeight * 0.5f;
            speed = manager->dropSpeed;
            loop = false;
            break;
        case Stage::STRAFE: {
            currentPoint = startPoint = transform()->localPosition();
            // The swing reaches a little past home and heads for the home side first. With sidePos
            // = -1 and limits that allow it, b is 1.2: the part goes to x = -1.2, then back to
            // 1.2. A sidePos of 0 gives the lower limit.
            float b =
                std::clamp(std::fabs(sidePos * 1.2f), manager->horizontalLimit.x, manager->horizontalLimit.y);
            float toward = sidePos > 0.0f ? b : -b;
            targetPoint = {toward, currentPoint.y, currentPoint.z};
            startPoint = {-toward, currentPoint.y, currentPoint.z};
            speed = manager->strafeSpeed;
            loop = true;
            break;
        }
        case Stage::SCALE:
            // From here the three points hold scales, not positions, which is why Update checks
            // the stage before writing them.
            currentPoint = transform()->localScale();
            startPoint = engine::Vector3{1, 1, 1} * manager->scaleRange.x;
            targetPoint = engine::Vector3{1, 1, 1} * manager->scaleRange.y;
            speed = manager->scaleSpeed;
            loop = true;
            break;
        default:
            break;
    }
}

void FaceElement::Pin() {
    activated_ = false;
    // Listeners run while the collider is still enabled, because FaceControl::OnPin tests it for
    // an overlap.
    OnPin.Invoke();
    if (targetCol) targetCol->setEnabled(false);
}

void FaceElement::SwapTarget() {
    std::swap(startPoint, targetPoint);
}

void FaceElement::SwitchSprite() {
    if (!spriteRender || !altSprite) return;
    showingAlt_ = !showingAlt_;
    spriteRender->sprite = showingAlt_ ? altSprite : originSprite;
}

void FaceElement::Update() {
    if (!activated_) return;
    engine::Vector3 d = targetPoint - currentPoint;
    float length = d.magnitude();
    float step = speed * engine().time().deltaTime;
    // Lands exactly on the target when the step would reach it, which also avoids dividing by a
    // zero length. With length 2 and step 0.3 it covers 15% of the way.
    currentPoint = length <= step || length <= 0.0f ? targetPoint : currentPoint + d * (step / length);
    if (currentStage == Stage::SCALE)
        transform()->setLocalScale(currentPoint);
    else
        transform()->setLocalPosition(currentPoint);
    if ((targetPoint - currentPoint).sqrMagnitude() < 1e-10f) {
        if (!loop)
            Pin();
        else
            SwapTarget();
    }
}

}  // namespace Minigame::KirPA
