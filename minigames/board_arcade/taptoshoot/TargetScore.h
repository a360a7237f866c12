#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace TapToShoot::SamoLD {

// A scoring target: the score still to reach and one label per scoring shot; the level is won when the
// total reaches the target and lost when every label is used first.
class TargetScore : public engine::Component {
public:
    engine::Ref<engine::Text> textScoreTarget;
    int scoreTarget = 0;
    std::vector<engine::Ref<engine::Text>> textListScore;
    std::vector<engine::Ref<engine::SceneObject>> listTargetObj;
    int totalScore = 0;
    int indexText = 0;

    void Start() override;
    void UpdateScore(int s);
};

}  // namespace TapToShoot::SamoLD
