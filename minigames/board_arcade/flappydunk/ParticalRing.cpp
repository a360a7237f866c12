/*
 * Each frame turns the course's combo reward into one flag per effect and switches just the
 * effects whose state differs.
 */
#include "minigames/board_arcade/flappydunk/ParticalRing.h"

#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/flappydunk/GameController.h"

namespace FlappyDunk::SamoLD {

std::vector<bool> ParticalRing::Shown(int r, size_t count) {
    std::vector<bool> shown(count, false);
    if (r >= 20) {
        shown.assign(count, true);
        return shown;
    }
    // Rewards 3 and 4 pick index 0, 5 to 9 index 1, 10 to 19 index 2. An index past the list shows
    // nothing.
    size_t only = r >= 10 ? 2 : r >= 5 ? 1 : 0;
    if (r >= 3 && only < count) shown[only] = true;
    return shown;
}

void ParticalRing::Update() {
    GameController* course = GameController::instance.get();
    std::vector<bool> shown = Shown(course ? course->scoreReward : 1, particalFX.size());
    for (size_t i = 0; i < particalFX.size(); ++i)
        if (engine::SceneObject* fx = particalFX[i].get(); fx && fx->activeSelf() != shown[i])
            fx->SetActive(shown[i]);
}

}  // namespace FlappyDunk::SamoLD
