/*
 * Logs which collider lies under each new mouse press or touch. Update collects the presses and
 * hands each screen position to Probe, which tries 3D colliders first and 2D ones only if that
 * finds nothing, so a press gives at most one result line. Awake switches the component off
 * outside developer mode, and Start fetches the main camera, without which Probe does nothing.
 */
#include "core/tools/UIRaycastDebugger.h"

#include "core/tools/DeveloperMode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"

void UIRaycastDebugger::Awake() {
    if (!Tools::DeveloperMode::Require("The touch probe")) setEnabled(false);
}

void UIRaycastDebugger::Start() {
    cam = engine::Camera::main(engine());
}

void UIRaycastDebugger::Update() {
    engine::Input& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0)) Probe(input.mousePosition().xy(), "Mouse");
    // Only touches that have just begun are probed, so a finger held down is not reported every
    // frame.
    for (const auto& touch : input.touches())
        if (touch.phase == engine::TouchPhase::Began)
            Probe(touch.position, "Touch " + std::to_string(touch.fingerId));
}

void UIRaycastDebugger::Probe(engine::Vector2 screenPoint, const std::string& source) {
    if (!cam) return;
    engine::RaycastHit hit3D;
    if (engine::Physics::Raycast(cam->ScreenPointToRay(screenPoint), hit3D) && hit3D.collider) {
        engine::Log::Info(source + " chạm vào 3D collider: " + hit3D.collider->gameObject()->name());
        return;
    }
    engine::Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    // The ray has no direction and no length, so it tests just the world point under the press.
    engine::RaycastHit2D hit2D = engine::Physics2D::Get().Raycast(world.xy(), engine::Vector2::zero(), 0.0f);
    if (hit2D) {
        engine::Log::Info(source + " chạm vào 2D collider: " + hit2D.collider->gameObject()->name());
        return;
    }
    engine::Log::Info(source + " không chạm collider nào");
}
