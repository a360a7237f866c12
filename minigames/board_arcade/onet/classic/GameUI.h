#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace OnetPuzzleClassic::SamoLD {

class GameManager;

// The running score label, and the level-won screen that no flow of the endless mode opens.
class GameUI : public engine::Component {
public:
    static constexpr float kRewardDelay = 0.5f;

    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::SceneObject> WinScreen;
    engine::Ref<engine::Text> scoreText;

    void Awake() override;
    void Update() override;
    // Opens the level-won screen half a second later.
    void ShowWinScreen();
    void DisplayRewardUI();
};

}  // namespace OnetPuzzleClassic::SamoLD
