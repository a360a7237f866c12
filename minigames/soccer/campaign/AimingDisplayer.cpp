/*
 * Draws the aim of a shot: a scan effect and a label at the press point, a row of pooled dots
 * along the direction and an arrow that follows the end of the lit dots. Start takes the pieces
 * from the pool, EnableDisplayer fixes the press point, and UpdateDisplayer places everything
 * relative to it on each call. DisableDisplayer hides it all until the next press, and OnDestroy
 * gives the pieces back.
 */
#include "minigames/soccer/campaign/AimingDisplayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/soccer/hub/SoccerPieces.h"
#include "minigames/soccer/hub/SoundController.h"

namespace Pelican::VintorSoccer {

void AimingDisplayer::Start() {
    Init();
    ToggleFxScan(false, false);
    // The label stays in world space wherever the kicker turns.
    if (engine::TextMeshWorld* label = txtInfo.get()) label->transform()->SetParent(nullptr, true);
}

void AimingDisplayer::Init() {
    // Init is public and also runs from Start; a second pass would take pieces from the pool
    // again.
    if (initialised_) return;
    initialised_ = true;
    // The defaults give 4.0 / 0.5 = 8 dots. The cast drops any fraction, and a spacing of zero or
    // less gives no dots instead of a division by zero.
    numberOfDot = minDistance > 0.0f ? static_cast<int>(maxRadius / minDistance) : 0;
    engine::Vector3 at = transform()->position();
    if (!dotPrefab.empty()) SoccerPieces::TakePieces(dotPrefab, numberOfDot, at, listDot);
    if (!arrowPrefab.empty()) {
        std::vector<engine::Ref<engine::SceneObject>> arrow;
        SoccerPieces::TakePieces(arrowPrefab, 1, at, arrow);
        if (!arrow.empty()) currentArrow = arrow.front();
    }
}

void AimingDisplayer::OnDestroy() {
    SoccerPieces::ReturnPieces(listDot);
    std::vector<engine::Ref<engine::SceneObject>> arrow{currentArrow};
    SoccerPieces::ReturnPieces(arrow);
    currentArrow = nullptr;
    // Start detached the label from this object, so it would not go with it and has to be
    // destroyed separately.
    if (txtInfo) engine().Destroy(txtInfo->gameObject());
}

void AimingDisplayer::EnableDisplayer(engine::Vector3 pressWorld) {
    mousePosDownWorld = pressWorld;
    ToggleFxScan(true);
    ToggleInfo(true);
    DisplayInfo(0, 0);
}

void AimingDisplayer::DisplayInfo(int angle, int powerPercent) {
    engine::TextMeshWorld* label = txtInfo.get();
    if (!label) return;
    // The two bytes at the end are the degree sign in UTF-8. Angle 45 and power 60 read "Power:
    // 60%" with "Angle: 45°" below.
    label->text = std::string("Power: ")
                      .append(std::to_string(powerPercent))
                      .append("%\nAngle: ")
                      .append(std::to_string(angle))
                      .append("\xC2\xB0");
    label->gameObject()->SetActive(true);
}

void AimingDisplayer::ToggleInfo(bool on) {
    if (engine::TextMeshWorld* label = txtInfo.get()) label->gameObject()->SetActive(on);
}

void AimingDisplayer::ToggleFxScan(bool on, bool withSound) {
    if (engine::SceneObject* fx = fxScan.get()) {
        fx->SetActive(on);
        if (on && withSound) SoundController::Play(GameSound::EXPLOSION_SCAN);
    }
}

void AimingDisplayer::UpdateFxScale(float percentage) {
    if (engine::SceneObject* fx = fxScan.get()) {
        float s = baseFxScale * percentage;
        fx->transform()->setLocalScale({s, s, 1});
    }
}

void AimingDisplayer::UpdateDisplayer(engine::Vector3 direction, float percentage) {
    if (engine::SceneObject* fx = fxScan.get()) {
        UpdateFxScale(percentage);
        fx->transform()->setPosition(mousePosDownWorld);
    }
    if (engine::TextMeshWorld* label = txtInfo.get())
        label->transform()->setPosition(mousePosDownWorld + engine::Vector3{0, 0.5f, 0});
    // With 8 dots and 0.6, n is 4.8 and lit is 4: dots 0 to 3 show, and the arrow heads for 4 *
    // 0.5 = 2 units along a direction of length 1.
    float n = static_cast<float>(numberOfDot) * percentage;
    int lit = static_cast<int>(n);
    for (int i = 0; i < static_cast<int>(listDot.size()); ++i) {
        engine::SceneObject* dot = listDot[static_cast<size_t>(i)].get();
        if (!dot) continue;
        dot->transform()->setPosition(mousePosDownWorld + direction * (minDistance * static_cast<float>(i)));
        dot->SetActive(i < lit);
    }
    if (engine::SceneObject* arrow = currentArrow.get()) {
        engine::Vector3 target = mousePosDownWorld + direction * (minDistance * static_cast<float>(lit));
        engine::Vector3 p = arrow->transform()->position();
        // Scales the arrow's step with the frame time. At 120 frames a second k is 0.5 and the
        // arrow covers half the remaining way; at about 60 or fewer it reaches the target, and the
        // clamp keeps longer frames from overshooting.
        float k = std::clamp(engine().time().deltaTime * 60.0f, 0.0f, 1.0f);
        arrow->transform()->setPosition(p + (target - p) * k);
        // The factor is 180 / pi, since atan2 returns radians; a direction of (0, 1) gives 90
        // degrees.
        float degrees = std::atan2(direction.y, direction.x) * 57.2957795f;
        arrow->transform()->setEulerAngles({0, 0, degrees});
        arrow->SetActive(true);
    }
}

void AimingDisplayer::DisableDisplayer() {
    ToggleFxScan(false, false);
    ToggleInfo(false);
    for (auto& dot : listDot)
        if (dot) dot->SetActive(false);
    if (currentArrow) currentArrow->SetActive(false);
}

}  // namespace Pelican::VintorSoccer
