#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Challenge::CatRotate {

class CatRotateController;
class PointTap;

// The lane: notes slide towards the judging line at local x 0; a tap judges the first note in reach.
class TapTapCat : public engine::Component {
public:
    static constexpr float kPerfect = 0.1f;
    static constexpr float kGreat = 0.48f;
    static constexpr float kNoSpawnLast = 3.0f;

    engine::Ref<CatRotateController> controller;
    std::function<PointTap*(engine::SceneObject* lane)> makePointTap;  // a note at the lane's start
    std::function<void(engine::SceneObject* parent, engine::Vector3 local, int kind)>
        makeFx;  // 0 miss, 1 perfect, 2 great
    engine::Ref<engine::SceneObject> objTextTap;
    std::vector<engine::Ref<PointTap>> ListPointsTap;  // notes not yet judged, oldest first
    float timeSpawnNew = 0.0f;
    int numDifficulty = 0;

    void Init(int level);
    void UpdateInGame(bool pressed);
    void CheckDifficultyTimeSpawn();
    // The difficulty a level of wins gives.
    static int DifficultyOf(int level);
    // The spawn interval of a difficulty for a random value in [0, 1].
    static float SpawnInterval(int difficulty, float v);
};

}  // namespace Challenge::CatRotate
