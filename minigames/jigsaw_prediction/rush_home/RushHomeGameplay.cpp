/*
 * Each frame either draws or walks, and walking takes precedence. In drawing, a press picks the
 * start point of the touched character, holding extends its path, and the house of the same colour
 * completes it, while a release or another colour's house discards it. Once as many start points
 * are completed as the level has, their characters become walkers that follow the stored points.
 * All walkers move before contacts are tested, and a losing contact or the last arrival ends the
 * game through the manager.
 */
#include "minigames/jigsaw_prediction/rush_home/RushHomeGameplay.h"

#include <algorithm>
#include <cmath>

#include "core/kits/SoundAll.h"
#include "core/utilities/screen/ScaleNguocScreen.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/jigsaw_prediction/rush_home/Hazards.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeManager.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomePieces.h"
#include "services/analytics/SDKManager.h"

namespace Minigames::TobiRK::RushHome {

namespace {

using engine::Vector2;

RushHomeManager* Manager() {
    return RushHomeManager::Instance();
}

// Looked up on each call instead of being kept, so a change of level in the manager takes effect
// at once. Callers must handle null.
LevelManager* Level() {
    RushHomeManager* m = Manager();
    return m ? m->levelManagerNow.get() : nullptr;
}

Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

// Measures from the circle's centre to the nearest point of the box; an axis inside the box's span
// adds 0. For a 2.5 by 1.2 box at the origin and radius 0.3, a centre at (1.5, 0) is 0.25 away and
// hits, while (1.5, 0.8) gives 0.0625 + 0.04 = 0.1025, above 0.09, and misses. A radius of 0 makes
// it a point-in-box test, edges included.
bool CircleHitsBox(Vector2 c, float r, const LevelBox& box) {
    float dx = std::max(std::fabs(c.x - box.centre.x) - 0.5f * box.size.x, 0.0f);
    float dy = std::max(std::fabs(c.y - box.centre.y) - 0.5f * box.size.y, 0.0f);
    return dx * dx + dy * dy <= r * r;
}

// Slab test of a segment against a box: the entry parameter and the face it enters through.
bool SegmentBox(Vector2 a, Vector2 b, const LevelBox& box, float& tHit, Vector2& normal) {
    // The parameter runs from 0 at a to 1 at b. From (0, -4) to (0, 4) against a 2 by 2 box at the
    // origin, x is parallel and within the box, and y enters at 3/8 and leaves at 5/8, so tHit is
    // 0.375 and the normal is (0, -1), facing back towards a.
    Vector2 lo{box.centre.x - 0.5f * box.size.x, box.centre.y - 0.5f * box.size.y};
    Vector2 hi{box.centre.x + 0.5f * box.size.x, box.centre.y + 0.5f * box.size.y};
    Vector2 d = b - a;
    float tMin = 0, tMax = 1;
    Vector2 n{0, 0};
    const float ax[2] = {a.x, a.y}, dx[2] = {d.x, d.y}, l[2] = {lo.x, lo.y}, h[2] = {hi.x, hi.y};
    for (int k = 0; k < 2; ++k) {
        // A segment nearly parallel to this axis would divide by almost zero; it can only hit if
        // it already lies between the two faces.
        if (std::fabs(dx[k]) < 1e-7f) {
            if (ax[k] < l[k] || ax[k] > h[k]) return false;
            continue;
        }
        float t1 = (l[k] - ax[k]) / dx[k], t2 = (h[k] - ax[k]) / dx[k];
        float sign = -1;
        // Moving in the negative direction, the segment enters through the high face, so the
        // normal turns positive.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The latest entry over both axes is where the segment really gets into the box, so that
        // axis supplies the normal.
        if (t1 > tMin) {
            tMin = t1;
            n = k == 0 ? Vector2{sign, 0} : Vector2{0, sign};
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    // A segment that starts inside the box hits at once, pushed back along its own way.
    if (n.x == 0 && n.y == 0) {
        // No entry lay ahead of the start, so tHit is 0. A segment of zero length has no direction
        // to reverse and takes straight up instead.
        float m = d.magnitude();
        n = m > 0 ? d * (-1.0f / m) : Vector2{0, 1};
    }
    tHit = tMin;
    normal = n;
    return true;
}

}  // namespace

bool RushHomeGameplay::LineCastObstacle(Vector2 a, Vector2 b, Vector2& hit, Vector2& normal) const {
    LevelManager* level = Level();
    if (!level) return false;
    // Real hits lie between 0 and 1, so a value still at 2 after the loop means that nothing was
    // hit. On a miss, hit and normal are left as the caller had them.
    float best = 2;
    for (const LevelBox& box : level->obstacles) {
        float t;
        Vector2 n;
        if (SegmentBox(a, b, box, t, n) && t < best) {
            best = t;
            normal = n;
        }
    }
    if (best > 1) return false;
    hit = a + (b - a) * best;
    return true;
}

bool RushHomeGameplay::InsideObstacle(Vector2 p) const {
    LevelManager* level = Level();
    if (!level) return false;
    for (const LevelBox& box : level->obstacles)
        if (CircleHitsBox(p, 0.0f, box)) return true;
    return false;
}

// The walking branch comes before the game-over and skin checks because Walk tests for the end of
// the game itself.
void RushHomeGameplay::Update() {
    RushHomeManager* m = Manager();
    if (isWalking) {
        Walk(engine().time().deltaTime);
        return;
    }
    if (!m || m->isChooseSkin || m->isGameOver()) return;
    engine::Input* input = engine::Input::Current();
    if (!input || !mainCamera) return;
    engine::Vector3 mouse = input->mousePosition();
    Vector2 p = Flat(mainCamera->ScreenToWorldPoint({mouse.x, mouse.y, 10}));
    // Press comes first so that a new drawing gets its first hold in the same frame. OnHold may
    // complete the path and clear isDrawing, which is why the release tests it again: lifting the
    // finger inside the right house must not discard the finished path.
    if (input->GetMouseButtonDown(0)) OnPress(p);
    if (input->GetMouseButton(0) && isDrawing) OnHold(p);
    if (input->GetMouseButtonUp(0) && isDrawing) OnRelease();
}

void RushHomeGameplay::OnPress(Vector2 p) {
    LevelManager* level = Level();
    RushHomeManager* m = Manager();
    if (!level || !m) return;
    // The collider under the finger: any character of the level.
    Piece* touched = nullptr;
    // The first match is kept, so where characters overlap, the one listed earlier wins.
    for (auto& point : level->allStartPoints)
        for (auto& piece : point ? point->pieces : std::vector<engine::Ref<Piece>>{})
            if (piece && piece->gameObject()->activeInHierarchy() &&
                Vector2::Distance(Flat(piece->transform()->position()), p) <= Piece::kTouchRadius && !touched)
                touched = piece.get();
    if (!touched) return;
    if (m->soundAllLoop) m->soundAllLoop->PlayFxSoundLoop(0);
    for (auto& point : level->allStartPoints) {
        if (!point || point->isEndPoint) continue;
        for (auto& piece : point->pieces) {
            if (piece.get() != touched) continue;
            currentStartPoint = point;
            isDrawing = true;
            // LastPoint falls back on this place while the path is empty, and StartWalk sorts the
            // characters by their distance from it.
            point->firstTouchPosition = touched->transform()->position();
            point->ResetDrawing();
            point->AddPointUp(Flat(touched->transform()->position()), false);
            return;
        }
    }
}

Vector2 RushHomeGameplay::LastPoint() const {
    if (!currentStartPoint) return {0, 0};
    if (currentStartPoint->pathPoints.empty()) return Flat(currentStartPoint->firstTouchPosition);
    return currentStartPoint->pathPoints.back();
}

void RushHomeGameplay::OnHold(Vector2 p) {
    if (!currentStartPoint) return;
    ContinueDrawing(p);
}

// The cast starts at the last stored path point rather than at the finger's previous position, so
// a fast swipe between two frames can't jump over a wall.
void RushHomeGameplay::ContinueDrawing(Vector2 p) {
    StartPoint* point = currentStartPoint.get();
    Vector2 last = LastPoint();
    if (isOverLap) {
        BlockedStep(p, last);
        return;
    }
    Vector2 hit, normal;
    // The house is tested at the finger itself, even when the point was not worth storing. That
    // call comes last because it may end the drawing and clear currentStartPoint.
    if (!LineCastObstacle(last, p, hit, normal)) {
        if (point->ShouldAddPoint(p)) point->AddPoint(p);
        TestHouse(p);
        return;
    }
    // A finger that runs into a wall's lower face at (0, -3) leaves a point at (0, -3.05). Without
    // the gap the next cast would start on the face and hit at once, even when moving away.
    Vector2 r = hit + normal * kSlideOff;
    if (point->ShouldAddPoint(r)) point->AddPoint(r);
    // Once this mode is on, later holds go to BlockedStep and the path stops growing. The red line
    // joins the last path point to the finger to show the blocked stretch.
    if (point->pathPoints.size() > 2 && !isOverLap) {
        isOverLap = true;
        engine::SceneObject* o = engine().CreateObject("LineOverLap", transform());
        auto* line = o->AddComponent<engine::LineRenderer>();
        line->sortingOrder = 30;
        line->startWidth = line->endWidth = 0.4f;
        line->startColor = line->endColor = engine::Color(1, 0, 0, 0.3f);
        line->useWorldSpace = false;
        line->numCapVertices = 6;
        Vector2 from = point->pathPoints.back();
        line->SetPositions({{from.x, from.y, 0}, {p.x, p.y, 0}});
        lineOverLap = line;
        currentLineOverLap = o;
    }
}

// The path stays frozen until the finger is outside the obstacles and has a clear straight line
// back to the last path point. This call adds no point even then; the next hold carries on drawing
// from the same last point.
void RushHomeGameplay::BlockedStep(Vector2 p, Vector2 last) {
    if (lineOverLap) lineOverLap->SetPosition(1, {p.x, p.y, 0});
    if (InsideObstacle(p)) return;
    Vector2 hit, normal;
    if (LineCastObstacle(p, last, hit, normal)) return;
    isOverLap = false;
    if (currentLineOverLap) engine().Destroy(currentLineOverLap.get());
    currentLineOverLap = nullptr;
    lineOverLap = nullptr;
}

// Reached only when the way to the finger is clear, so a house behind a wall can't be claimed
// through it.
void RushHomeGameplay::TestHouse(Vector2 p) {
    LevelManager* level = Level();
    if (!level || !currentStartPoint) return;
    for (auto& house : level->allEndPoints) {
        if (!house || !house->Contains(p, kHouseProbe)) continue;
        if (house->pointColor == currentStartPoint->pointColor)
            FinishPath();
        else
            CancelDrawing();
        // Either outcome has cleared currentStartPoint, which the loop would otherwise read again
        // for the next house.
        return;
    }
}

void RushHomeGameplay::FinishPath() {
    StartPoint* point = currentStartPoint.get();
    RushHomeManager* m = Manager();
    LevelManager* level = Level();
    if (!point || !m || !level) return;
    // Ending on the house's own position brings the walkers to its centre, not to the spot where
    // the finger touched its edge.
    Vector2 house = point->endPoint ? Flat(point->endPoint->transform()->position()) : LastPoint();
    point->AddPointUp(house, true);
    point->ShowHint(false);
    if (m->soundAllLoop) m->soundAllLoop->PauseFxSound();
    // A start point that is drawn again must not be listed twice, as the count is compared with
    // the number of start points and the walk would begin too early.
    if (std::find(completedStartPoints.begin(), completedStartPoints.end(), currentStartPoint) ==
        completedStartPoints.end())
        completedStartPoints.push_back(currentStartPoint);
    isDrawing = false;
    currentStartPoint = nullptr;
    if (completedStartPoints.size() == level->allStartPoints.size()) StartWalk();
    m->Vibrate(40);
}

void RushHomeGameplay::OnRelease() {
    CancelDrawing();
}

// The blocked state has to be cleared along with its red line; left on, the next drawing would
// begin in BlockedStep and store nothing.
void RushHomeGameplay::CancelDrawing() {
    if (currentStartPoint) currentStartPoint->ResetDrawing();
    isDrawing = false;
    currentStartPoint = nullptr;
    isOverLap = false;
    if (RushHomeManager* m = Manager(); m && m->soundAllLoop) m->soundAllLoop->PauseFxSound();
    if (currentLineOverLap) engine().Destroy(currentLineOverLap.get());
    currentLineOverLap = nullptr;
    lineOverLap = nullptr;
}

void RushHomeGameplay::StartWalk() {
    RushHomeManager* m = Manager();
    LevelManager* level = Level();
    if (!m || !level) return;
    level->HideHint();
    if (m->LevelNow() <= 0)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
            sdk->TutLevelComplete("tut_rush_home_step1", "draw");
    if (m->btnHint) m->btnHint->gameObject()->SetActive(false);
    if (m->soundAllLoop) m->soundAllLoop->PlayFxSoundLoop(1);
    // OnPieceFinished compares arrivals with this total, so it is counted over the whole level
    // before any walker moves.
    totalPieceCount = 0;
    for (auto& point : level->allStartPoints)
        if (point) totalPieceCount += static_cast<int>(point->pieces.size());
    finishedPieceCount = 0;
    walkers_.clear();
    for (auto& point : completedStartPoints) {
        if (!point) continue;
        // A copy is sorted, so the start point keeps its own order. Squared distances rank the
        // same as real ones.
        std::vector<engine::Ref<Piece>> order = point->pieces;
        engine::Vector3 first = point->firstTouchPosition;
        std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
            return (a->transform()->position() - first).sqrMagnitude() <
                   (b->transform()->position() - first).sqrMagnitude();
        });
        // The delay restarts at 0 for each start point, so the groups set off together. With three
        // characters at x -1.2, 0 and 1.2 and the first one touched, they leave after 0, 0.1 and
        // 0.2 s.
        for (size_t i = 0; i < order.size(); ++i)
            walkers_.push_back({order[i], static_cast<float>(i) * kWalkStagger, 0, false, false});
    }
    isWalking = true;
}

void RushHomeGameplay::Walk(float dt) {
    RushHomeManager* m = Manager();
    if (!m || m->isGameOver()) return;
    for (Walker& w : walkers_) {
        StepWalker(w, dt);
        // StepWalker can reach WinGame through OnPieceFinished, so the state is read again after
        // each walker.
        if (m->isGameOver()) return;
    }
    CheckContacts();
}

void RushHomeGameplay::StepWalker(Walker& w, float dt) {
    Piece* piece = w.piece.get();
    if (w.done || !piece) return;
    if (!w.started) {
        w.delay -= dt;
        if (w.delay > 0) return;
        w.started = true;
        piece->StartMove();
        if (piece->characterController) piece->characterController->SetRunning(true);
    }
    StartPoint* point = piece->startPoint.get();
    if (!point) return;
    // At 60 frames a second and the default speed of 10, this is about 0.17 units.
    float d = dt * speedCharMove;
    while (w.next < point->pathPoints.size()) {
        Vector2 target = point->pathPoints[w.next];
        Vector2 at = Flat(piece->transform()->position());
        // Points already reached are skipped without using up the frame's step. MoveTowards
        // doesn't overshoot, so a target 0.1 away with a step of 0.17 is landed on exactly, and
        // the next frame goes on to the following point.
        if (Vector2::Distance(at, target) <= kReachDistance) {
            ++w.next;
            continue;
        }
        // The pictures face left by default, so moving right turns them by 180 degrees; on a
        // near-vertical stretch the last facing is kept.
        if (std::fabs(target.x - at.x) > 0.01f)
            piece->transform()->setLocalEulerAngles({0, target.x > at.x ? 180.0f : 0.0f, 0});
        Vector2 now = Vector2::MoveTowards(at, target, d);
        piece->transform()->setPosition({now.x, now.y, 0});
        return;  // one step a frame
    }
    // The path is used up. These two flags take the character out of the contact tests, both as
    // the one tested and as the one met.
    w.done = true;
    piece->sensorActive = false;
    piece->gameObject()->SetActive(false);
    if (point->endPoint) point->endPoint->ShakeHouse();
    point->SetTxtNumMonster();
    RushHomeManager* m = Manager();
    if (m && m->soundAll) m->soundAll->PlayFxSound(3);
    if (m) m->Vibrate(20);
    OnPieceFinished();
}

void RushHomeGameplay::CheckContacts() {
    for (Walker& w : walkers_) {
        RushHomeManager* m = Manager();
        if (!m || m->isGameOver()) return;
        Piece* piece = w.piece.get();
        if (!piece || !piece->sensorActive || w.done || piece->hasCollided) continue;
        SensorContact(piece);
    }
}

// The order decides which outcome applies when several things are touched at once: monster, other
// character, trap, then wall. The first of these ends the call, while switches merely react and
// let the test go on.
void RushHomeGameplay::SensorContact(Piece* piece) {
    RushHomeManager* m = Manager();
    LevelManager* level = Level();
    if (!m || !level) return;
    Vector2 at = Flat(piece->transform()->position());
    float r = Piece::kSensorRadius;
    // Switches and monsters react to any walking character.
    for (auto& sw : level->switches)
        if (sw && !sw->isTouchChar &&
            Vector2::Distance(Flat(sw->transform()->position()), at) <= r + SwitchEvent::kRadius)
            sw->OnTouchActor();
    for (auto& monster : level->monsters)
        if (monster && !monster->isTouchChar &&
            Vector2::Distance(Flat(monster->transform()->position()), at) <= r + MonsterEvent::kRadius) {
            monster->OnTouchActor(piece);
            return;
        }
    for (Walker& other : walkers_) {
        Piece* o = other.piece.get();
        if (!o || o == piece || !o->sensorActive || other.done) continue;
        // Both characters carry the same sensor radius, so they touch at twice that distance.
        if (Vector2::Distance(Flat(o->transform()->position()), at) > 2 * r) continue;
        // Characters of one colour share a path and follow closely, so their contact is ignored.
        if (!o->startPoint || !piece->startPoint ||
            o->startPoint->pointColor == piece->startPoint->pointColor)
            continue;
        piece->hasCollided = true;
        StopAllPieces();
        Vector2 mid = (at + Flat(o->transform()->position())) * 0.5f;
        SpawnFightFX({mid.x, mid.y + 1.9f * ScaleNguocScreen::numScreen * kCharacterRaiseScale});
        m->LoseGame();
        if (m->soundAll) m->soundAll->PlayFxSound(2);
        // Both fighters are hidden, leaving the effect at the midpoint between them.
        piece->gameObject()->SetActive(false);
        o->gameObject()->SetActive(false);
        return;
    }
    for (const LevelBox& trap : level->traps)
        if (CircleHitsBox(at, r, trap)) {
            piece->hasCollided = true;
            StopAllPieces();
            Vector2 mid = (at + trap.centre) * 0.5f;
            SpawnDeadFxShit({mid.x, mid.y + 1.9f * ScaleNguocScreen::numScreen * kCharacterRaiseScale});
            m->LoseGame();
            if (m->soundAll) m->soundAll->PlayFxSound(0);
            if (piece->characterController) piece->characterController->SetFall();
            return;
        }
    // The sensor's radius counts here, so passing close to a wall is enough to lose, even if the
    // drawn line itself never crosses it.
    for (const LevelBox& wall : level->obstacles)
        if (CircleHitsBox(at, r, wall)) {
            piece->hasCollided = true;
            StopAllPieces();
            m->LoseGame();
            if (m->soundAll) m->soundAll->PlayFxSound(0);
            if (piece->characterController) piece->characterController->SetFall();
            return;
        }
}

// This clears only the running state; the characters stay in place because Walk returns once the
// game is over.
void RushHomeGameplay::StopAllPieces() {
    LevelManager* level = Level();
    if (!level) return;
    for (auto& point : level->allStartPoints)
        for (auto& piece : point ? point->pieces : std::vector<engine::Ref<Piece>>{})
            if (piece && piece->characterController) piece->characterController->SetRunning(false);
}

// The game-over test keeps an arrival after a loss from turning into a win. With three characters,
// the third arrival wins.
void RushHomeGameplay::OnPieceFinished() {
    RushHomeManager* m = Manager();
    if (!m || m->isGameOver()) return;
    if (++finishedPieceCount >= totalPieceCount) m->WinGame();
}

// Sorting order 40 puts the effect above the red blocked line at 30, and the object removes itself
// after 1.5 s.
void RushHomeGameplay::Spawn(Vector2 at, const char* sprite) {
    engine::SceneObject* fx = engine().CreateObject("Fx", transform());
    fx->transform()->setPosition({at.x, at.y, 0});
    auto* r = fx->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Of(engine()).Get(sprite);
    r->sortingOrder = 40;
    engine().Destroy(fx, 1.5f);
}

void RushHomeGameplay::SpawnFightFX(Vector2 at) {
    Spawn(at, "Rush_FxFight_Star");
}

void RushHomeGameplay::SpawnDeadFxShit(Vector2 at) {
    Spawn(at, "Rush_FxPoison_Round");
}

void RushHomeGameplay::SpawnDeadFxMonster(Vector2 at) {
    Spawn(at, "Rush_FxMonster_Star");
}

}  // namespace Minigames::TobiRK::RushHome
