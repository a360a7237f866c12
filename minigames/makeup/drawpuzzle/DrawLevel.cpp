/*
 * Runs one drawing puzzle frame by frame. A press starts a stroke, holding extends the line and
 * ticks off check points, and the release wipes the line and decides the win. Two flags carry the
 * stroke between frames: isCanDraw says one is running, isCheckDone that it has left the allowed
 * area and can no longer win.
 */
#include "minigames/makeup/drawpuzzle/DrawLevel.h"

#include "core/kits/SoundAll.h"
#include "core/utilities/UIUlti.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/scene/SceneObject.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/drawpuzzle/DrawManager.h"
#include "services/analytics/SDKManager.h"

namespace TobiRK::Minigame::DrawPuzze {

void DrawLevel::Update() {
    // Drawing goes first so that the marks show this frame's check points.
    Drawing();
    ShowMarks();
}

engine::Vector2 DrawLevel::PointerWorld() const {
    engine::Input* input = engine::Input::Current();
    DrawManager* manager = DrawManager::Ins();
    // Falling back to the last point reads as no movement, so no stray point is added.
    if (!input || !manager || !manager->m_camera) return lastPos;
    engine::Vector3 p = manager->m_camera->ScreenToWorldPoint(input->mousePosition());
    return {p.x, p.y};
}

bool DrawLevel::InsideArea(engine::Vector2 world) const {
    // The walls lie in front of the area, so the query answers them first where they cover it.
    return boxCanTouch && engine::Physics2D::Get().OverlapPoint(world) == boxCanTouch.get();
}

void DrawLevel::Drawing() {
    engine::Input* input = engine::Input::Current();
    DrawManager* manager = DrawManager::Ins();
    if (!input || !manager || manager->IsWon()) return;
    // A press on the UI starts no stroke, and isCanDraw then keeps the held pointer from drawing.
    // The press only places the first point; the area and check points are tested from the next
    // held frame on.
    if (input->GetMouseButtonDown(0) && !Pelican::Utilities::UIUlti::IsPointerOverUIObject()) {
        engine::Vector2 p = PointerWorld();
        AddAPoint({p.x, p.y, 0});
        lastPos = p;
        if (manager->soundAllLoop) manager->soundAllLoop->PlayFxSoundLoop(0);
        isCanDraw = true;
        return;
    }
    if (!isCanDraw) return;
    if (input->GetMouseButton(0)) {
        engine::Vector2 p = PointerWorld();
        if (!isCheckDone) {
            if (InsideArea(p)) {
                if (checkPoints) checkPoints->CheckFullPoints(p.x, p.y);
            } else {
                // Stays set until the stroke ends, so coming back inside does not help. The line
                // still follows the pointer, but no more points are ticked off.
                isCheckDone = true;
            }
        }
        PointToMousePos();
        return;
    }
    // The stroke ended (a release, or a pointer that is no longer down).
    isCanDraw = false;
    // Clearing the line does not affect the result, which comes from the check points. Those and
    // isCheckDone are reset only after CheckWin has read them; resetting earlier would lose every
    // win or let a stroke that left the area pass.
    if (manager->polyline) manager->polyline->ClearPoints();
    CheckWin();
    if (checkPoints) checkPoints->ResetCheckPoint();
    isCheckDone = false;
    if (manager->soundAllLoop) manager->soundAllLoop->PauseFxSound();
}

void DrawLevel::AddAPoint(engine::Vector3 position) {
    DrawManager* manager = DrawManager::Ins();
    if (manager && manager->polyline) manager->polyline->AddPoint({position.x, position.y, 0});
}

void DrawLevel::PointToMousePos() {
    engine::Vector2 p = PointerWorld();
    float dx = p.x - lastPos.x;
    float dy = p.y - lastPos.y;
    // Compares squared lengths, so moves shorter than 0.00001 units add no point and a still
    // pointer does not pile up duplicates.
    if (dx * dx + dy * dy < 1e-10f) return;
    AddAPoint({p.x, p.y, 0});
    lastPos = p;
}

void DrawLevel::CheckWin() {
    DrawManager* manager = DrawManager::Ins();
    if (!manager || manager->IsWon() || isCheckDone || !checkPoints || !checkPoints->CheckWin()) return;
    DienActionWin();
    if (objectTut) objectTut->SetActive(false);
    manager->GameWin();
    // Only the first level counts as the tutorial.
    if (manager->LevelNow() == 0)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->TutLevelComplete(DrawManager::kTutorial, "draw");
}

void DrawLevel::DienActionWin() {
    if (goBefore) goBefore->SetActive(false);
    if (goAfter) goAfter->SetActive(true);
}

void DrawLevel::ShowMarks() {
    if (!checkPoints) return;
    for (size_t i = 0; i < pointMarks.size(); ++i) {
        // This is the check points' own list of flags, not the stroke's isCheckDone. A marker
        // beyond its end counts as not passed.
        bool done = i < checkPoints->isCheckDone.size() && checkPoints->isCheckDone[i];
        if (pointMarks[i]) pointMarks[i]->color = done ? colourMarkDone : colourMark;
    }
}

}  // namespace TobiRK::Minigame::DrawPuzze
