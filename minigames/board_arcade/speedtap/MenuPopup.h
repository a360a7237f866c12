#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace SpeedTap::SamoLD {

// Speed tap's start menu with the total score and the character and hat choosers; while it is open no tap
// counts.
class MenuPopup : public engine::Component {
public:
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Text> totalScoreText;

    void Start() override;
    void OnDestroy() override;
    void Show();
    void Hide();
    void StartGame();
    // Adds this game's taps to the saved total.
    void UpdateTotalScore();
    static void ButtonClick();

private:
    void ShowTotal();
};

}  // namespace SpeedTap::SamoLD
