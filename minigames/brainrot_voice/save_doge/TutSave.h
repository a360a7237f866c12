#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace TobiRK::SaveDoge {

class TutHandSaveDoge;

// The tutorial's guide stroke: a line through the guide points, drawn in front of the map at posZ.
class TutSave : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineTut;
    engine::Ref<TutHandSaveDoge> tutHand;
    float posZ = -1.0f;
    std::vector<engine::Ref<engine::SceneObject>> tut;  // the guide points

    void Start() override;
};

}  // namespace TobiRK::SaveDoge
