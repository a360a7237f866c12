/*
 * Follows the needle tip across the candy each frame and decides whether the cut is being won or
 * lost. Update tests the path swept since the last frame against danger marks first and
 * checkpoints second, then takes a track sample once the tip has travelled far enough. Passed
 * checkpoints release outer pieces through CheckTouch, while samples off the track count towards a
 * loss in CheckRay. ResetFor has to run for each new candy, because the flag lists are sized from
 * it, and nothing is judged while isStopTouch is set.
 */
#include "minigames/satisfying/candy_fruit_rhythm/DrawLine.h"

#include <cmath>

#include "core/kits/SoundAll.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/satisfying/candy_fruit_rhythm/CandyPrefab.h"
#include "minigames/satisfying/candy_fruit_rhythm/CandyShapes.h"
#include "minigames/satisfying/candy_fruit_rhythm/DalgonaManager.h"

namespace Parvand::Game2 {
namespace {
// The line is green on the track, red after a tolerated miss and black once the cut has failed.
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kBlack{0, 0, 0, 1};

// Inactive targets never match. NeedleTriggerEnter relies on this: it deactivates a passed
// checkpoint so that later frames skip it.
bool Touches(engine::Vector3 from, engine::Vector3 to, const engine::SceneObject* target, float radius) {
    if (!target || !target->activeSelf()) return false;
    engine::Vector3 c = target->transform()->position();
    return DistanceToSegment({from.x, from.y}, {to.x, to.y}, {c.x, c.y}) <= radius;
}
}  // namespace

engine::Vector3 DrawLine::NeedlePoint() const {
    return needleTransform ? needleTransform->transform()->position() : engine::Vector3{};
}

void DrawLine::Start() {
    lastSample_ = lastFrame_ = NeedlePoint();
}

// Both saved points move to the needle here; otherwise the first Update would sweep a path from
// the old position and could hit marks that the player never crossed. A null candy leaves both
// flag lists empty. isStopTouch is left as it was.
void DrawLine::ResetFor(CandyPrefab* candyInPlay) {
    candy = candyInPlay;
    size_t n = candyInPlay ? candyInPlay->fragmentCheckPoint.size() : 0;
    isCheckPoint.assign(n, false);
    isFragmentMove.assign(candyInPlay ? candyInPlay->listFragmentOut.size() : 0, false);
    numOutLose = 0;
    lastSample_ = lastFrame_ = NeedlePoint();
    if (polyline) {
        polyline->ClearPoints();
        polyline->color = kGreen;
    }
}

void DrawLine::Update() {
    engine::Vector3 now = NeedlePoint();
    if ((manager && manager->isDoneGame) || isStopTouch || !candy) {
        // The frame point keeps following the needle while input is stopped, so the travel made
        // meanwhile is not swept for marks on resuming.
        lastFrame_ = now;
        return;
    }
    // The tip's path since the last frame, so a fast stroke cannot skip a mark.
    for (auto& danger : candy->fragmentDanger)
        if (Touches(lastFrame_, now, danger.get(), CandyPrefab::kDangerRadius)) {
            NeedleTriggerEnter(danger.get());
            return;
        }
    // One sweep may pass several checkpoints, so the loop goes on after a hit.
    for (auto& check : candy->fragmentCheckPoint)
        if (Touches(lastFrame_, now, check.get(), CandyPrefab::kCheckPointRadius))
            NeedleTriggerEnter(check.get());
    lastFrame_ = now;
    // A checkpoint above may have completed the cut through WinGame, and a finished game must not
    // take another sample that could count as a miss.
    if (manager && manager->isDoneGame) return;
    float moved = std::hypot(now.x - lastSample_.x, now.y - lastSample_.y);
    if (moved > offset) CheckRay();
}

// Only misses in a row count, since one sample on the track sets numOutLose back to 0. With a
// limit of 12, misses 1 to 11 turn the line red and the twelfth turns it black and loses the game.
void DrawLine::CheckRay() {
    engine::Vector3 now = NeedlePoint();
    bool hit = candy && candy->OnOutline(now, outlineTolerance);
    if (polyline) polyline->AddPoint(now);
    lastSample_ = now;
    if (!hit) {
        ++numOutLose;
        int limit = manager ? manager->numberError : 12;
        if (numOutLose < limit) {
            if (polyline) polyline->color = kRed;
        } else {
            if (polyline) polyline->color = kBlack;
            if (manager) manager->LoseGame(false);
        }
        return;
    }
    if (polyline) polyline->color = kGreen;
    numOutLose = 0;
}

void DrawLine::NeedleTriggerEnter(engine::SceneObject* collider) {
    if (isStopTouch || !candy || !collider || (manager && manager->isDoneGame)) return;
    for (auto& danger : candy->fragmentDanger)
        if (danger.get() == collider) {
            if (polyline) polyline->color = kBlack;
            if (manager) manager->LoseGame(false);
            return;
        }
    for (size_t i = 0; i < candy->fragmentCheckPoint.size(); ++i)
        if (candy->fragmentCheckPoint[i].get() == collider) {
            collider->SetActive(false);
            if (i < isCheckPoint.size()) isCheckPoint[i] = true;
            CheckTouch();
            return;
        }
}

// Piece i lies between checkpoints i and i + 1, and the modulo closes the ring: with 4 pieces,
// piece 3 needs checkpoints 3 and 0. The two lists must therefore have equal length, or nothing is
// released. isFragmentMove keeps a piece from being launched twice, and the game is won when every
// flag is set.
void DrawLine::CheckTouch() {
    if (!candy) return;
    const size_t n = isFragmentMove.size();
    if (n == 0 || isCheckPoint.size() != n) return;
    for (size_t i = 0; i < n; ++i) {
        if (isFragmentMove[i]) continue;
        if (isCheckPoint[i] && isCheckPoint[(i + 1) % n]) {
            isFragmentMove[i] = true;
            DoMove(candy->listFragmentOut[i].get());
            if (manager) {
                if (manager->soundAll) manager->soundAll->PlayFxSound(0);
                manager->Vibrate(10);
            }
        }
    }
    for (bool moved : isFragmentMove)
        if (!moved) return;
    if (manager) manager->WinGame();
}

// Pushes a piece straight away from the candy's centre while it fades. A piece offset by (3, 4)
// has length 5 and direction (0.6, 0.8), so a moveLength of 2 shifts it by (1.2, 1.6). At zero
// distance, or without a centre point, the direction is zero and the piece only fades.
void DrawLine::DoMove(engine::SpriteRenderer* piece) {
    if (!piece) return;
    engine::Vector3 at = piece->transform()->position();
    engine::Vector3 centre = candy && candy->centerPoint ? candy->centerPoint->transform()->position() : at;
    float dx = at.x - centre.x;
    float dy = at.y - centre.y;
    float len = std::hypot(dx, dy);
    engine::Vector3 dir = len > 0.0f ? engine::Vector3{dx / len, dy / len, 0} : engine::Vector3{};
    engine::Tweens::DOMove(piece->transform(), {at.x + dir.x * moveLength, at.y + dir.y * moveLength, at.z},
                           moveTime);
    engine::Tweens::DOFade(piece, 0.0f, moveTime).SetDelay(0.15f);
}

void DrawLine::DoLose() {
    if (manager && manager->soundAll) manager->soundAll->PlayFxSound(3);
    if (!candy) return;
    // Outer pieces already released by CheckTouch are skipped, so their running tweens are not
    // started again from a halfway position.
    for (size_t i = 0; i < candy->listFragmentOut.size(); ++i)
        if (i >= isFragmentMove.size() || !isFragmentMove[i]) DoMove(candy->listFragmentOut[i].get());
    for (auto& piece : candy->listFragmentIn) DoMove(piece.get());
    if (manager) manager->Vibrate(70);
}

}  // namespace Parvand::Game2
