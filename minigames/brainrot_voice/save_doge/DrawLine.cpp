/*
 * Turns a held pointer into one physical line. Update starts a stroke, feeds DrawStep the
 * pointer's world position while the button is held, and ends the stroke on release or when the
 * length budget is spent. DrawStep keeps the line out of obstacles and passes candidates to
 * TryAddPoint, which filters them and grows the polyline and the colliders together. Finish then
 * switches the colliders on, adds a body and tells SaveDogeManager. Once isDrawDone is set, no
 * further stroke starts.
 */
#include "minigames/brainrot_voice/save_doge/DrawLine.h"

#include <algorithm>
#include <cmath>

#include "core/kits/SoundAll.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Polyline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "minigames/brainrot_voice/save_doge/ActorSave.h"
#include "minigames/brainrot_voice/save_doge/MapSaveDoge.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"

namespace TobiRK::SaveDoge {

using engine::Vector2;

DrawLine* DrawLine::Ins = nullptr;

namespace {
float Dist(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

void DrawLine::Awake() {
    Ins = this;
    limitLength = 30.0f;
    lengthLineRenderer = 0.0f;
}

// Clears Ins only while it still points here, so destroying an old instance after a new one has
// awoken leaves the new one registered.
void DrawLine::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

void DrawLine::Update() {
    // The target is the unused share of the budget: with 12 of 30 drawn it is 0.6. The bar moves
    // by at most 5 per second and snaps once within one step, so it never swings around the
    // target.
    float target = (limitLength - lengthLineRenderer) / limitLength;
    float step = engine().time().deltaTime * 5.0f;
    lengthFill =
        std::fabs(target - lengthFill) <= step ? target : lengthFill + (target > lengthFill ? step : -step);
    if (SaveDogeManager* m = SaveDogeManager::Ins)
        if (m->imgDisLine) m->imgDisLine->setFillAmount(lengthFill);
    engine::Input* input = engine::Input::Current();
    if (!input || !mainCamera) return;
    // A press that begins over the interface starts no stroke, and holding the button afterwards
    // does not start one either, because isDrawing stays false.
    if (input->GetMouseButtonDown(0) && !isDrawDone && !Pelican::Utilities::UIUlti::IsPointerOverUIObject()) {
        SaveDogeManager* m = SaveDogeManager::Ins;
        // Without a manager drawing is allowed; with one, CanDraw decides.
        if (!m || m->CanDraw()) {
            isDrawing = true;
            isCreateCircle = false;
            listPoint.clear();
            if (polyline) currentLine = polyline->gameObject();
            if (soundAllLoop) soundAllLoop->PlaySoundLoop2(0);
        }
    }
    if (input->GetMouseButton(0) && !isDrawDone && isDrawing) {
        engine::Vector3 w = mainCamera->ScreenToWorldPoint(input->mousePosition());
        DrawStep({w.x, w.y});
    }
    // Tested after DrawStep, so the length includes a segment added in this frame. That segment
    // may overshoot the limit: 29.9 plus 0.5 gives 30.4 and the stroke ends there.
    if (isDrawing && !isDrawDone && (input->GetMouseButtonUp(0) || lengthLineRenderer >= limitLength))
        FinishStroke();
}

void DrawLine::DrawStep(Vector2 p) {
    auto& physics = engine::Physics2D::Get();
    if (listPoint.empty()) {
        // The first point must lie in free space. A press inside an obstacle places nothing until
        // the pointer has moved out of it.
        if (!physics.OverlapPoint(p, obstacleMask)) TryAddPoint(p);
        return;
    }
    Vector2 last = listPoint.back();
    if (isOverLap) {
        if (lineOverLap) lineOverLap->SetPosition(1, {p.x, p.y, 0});
        // Drawing resumes only when the pointer is in free space and sees the last point without
        // an obstacle between them; otherwise the next segment would cut through. No point is
        // added in this step.
        if (!physics.OverlapPoint(p, obstacleMask) && !physics.Linecast(p, last, obstacleMask))
            LeaveOverlap();
        return;
    }
    engine::RaycastHit2D hit = physics.Linecast(last, p, obstacleMask);
    if (!hit) {
        TryAddPoint(p);
        return;
    }
    // The way is blocked, so the line stops kPushOff short of the surface, along its normal. A
    // point exactly on the surface could count as inside the obstacle in the next query.
    TryAddPoint({hit.point.x + hit.normal.x * kPushOff, hit.point.y + hit.normal.y * kPushOff});
    if (listPoint.size() >= 2) EnterOverlap();
}

// Filters the candidate first and changes state only after every test has passed, so a refused
// point leaves the list, the drawing and the length untouched.
bool DrawLine::TryAddPoint(Vector2 q) {
    if (!listPoint.empty()) {
        Vector2 last = listPoint.back();
        if (Dist(q, last) < kMinSpacing) return false;
        if (listPoint.size() >= 2) {
            Vector2 prev = listPoint[listPoint.size() - 2];
            // Also keeps away from the point before last, which stops the line from folding
            // straight back onto itself.
            if (Dist(q, prev) < kMinSpacing) return false;
            Vector2 a{last.x - prev.x, last.y - prev.y};
            Vector2 b{q.x - last.x, q.y - last.y};
            double aa = double(a.x) * a.x + double(a.y) * a.y;
            double bb = double(b.x) * b.x + double(b.y) * b.y;
            if (aa * bb >= 1e-30) {
                // Rounding can push the cosine slightly past 1, where acos would return NaN; hence
                // the clamp.
                double c =
                    std::clamp((double(a.x) * b.x + double(a.y) * b.y) / std::sqrt(aa * bb), -1.0, 1.0);
                // The angle is the change of direction, 0 for straight on. After a step of (1, 0),
                // a step of (1, 0.15) turns 8.5 degrees and is refused, while (1, 0.2) turns 11.3
                // and passes.
                double angle = std::acos(c) * 180.0 / 3.14159265358979323846;
                if (angle > kTurnLow && angle < kTurnHigh) return false;
            }
        }
        if (std::find(listPoint.begin(), listPoint.end(), q) != listPoint.end()) return false;
    }
    listPoint.push_back(q);
    if (!isCreateCircle) {
        isCreateCircle = true;
        if (objCircleFakeFirst) {
            objCircleFakeFirst->SetActive(true);
            objCircleFakeFirst->transform()->setPosition({q.x, q.y, 0});
        }
        if (objCircleFakeEnd) objCircleFakeEnd->SetActive(true);
    }
    if (objCircleFakeEnd) objCircleFakeEnd->transform()->setPosition({q.x, q.y, 0});
    if (polyline) polyline->AddPoint({q.x, q.y, 0});
    // The first point has no segment, so the length stays 0 until the second one.
    if (listPoint.size() >= 2) AddSegmentCollider(listPoint[listPoint.size() - 2], q);
    return true;
}

// Lays one box over the segment. From (0, 0) to (3, 4) it is 5 long, centred on (1.5, 2) and
// turned by about 53 degrees; the 5 is also taken from the budget.
void DrawLine::AddSegmentCollider(Vector2 a, Vector2 b) {
    float length = Dist(a, b);
    lengthLineRenderer += length;
    if (!currentLine) return;
    engine::SceneObject* obj = currentLine->CreateChild("Collider");
    obj->transform()->setPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    obj->transform()->setEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265f});
    obj->setLayer(kColliderLayer);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setSize({length, kThickness});
    // Stays off until Finish enables the whole chain, so a half-drawn line pushes nothing.
    box->setEnabled(false);
    currentColliderObject = obj;
    currentBoxCollider2D = box;
}

void DrawLine::EnterOverlap() {
    if (isOverLap) return;
    isOverLap = true;
    engine::SceneObject* obj = engine().CreateObject("LineOverLap");
    auto* line = obj->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    line->sharedMaterial = lineMaterial;
    line->sortingOrder = 11;
    line->startWidth = line->endWidth = 0.24f;
    line->startColor = line->endColor = engine::Color(1, 0, 0, 0.3f);
    Vector2 last = listPoint.back();
    // Both ends start on the last accepted point; DrawStep moves the second one to the pointer.
    line->SetPositions({{last.x, last.y, 0}, {last.x, last.y, 0}});
    currentLineOverLap = obj;
    lineOverLap = line;
}

void DrawLine::LeaveOverlap() {
    isOverLap = false;
    if (currentLineOverLap) engine().Destroy(currentLineOverLap.get());
    currentLineOverLap = nullptr;
    lineOverLap = nullptr;
}

// One accepted point is enough to count as a line. With none, the drawing is reset and isDrawDone
// stays false, so the player can try again.
void DrawLine::FinishStroke() {
    isDrawing = false;
    if (soundAllLoop) soundAllLoop->PauseFxSound();
    if (currentLineOverLap) engine().Destroy(currentLineOverLap.get());
    currentLineOverLap = nullptr;
    lineOverLap = nullptr;
    if (!listPoint.empty()) {
        isOverLap = false;
        isDrawDone = true;
        Finish();
        return;
    }
    if (polyline) polyline->ClearPoints();
    if (objCircleFakeFirst) objCircleFakeFirst->SetActive(false);
    if (objCircleFakeEnd) objCircleFakeEnd->SetActive(false);
    if (currentLine)
        for (auto* box : currentLine->GetComponentsInChildren<engine::BoxCollider2D>())
            engine().Destroy(box->gameObject());
}

void DrawLine::Finish() {
    if (!currentLine) return;
    for (auto* box : currentLine->GetComponentsInChildren<engine::BoxCollider2D>(true)) box->setEnabled(true);
    auto* body = currentLine->AddComponent<engine::Rigidbody2D>();
    body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    body->setGravityScale(1.0f);
    body->setUseAutoMass(false);
    // The fixed mass makes a long line as heavy as a short one.
    body->setMass(0.1f);
    currentLine->setTag("VatChan");
    SaveDogeManager* m = SaveDogeManager::Ins;
    if (m) m->OnLineDone();
    // The dogs wake into their in-game pose as the line drops.
    if (m && m->mapSaveDogeNow)
        for (auto& dog : m->mapSaveDogeNow->Doge)
            if (dog) dog->ChangeInGame();
    if (soundAllLoop) soundAllLoop->PlaySoundLoop2(1);
}

}  // namespace TobiRK::SaveDoge
