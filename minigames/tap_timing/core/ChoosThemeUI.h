#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace MiniGame::HorseRacing {

// The races' theme question: yes takes the snowy theme 1, no the plain theme 0; the panel then hides.
class ChoosThemeUI : public engine::Component {
public:
    engine::Ref<engine::Button> chooseThemeButton;
    engine::Ref<engine::Button> noButton;
    bool isRacing = true;

    void Start() override;
    void ChooseThemeButton();
    void NoButton();

private:
    void Choose(int theme);
};

}  // namespace MiniGame::HorseRacing
