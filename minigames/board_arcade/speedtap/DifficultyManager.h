#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace SpeedTap::SamoLD {

// The score against the step's target; a reached target moves the game to the next step or wins it.
class DifficultyManager : public engine::Component {
public:
    engine::Ref<engine::Image> bgDifficulty;
    engine::Ref<engine::Text> textScore;

    void Update() override;
    void OnDisable() override;
    void UpdateTextScore();

private:
    void ShowBackground(int step);
};

}  // namespace SpeedTap::SamoLD
