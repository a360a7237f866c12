/*
 * Rolls a new gap for a row: the left wall gets a random x and the right wall follows at
 * distanceSafe, so the gap shifts but keeps its width.
 */
#include "minigames/challenge/striking/Obstacle.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::StrikingTiger {

void Obstacle::Setup() {
    float r = engine().random().Range(kLeftMin, kLeftMax);
    if (objObstcle1) objObstcle1->transform()->setLocalPosition({r, 0, 0});
    if (objObstcle2) objObstcle2->transform()->setLocalPosition({r + distanceSafe, 0, 0});
    // With r at -3 the walls stand at -3 and 3, and the piece lands between -0.87 and 0.13 at its
    // template height.
    if (objObstcle3) {
        engine::Vector3 p = objObstcle3->transform()->localPosition();
        objObstcle3->transform()->setLocalPosition({engine().random().Range(r + 2.13f, r + 3.13f), p.y, 0});
    }
    if (objCheckPoint) objCheckPoint->SetActive(true);
}

}  // namespace Challenge::StrikingTiger
