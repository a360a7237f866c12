/*
 * Runs the drag for its subclasses. Each frame Update turns the pointer into a world point, asks
 * AcceptsPress whether a new press starts a drag, and while the button is held passes the point,
 * less the grab offset, to Follow for the new position.
 */
#include "core/utilities/movers/DragMover.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

void DragMover::SetStopMove(bool value) {
    isStopMove = value;
    engine::Log::Info("StopMove");
}

engine::Camera* DragMover::ViewCamera() {
    return engine::Camera::main(engine());
}

bool DragMover::PressOverUI() {
    engine::Engine* e = engine::Engine::Current();
    engine::EventSystem* events = e ? e->FindSystem<engine::EventSystem>() : nullptr;
    // Without an engine or an event system, no press counts as being over the UI.
    return events && events->IsPointerOverGameObject();
}

engine::Vector3 DragMover::PointerWorld(engine::Camera* cam, float depthOf) const {
    engine::Vector3 screen = engine::Input::Of(engine()).mousePosition();
    screen.z = depthOf;
    return cam->ScreenToWorldPoint(screen);
}

void DragMover::Update() {
    if (isStopMove) return;
    engine::Camera* cam = ViewCamera();
    if (!pointMove || !cam) return;
    engine::Input& input = engine::Input::Of(engine());
    engine::Vector3 current = pointMove->transform()->position();
    // The pointer is given the object's own screen depth, so both points lie at the same distance
    // from the camera.
    float depth = cam->WorldToScreenPoint(current).z;
    engine::Vector3 world = PointerWorld(cam, depth);
    if (input.GetMouseButtonDown(0) && AcceptsPress(world)) {
        isCanMove = true;
        // An object at x 2 grabbed at 2.5 stores 0.5; a pointer at 4 then aims it at 3.5, so it
        // never jumps to the pointer.
        deltaX = world.x - current.x;
        deltaY = world.y - current.y;
    }
    if (input.GetMouseButton(0) && isCanMove) {
        engine::Vector3 next = Follow({world.x - deltaX, world.y - deltaY, 0.0f}, current);
        next.z = 0.0f;
        pointMove->transform()->setPosition(next);
    }
    if (input.GetMouseButtonUp(0)) isCanMove = false;
}
