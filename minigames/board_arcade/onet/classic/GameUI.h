#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace OnetPuzzleClassic::SamoLD {

class GameManager;

// The running score label.
class GameUI : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Text> scoreText;

    void Update() override;
};

}  // namespace OnetPuzzleClassic::SamoLD
