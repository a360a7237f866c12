/*
 * Runs one lane of the rhythm game and expects one UpdateInGame call per frame. A call first drops
 * a note that slid past the line, then judges a tap, then counts the controller's clock down and
 * spawns a note when timeSpawnNew has run out. Results go to the controller through GetFail,
 * GetPerfect and GetGreat, and a judged note leaves ListPointsTap at once so that it can't be
 * judged twice.
 */
#include "minigames/challenge/catrotate/TapTapCat.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/catrotate/CatRotateController.h"
#include "minigames/challenge/catrotate/PointTap.h"

namespace Challenge::CatRotate {

// Levels 1 to 6 come from the table and later ones cycle: level 7 gives 7 % 3 + 1 = 2, level 8
// gives 3, level 9 gives 1.
int TapTapCat::DifficultyOf(int level) {
    if (level <= 0) return 0;
    static const int kFirst[] = {1, 1, 2, 1, 2, 1};
    if (level <= 6) return kFirst[level - 1];
    return level % 3 + 1;
}

float TapTapCat::SpawnInterval(int difficulty, float v) {
    if (difficulty <= 0) return 1.6f;
    if (difficulty == 1) return v <= 0.5f ? 1.6f : 1.2f;
    if (difficulty == 2) return v <= 0.3f ? 1.0f : (v <= 0.6f ? 1.2f : 1.6f);
    return v <= 0.5f ? 1.0f : 1.4f;
}

void TapTapCat::Init(int level) {
    numDifficulty = DifficultyOf(level);
}

void TapTapCat::CheckDifficultyTimeSpawn() {
    timeSpawnNew = SpawnInterval(numDifficulty, engine().random().Range(0.0f, 1.0f));
}

void TapTapCat::UpdateInGame(bool pressed) {
    CatRotateController* c = controller.get();
    if (!c) return;
    // Miss: at most one note past the line per frame.
    for (size_t i = 0; i < ListPointsTap.size(); ++i) {
        PointTap* note = ListPointsTap[i].get();
        if (!note) {
            ListPointsTap.erase(ListPointsTap.begin() + static_cast<long>(i));
            // i is unsigned: at 0 this wraps, and the loop's ++i brings it back to 0.
            --i;
            continue;
        }
        // A note at exactly -0.48 is a miss; the great test below excludes that value, so the two
        // can't overlap.
        if (note->transform()->localPosition().x > -kGreat) continue;
        if (makeFx) makeFx(note->gameObject(), {0, 0, 0}, 0);
        note->ShowFail();
        ListPointsTap.erase(ListPointsTap.begin() + static_cast<long>(i));
        c->GetFail();
        break;
    }
    if (c->isEndDance) return;
    if (pressed) {
        if (c->isStopComing) return;
        if (c->isStartTut) c->ResumeGame();
        for (size_t i = 0; i < ListPointsTap.size(); ++i) {
            PointTap* note = ListPointsTap[i].get();
            if (!note) continue;
            engine::Vector3 at = note->transform()->localPosition();
            bool perfect = at.x > -kPerfect && at.x < kPerfect;
            bool great = !perfect && at.x > -kGreat && at.x < kGreat;
            if (!perfect && !great) continue;
            if (makeFx) makeFx(gameObject(), at, perfect ? 1 : 2);
            if (perfect)
                c->GetPerfect();
            else
                c->GetGreat();
            ListPointsTap.erase(ListPointsTap.begin() + static_cast<long>(i));
            note->DestroySelf();
            break;
        }
    }
    float dt = engine().time().deltaTime;
    // Tested before the subtraction, so the round ends on the call after the clock drops below
    // zero.
    if (c->numTime < 0.0f) {
        c->EndGame(false);
        return;
    }
    c->numTime -= dt;
    if (c->numTime <= kNoSpawnLast) return;
    // timeSpawnNew starts at 0, so the first note comes without a wait.
    if (timeSpawnNew <= 0.0f) {
        if (makePointTap) {
            PointTap* note = makePointTap(gameObject());
            note->TakeRandomSprite();
            note->Slide();
            ListPointsTap.push_back(note);
        }
        CheckDifficultyTimeSpawn();
    } else {
        timeSpawnNew -= dt;
    }
}

}  // namespace Challenge::CatRotate
