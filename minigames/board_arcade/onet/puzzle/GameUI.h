#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}
class UIGameWin;

namespace OnetPuzzle::SamoLD {

class GameManager;

// The level label and the road from a won level to the shared win screen.
class GameUI : public engine::Component {
public:
    static constexpr float kWinScreenDelay = 2.0f;

    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Text> levelText;
    engine::Ref<UIGameWin> winUI;

    void ShowWinScreen();
    void DisplayWinUI();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Event<>::Token win_ = 0;
};

}  // namespace OnetPuzzle::SamoLD
