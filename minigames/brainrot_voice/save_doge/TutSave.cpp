/*
 * Runs once at start and hands the line renderer the world x and y of each set guide point, in
 * list order, all at posZ; unset points are skipped.
 */
#include "minigames/brainrot_voice/save_doge/TutSave.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace TobiRK::SaveDoge {

void TutSave::Start() {
    if (!lineTut) return;
    std::vector<engine::Vector3> points;
    for (auto& point : tut)
        if (point) {
            engine::Vector3 p = point->transform()->position();
            points.push_back({p.x, p.y, posZ});
        }
    lineTut->SetPositions(points);
}

}  // namespace TobiRK::SaveDoge
